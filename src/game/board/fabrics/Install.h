#pragma once

#include "game/Game.h"

namespace vintral {

/// Adds the fabrics' coordinator with its rod, the pool of ropes and the instanced drawing.
void InstallFabrics(Node& root);

}  // namespace vintral
