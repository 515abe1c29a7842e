/*
 * Moves a UI element along a sine by tweening a phase over one full turn without end and writing
 * base plus offset for each value. OnEnable stores the base before starting the wave, and StopWave
 * returns the element there if `resetOnDisable` is set.
 */
#include "game/races/common/SineWaveAnimator.h"

#include <numbers>

#include "engine/ui/RectTransform.h"

namespace vintral {
namespace {

constexpr float SlowestFrequency = 0.0001f;

}  // namespace

void SineWaveAnimator::OnCreate() {
    if (!target) target = node;
    amplitude = std::max(amplitude, 0.0f);
    // StartWave divides by the frequency, so it must stay above zero; at this floor one cycle
    // lasts 10000 seconds.
    frequency = std::max(frequency, SlowestFrequency);
}

void SineWaveAnimator::OnEnable() {
    if (target) _base = ui::RectOf(*target).Anchored();
    StartWave();
}

void SineWaveAnimator::OnDisable() {
    StopWave();
}

void SineWaveAnimator::StartWave() {
    KillWave();
    if (!IsActiveAndEnabled() || !target) return;
    const float period = 1 / std::max(frequency, SlowestFrequency);
    // The restart does not show, because the sine has the same value at 0 and at 2 pi.
    _phase = tween::Float(*this, 0, 2 * std::numbers::pi_v<float>, period, [this](float phase) { Apply(phase); })
                 .Eased(Ease::Linear)
                 .Loops(-1, Loop::Restart);
    if (ignoreTimeScale) _phase.Unscaled();
}

void SineWaveAnimator::Apply(float phase) {
    if (!target) return;
    ui::RectTransform& rect = ui::RectOf(*target);
    const float s = std::sin(phaseOffset + phase) * amplitude;
    const Vec2 at = rect.Anchored();
    rect.SetAnchored({moveX ? _base.x + s : at.x, moveY ? _base.y + s : at.y});
}

void SineWaveAnimator::StopWave() {
    KillWave();
    if (resetOnDisable && target) ui::RectOf(*target).SetAnchored(_base);
}

void SineWaveAnimator::KillWave() {
    _phase.Kill();
    _phase = {};
}

}  // namespace vintral
