#include "engine/tween/Ease.h"

#include "engine/core/Math.h"

namespace engine {
namespace {

// In the order of Ease, which lists each curve as in, out and in-out.
enum class Curve { Sine, Quad, Cubic, Quart, Expo, Back };
enum class Side { In, Out, InOut };

float EaseIn(Curve curve, float t, float overshoot) {
    switch (curve) {
        case Curve::Sine: return 1 - std::cos(t * Pi / 2);
        case Curve::Quad: return t * t;
        case Curve::Cubic: return t * t * t;
        case Curve::Quart: return t * t * t * t;
        case Curve::Expo: return std::exp2(10 * (t - 1));
        case Curve::Back: return t * t * ((overshoot + 1) * t - overshoot);
    }
    return t;
}

}  // namespace

float Evaluate(Ease ease, float t, float overshoot) {
    if (ease == Ease::Linear || t <= 0 || t >= 1) return Clamp01(t);
    const int index = static_cast<int>(ease) - static_cast<int>(Ease::InSine);
    const auto curve = static_cast<Curve>(index / 3);
    const auto side = static_cast<Side>(index % 3);
    if (side == Side::In) return EaseIn(curve, t, overshoot);
    if (side == Side::Out) return 1 - EaseIn(curve, 1 - t, overshoot);

    // Each half covers half the distance, so it swings harder to overshoot as far.
    const float halfOvershoot = overshoot * 1.525f;
    return t < 0.5f ? EaseIn(curve, 2 * t, halfOvershoot) / 2 : 1 - EaseIn(curve, 2 - 2 * t, halfOvershoot) / 2;
}

}  // namespace engine
