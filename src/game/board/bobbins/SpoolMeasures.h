#pragma once

#include "game/Game.h"

/// The measures that a bobbin's looks and moves share. A spool stands on its origin.
namespace vintral::spool {

inline constexpr float Radius = 0.375f;
inline constexpr float ClosedHeight = 0.35f;
inline constexpr float OpenHeight = 0.9f;
/// The stretch between the flanges of an open spool.
inline constexpr float BarrelLength = 0.58f;
inline constexpr float BarrelRadius = 0.185f;

/// The weights of the cover's blend shape.
inline constexpr float Closed = 100;
inline constexpr float Open = 0;

/// What a bobbin in a slot turns and scales about.
inline const Vec3 Center{0, 0.432f, 0};
inline const Vec3 OnCell{0, 0.06f, 0};
inline const Vec3 ClosedTop{0, 0.348f, 0};
/// In a slot it lies from its origin towards -x, with its axis at this height.
inline const Vec3 Lying{0, 0, 90};
inline constexpr float SlotHeight = 0.479f;

/// The heights at which something rides on an open and on a closed spool.
struct Perch {
    float raised;
    float lowered;
};
inline constexpr Perch KeyPerch{1, 0.437f};
inline constexpr Perch LockPerch{1, 0.528f};
inline constexpr Perch SwitcherPerch{0.91f, 0.35f};
inline constexpr Perch BrushPerch{1.025f, 0.481f};
inline constexpr Perch HyperactivePerch{0.586f, 0};
inline constexpr Perch LayerCounterPerch{0.933f, 0.36f};
inline constexpr Perch QuestionPerch{0.89f, 0.358f};

}  // namespace vintral::spool
