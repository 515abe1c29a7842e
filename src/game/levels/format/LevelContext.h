#pragma once

#include "game/levels/format/LevelRemoteData.h"

// What the objects of a level ask about the attempt that they are built for.

namespace vintral {

/// A designer is trying a level file out.
bool IsLevelTestMode();

/// The remote override of the level in play; the default one when it has none.
LevelRemoteData CurrentLevelOverride();

/// 0 normal, 1 hard, 2 very hard, 3 extreme.
int CurrentDifficultyId();

}  // namespace vintral
