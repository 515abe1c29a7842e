#pragma once

#include "engine/scene/Node.h"

namespace vintral {

/// The win streak's manager, which outlives the scenes: it is made in the first.
void InstallWinStreak(engine::Node& root);

}  // namespace vintral
