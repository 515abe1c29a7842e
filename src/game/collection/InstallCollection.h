#pragma once

#include "game/Game.h"

namespace vintral {

/// Adds the card collection's manager, its badges and the screens that stand outside its tab.
void InstallCollection(Node& root);

}  // namespace vintral
