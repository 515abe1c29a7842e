/*
 * Keeps the on state and makes the looks and the knob follow it, before onChanged is raised.
 */
#include "engine/ui/Toggle.h"

#include "engine/ui/RectTransform.h"
#include "engine/ui/Tweens.h"

namespace engine::ui {

void Toggle::SetOn(bool on) {
    if (on == _isOn) return;
    SetOnSilently(on);
    onChanged.Raise(on);
}

void Toggle::SetOnSilently(bool on) {
    constexpr float SlideSeconds = 0.16f;
    _isOn = on;
    if (onLook) onLook->SetActive(on);
    if (offLook) offLook->SetActive(!on);
    if (!knob) return;

    const float x = on ? knobTravel : -knobTravel;
    // A slide still under way would keep pulling the knob towards the old side.
    tween::Kill(knob);
    if (node.IsActive()) {
        tween::AnchoredX(knob, x, SlideSeconds).Eased(Ease::OutBack).Unscaled();
    } else {
        // An inactive toggle gets no slide; its knob is put in place at once.
        RectOf(knob).SetAnchoredX(x);
    }
}

}  // namespace engine::ui
