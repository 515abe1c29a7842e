/*
 * Fills a progress bar through any number of tiers with a single tween over the total distance,
 * wrapping the shown fill at each full bar.
 */
#include "game/pass/animation/ProgressBarAnimator.h"

#include <cmath>

#include "engine/ui/Image.h"

namespace vintral {

void ProgressBarAnimator::KillExistingTween() {
    _tween.Kill();
}

float ProgressBarAnimator::CalculateTweenDistance(float start, float end, int tierGain) {
    // From 0.75 to 0.25 with 2 tiers gained: 0.25 to finish the first bar, one whole bar, then
    // 0.25, so 1.5 in all.
    return tierGain == 0 ? end - start : (1 - start) + float(tierGain - 1) + end;
}

void ProgressBarAnimator::UpdateFill(float start, float distance) {
    if (!_fillImage) return;
    _fillImage->fillAmount = std::fmod(start + distance, 1.0f);
}

void ProgressBarAnimator::Animate(float startFraction, float endFraction, int xpGain, int tierGain) {
    KillExistingTween();
    if (!_fillImage) return;
    _fillImage->fillAmount = startFraction;
    const float distance = CalculateTweenDistance(startFraction, endFraction, tierGain);
    _tween = tween::Float(this, 0, distance, _duration * float(xpGain),
                          [this, startFraction](float d) { UpdateFill(startFraction, d); })
                 .Eased(Ease::InOutSine)
                 .OnComplete([this, endFraction] { _fillImage->fillAmount = endFraction; });
}

}  // namespace vintral
