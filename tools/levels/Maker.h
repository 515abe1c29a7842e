#pragma once

#include "levels/Recipe.h"
#include "levels/play/Sitting.h"

namespace levels {

/// A level that has been proved and graded.
struct MadeLevel {
    Level level;
    Solution solution;
    /// The naive player's share, in per cent.
    int wins = 0;
};

/// The same recipe always gives the same level. Fails the job when nothing sound comes of it. With `isVerbose` it says
/// why each attempt was dropped.
MadeLevel Make(const Recipe& recipe, bool isVerbose);

}  // namespace levels
