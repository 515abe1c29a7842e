#pragma once

#include "game/menus/MainMenuPlaces.h"
#include "game/menus/difficulty/Difficulty.h"

namespace vintral {

/// The play button and the path make room for the win streak's shelf, and more when there is a difficulty tag too.
inline float PlaceForWinStreak(float withoutShelf, float withShelf, float withShelfAndTag) {
    if (!HomeShowsWinStreak.RunUntilHandled()) return withoutShelf;
    return IsHardDifficulty(CurrentDifficulty()) ? withShelfAndTag : withShelf;
}

}  // namespace vintral
