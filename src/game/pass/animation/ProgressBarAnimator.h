#pragma once

#include "game/Game.h"

namespace engine::ui {
class Image;
}

namespace vintral {

/// Fills the pass button's bar point by point, emptying and filling it again for each tier gained.
class ProgressBarAnimator final : public Component {
public:
    void Animate(float startFraction, float endFraction, int xpGain, int tierGain);
    void KillExistingTween();
    static float CalculateTweenDistance(float start, float end, int tierGain);
    void UpdateFill(float start, float distance);
    float Duration() const { return _duration; }

    Ref<ui::Image> _fillImage;
    /// Seconds of filling for each point.
    float _duration = 1;

private:
    Tween _tween;
};

}  // namespace vintral
