#pragma once

#include "game/Game.h"

namespace vintral {

/// The warm-up, post-processing and the tablets' scenery. Install it after the board.
void InstallRendering(Node& root);

}  // namespace vintral
