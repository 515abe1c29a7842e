#pragma once

#include "game/Game.h"
#include "game/board/grid/BobbinColor.h"

namespace vintral {

class BobbinParent;

/// New bobbins of these colours, out of sight and out of reach inside a hatch or a wicker box.
std::vector<Ref<BobbinParent>> MakeHeldBobbins(const std::vector<BobbinColor>& colors, Node& holder);

}  // namespace vintral
