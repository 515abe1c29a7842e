#pragma once

#include "game/Game.h"

namespace vintral {

/// The coin rush's manager, which outlives the scenes, and its button and popup on the home screen.
void InstallCoinRush(Node& root);

}  // namespace vintral
