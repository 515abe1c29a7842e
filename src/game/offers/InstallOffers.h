#pragma once

#include "game/Game.h"

namespace vintral {

/// The purchase history and the offers: their managers, their screens and their places in the shared orders.
void InstallOffers(Node& root);

}  // namespace vintral
