#pragma once

#include "game/Game.h"

namespace vintral {

/// The quest's manager, which outlives the scenes.
void InstallButtonQuest(Node& root);

}  // namespace vintral
