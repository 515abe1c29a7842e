#pragma once

#include "game/Game.h"

namespace vintral {

/// Adds the card collection's manager and its badges.
void InstallCollection(Node& root);

}  // namespace vintral
