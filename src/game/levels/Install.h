#pragma once

#include "game/Game.h"

namespace vintral {

/// Adds the level manager, the lives, and the win and fail screens. It needs the popups and the board.
void InstallLevels(Node& root);

}  // namespace vintral
