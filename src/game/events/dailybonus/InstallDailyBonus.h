#pragma once

#include "engine/scene/Node.h"

namespace vintral {

/// The daily bonus's manager, which outlives the scenes, and its board on the home screen.
void InstallDailyBonus(engine::Node& root);

}  // namespace vintral
