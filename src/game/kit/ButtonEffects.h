#pragma once

#include "engine/ui/Pointer.h"
#include "game/Game.h"
#include "game/foundation/sound/SoundName.h"

namespace engine::ui {
class Control;
}

namespace vintral {

/// The feel of a press: a shrink, a vibration and a click. The kit gives every button one for the vibration; the
/// shrink and the click are the same for all its controls, and come from ui::Control.
class ButtonEffects final : public Component, public ui::PressHandler {
public:
    static constexpr bool Copyable = true;

    /// Its own node when unset.
    Ref<Node> scaleTarget;
    bool includeScale = true;
    bool includeHaptic = false;
    bool includeSound = false;
    SoundName soundName = SoundName::ButtonTap;
    bool requireButtonInteractable = false;

private:
    void OnPointerDown(const ui::PointerEvent&) override;
    void OnPointerUp(const ui::PointerEvent&) override;
    void OnPointerClick(const ui::PointerEvent&) override;
    Node& Target() const { return scaleTarget ? *scaleTarget : node; }
    bool IsLocked() const;

    Vec3 _localScale{1};
    bool _wasAccepted = false;
};

}  // namespace vintral
