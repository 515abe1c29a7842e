#pragma once

#include "game/Game.h"

namespace vintral {

/// The shop, purchases and the reward screens.
void InstallEconomy(Node& root);

}  // namespace vintral
