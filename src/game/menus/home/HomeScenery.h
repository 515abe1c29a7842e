#pragma once

#include "game/Game.h"

namespace vintral {

/// The knitted meadow behind the home screen and the loading logo. It covers any shape of screen, and stops taps.
Node& BuildHomeScenery(Node& parent);

}  // namespace vintral
