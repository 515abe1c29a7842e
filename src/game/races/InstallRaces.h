#pragma once

#include "game/Game.h"

namespace vintral {

/// The races: their managers, their screens and their places in the shared orders.
void InstallRaces(Node& root);

}  // namespace vintral
