#pragma once

#include "engine/ui/Control.h"

namespace engine::ui {

/// A switch that a click flips.
class Toggle final : public Control {
public:
    static constexpr bool Copyable = true;

    Event<bool> onChanged;
    /// Each is optional, and active in its state only.
    Ref<Node> onLook;
    Ref<Node> offLook;
    /// Optional: slides to the anchored x `knobTravel` when on, and to its negative when off.
    Ref<Node> knob;
    float knobTravel = 0;

    bool IsOn() const { return _isOn; }
    /// Raises onChanged when this changes it.
    void SetOn(bool on);
    void SetOnSilently(bool on);

private:
    void OnClick() override { SetOn(!_isOn); }

    bool _isOn = false;
};

}  // namespace engine::ui
