#pragma once

#include "game/Game.h"

namespace vintral {

/// The watch party's manager, and its button on the home screen.
void InstallWatchParty(Node& root);

}  // namespace vintral
