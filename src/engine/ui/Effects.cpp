/*
 * Hands each effect's settings to the painter as its node is drawn. Shine stores only a start time
 * and derives the band's place from it.
 */
#include "engine/ui/Effects.h"

#include "engine/core/Time.h"
#include "engine/render/paint/Painter.h"
#include "engine/ui/RectTransform.h"

namespace engine::ui {

void GreyFilter::Apply(Painter& painter) const {
    painter.Grey(amount);
}

void Glow::Apply(Painter& painter) const {
    painter.Glow(color, radius);
}

void Shine::OnEnable() {
    if (loop) Play();
}

void Shine::Play() {
    _startTime = Time::Real();
}

void Shine::Apply(Painter& painter) const {
    const RectTransform* rect = RectTransform::On(node);
    if (_startTime == Stopped || !rect) return;
    double elapsed = Time::Real() - _startTime;
    // By default a cycle lasts 3.1 s: 3.55 s wraps to 0.45, half way across, and from 0.9 on
    // nothing is drawn.
    if (loop) elapsed = std::fmod(elapsed, seconds + pauseSeconds);
    if (elapsed < seconds) painter.Shine(rect->LocalRect(), float(elapsed / seconds), width, strength);
}

}  // namespace engine::ui
