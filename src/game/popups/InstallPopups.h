#pragma once

#include "game/Game.h"

namespace vintral {

/// The popups' hub and the general popups. Features that bring popups of their own are installed after it.
void InstallPopups(Node& root);

}  // namespace vintral
