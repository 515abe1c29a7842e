#pragma once

#include "game/menus/difficulty/Difficulty.h"

namespace vintral {

/// The play button and the path make room for the win streak's shelf, and more when there is a difficulty tag too.
inline float PlaceForWinStreak(float withoutShelf, float withShelf, float withShelfAndTag) {
    // TODO(events): ConsecutiveWinManager's ShouldShowSystem().
    const bool isShelfShown = false;
    if (!isShelfShown) return withoutShelf;
    return IsHardDifficulty(CurrentDifficulty()) ? withShelfAndTag : withShelf;
}

}  // namespace vintral
