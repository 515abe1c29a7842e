#pragma once

#include "game/Game.h"

namespace vintral {

/// The booster bar and what the boosters show on the board. The board needs both.
void InstallBoosters(Node& root);

}  // namespace vintral
