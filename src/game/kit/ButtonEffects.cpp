/*
 * Plays the feel of a press in two halves. Pointer down stores the target's scale and shrinks it;
 * pointer up tweens back to that stored scale and settles whether the click that follows may buzz
 * and sound.
 */
#include "game/kit/ButtonEffects.h"

#include "engine/ui/Control.h"
#include "game/foundation/sound/AudioManager.h"
#include "game/foundation/sound/HapticManager.h"

namespace vintral {
namespace {

constexpr float PressedScale = 0.9f;
constexpr float PressSeconds = 0.1f;

}  // namespace

// Without requireButtonInteractable nothing is locked. With it, having no control on the target or
// above this node counts as locked too.
bool ButtonEffects::IsLocked() const {
    if (!requireButtonInteractable) return false;
    Ref<ui::Control> button = Target().Get<ui::Control>();
    if (!button) button = node.GetInParents<ui::Control>();
    return !button || !button->AcceptsInput();
}

void ButtonEffects::OnPointerDown(const ui::PointerEvent&) {
    if (IsLocked() || !includeScale) return;
    // Ends a release tween still running, so that the scale read next is the resting one and quick
    // taps don't shrink the button for good.
    tween::Complete(Target());
    tween::Kill(Target());
    _localScale = Target().LocalScale();
    tween::Scale(Target(), _localScale * PressedScale, PressSeconds).Unscaled();
}

void ButtonEffects::OnPointerUp(const ui::PointerEvent&) {
    // Decided here, since the click that follows often locks the button before this component hears of it.
    _wasAccepted = !IsLocked();
    if (!_wasAccepted || !includeScale) return;
    tween::Complete(Target());
    tween::Kill(Target());
    tween::Scale(Target(), _localScale, PressSeconds).Unscaled();
}

void ButtonEffects::OnPointerClick(const ui::PointerEvent&) {
    if (!_wasAccepted) return;
    if (const auto haptics = HapticManager::Instance(); haptics && includeHaptic) haptics->PlaySoft();
    if (const auto audio = AudioManager::Instance(); audio && includeSound) audio->PlaySound(soundName);
}

}  // namespace vintral
