#pragma once

#include "game/Game.h"

namespace vintral {

/// The fly-in targets' registry, the words of praise, and the hand that recordings show.
void InstallEffects(Node& root);

}  // namespace vintral
