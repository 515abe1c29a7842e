#pragma once

namespace engine {

// clang-format off
enum class Ease {
    Linear,
    InSine, OutSine, InOutSine,
    InQuad, OutQuad, InOutQuad,
    InCubic, OutCubic, InOutCubic,
    InQuart, OutQuart, InOutQuart,
    InExpo, OutExpo, InOutExpo,
    InBack, OutBack, InOutBack,
};
// clang-format on

inline constexpr float DefaultOvershoot = 1.70158f;

/// The eased progress for `t` in 0..1; exactly 0 and 1 at the ends.
float Evaluate(Ease ease, float t, float overshoot = DefaultOvershoot);

}  // namespace engine
