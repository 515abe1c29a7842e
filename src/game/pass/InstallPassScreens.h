#pragma once

#include "game/Game.h"

namespace vintral {

/// The pass's home button, its screens and popups, and the fly-out of claimed rewards.
void InstallPassScreens(Node& root);

}  // namespace vintral
