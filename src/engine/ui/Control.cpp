/*
 * Turns presses into a drawn scale and accepted clicks into OnClick. Press and release only stamp
 * the real time, and DrawnScale works out the animation from that stamp whenever it is asked.
 */
#include "engine/ui/Control.h"

#include "engine/core/Time.h"
#include "engine/tween/Ease.h"

namespace engine::ui {
namespace {

constexpr float SinkSeconds = 0.06f;
constexpr float RiseSeconds = 0.22f;
constexpr float RiseOvershoot = 3.5f;

}  // namespace

bool Control::AcceptsInput() const {
    return interactable && IsActiveAndEnabled() && GroupsAllowInteraction(node);
}

float Control::DrawnScale() const {
    const auto elapsed = static_cast<float>(Time::Real() - _changedAt);
    if (_isHeld) return Lerp(1.0f, pressedScale, Evaluate(Ease::OutQuad, Clamp01(elapsed / SinkSeconds)));
    // Exactly 1 once risen, which lets the painting skip the squeeze.
    if (elapsed >= RiseSeconds) return 1;
    return Lerp(pressedScale, 1.0f, Evaluate(Ease::OutBack, elapsed / RiseSeconds, RiseOvershoot));
}

void Control::OnPointerDown(const PointerEvent&) {
    if (!AcceptsInput()) return;
    _isHeld = true;
    _changedAt = Time::Real();
}

void Control::OnPointerUp(const PointerEvent&) {
    // Only a press that was accepted starts the rise.
    if (std::exchange(_isHeld, false)) _changedAt = Time::Real();
}

void Control::OnPointerClick(const PointerEvent&) {
    if (!AcceptsInput()) return;
    if (!silent) OnAnyClick.Raise(this);
    OnClick();
}

void Control::OnDisable() {
    // Otherwise a control disabled while held could come back still sunk.
    _isHeld = false;
}

}  // namespace engine::ui
