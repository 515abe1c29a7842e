#pragma once

#include "game/Game.h"
#include "game/economy/goods/GoodType.h"

namespace vintral {

/// The template of a good's icon, at the top of the scene: its picture, its idle loop, and one label for the amount.
Node& BuildGoodIcon(GoodType type);

}  // namespace vintral
