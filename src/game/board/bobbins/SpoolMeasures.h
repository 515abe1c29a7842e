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

}  // namespace vintral::spool
