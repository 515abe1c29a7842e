#pragma once

#include "game/Game.h"
#include "game/kit/Theme.h"

namespace vintral {

/// The things on the table at a tablet's sides: toned down to it, so that none is taken for a button.
inline constexpr Color TableSideTone = kit::Table.Lighter(0.5f).WithAlpha(0.5f);

/// They lie over the board's layer, where a shade laid over the board does not reach. This darkens them as a shade of
/// that opacity darkens the board, or with 0 lights them again.
void ShadeTableSides(float shade, float seconds);

}  // namespace vintral
