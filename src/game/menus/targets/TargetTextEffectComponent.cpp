/*
 * Shows a number and counts it towards a target, keeping the shown value apart from the value it
 * is heading for.
 */
#include "game/menus/targets/TargetTextEffectComponent.h"

#include "engine/ui/Text.h"

namespace vintral {

void TargetTextEffectComponent::SetText(int value) {
    _tween.Kill();
    _targetValue = value;
    Show(value);
}

void TargetTextEffectComponent::AnimateTo(int toValue, float duration) {
    _targetValue = toValue;
    if (!targetText) return;
    _tween.Kill();
    // Starts from the number on show: at 4 on the way to 10, AnimateBy(5) counts from 4 to 15.
    _tween = tween::Int(this, _currentValue, toValue, duration, [this](int value) { Show(value); });
}

void TargetTextEffectComponent::Show(int value) {
    _currentValue = value;
    if (targetText) targetText->SetNumber(value);
}

}  // namespace vintral
