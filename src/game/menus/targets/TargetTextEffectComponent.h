#pragma once

#include "game/Game.h"

namespace engine::ui {
class Text;
}

namespace vintral {

/// The counter of a fly-in target, which counts up as goods land.
class TargetTextEffectComponent final : public Component {
public:
    void SetText(int value);
    /// From where it is already heading, so that several fly-ins add up.
    void AnimateBy(int delta, float duration) { AnimateTo(RoundToInt(1.0 * _targetValue + delta), duration); }
    void AnimateTo(int toValue, float duration);

    Ref<ui::Text> targetText;

private:
    void Show(int value);

    int _currentValue = 0;
    int _targetValue = 0;
    Tween _tween;
};

}  // namespace vintral
