#pragma once

#include "engine/ui/Pointer.h"

namespace engine::ui {

/// What buttons, toggles and sliders share: they can be locked, and they sink under the finger.
class Control : public Component, public PressHandler {
public:
    /// Raised for every accepted click on a button or toggle that is not silent, before its own listeners.
    static inline Event<Ref<Control>> OnAnyClick;

    /// When false it ignores the pointer, but still stops it.
    bool interactable = true;
    bool greyWhenLocked = false;
    bool silent = false;
    /// How small it is drawn while held. Only the picture shrinks, so the node's scale is free for other animations.
    float pressedScale = 0.93f;

    /// Active, enabled, interactable and in no locked group.
    bool AcceptsInput() const;
    float DrawnScale() const;

protected:
    void OnPointerDown(const PointerEvent&) override;
    void OnPointerUp(const PointerEvent&) override;
    void OnPointerClick(const PointerEvent&) override;
    void OnDisable() override;
    virtual void OnClick() {}

private:
    bool _isHeld = false;
    double _changedAt = -1;
};

}  // namespace engine::ui
