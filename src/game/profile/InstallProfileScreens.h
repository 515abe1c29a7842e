#pragma once

#include "game/Game.h"

namespace vintral {

/// The profile's screens, the name request and the follow-us invitation, with their places in the shared orders.
void InstallProfileScreens(Node& root);

}  // namespace vintral
