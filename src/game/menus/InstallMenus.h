#pragma once

#include "game/Game.h"

namespace vintral {

/// The home screen, the in-level HUD and the picture catalogues. A feature that adds to them installs itself later.
void InstallMenus(Node& root);

}  // namespace vintral
