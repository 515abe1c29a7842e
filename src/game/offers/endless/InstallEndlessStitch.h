#pragma once

#include "game/Game.h"

namespace vintral {

/// The endless stitch's manager, which outlives the scenes, and its button and popup on the home screen.
void InstallEndlessStitch(Node& root);

}  // namespace vintral
