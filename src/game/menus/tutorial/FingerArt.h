#pragma once

#include "engine/core/Math.h"

namespace vintral {

/// Where the middle of the "finger" picture goes, in its own size, for the fingertip to lie on the origin.
inline constexpr engine::Vec2 FingerFromTip{0.07f, -0.45f};

}  // namespace vintral
