#pragma once

#include "game/Game.h"
#include "game/menus/MainMenuPlaces.h"
#include "game/menus/difficulty/Difficulty.h"

namespace vintral {

/// The win streak's shelf on the home screen: its size, and the heights of its middle over a line this far under the
/// screen, without and with the difficulty's tag on the Play button. Its title sticks out above it.
inline constexpr Vec2 WinStreakShelfSize{900, 270};
inline constexpr float WinStreakShelfSunk = 220;
inline constexpr float WinStreakShelfY = 900;
inline constexpr float WinStreakShelfHardY = 960;
inline constexpr float WinStreakTitleRise = 32;

/// The play button and the path make room for the win streak's shelf, and more when there is a difficulty tag too.
inline float PlaceForWinStreak(float withoutShelf, float withShelf, float withShelfAndTag) {
    if (!HomeShowsWinStreak.RunUntilHandled()) return withoutShelf;
    return IsHardDifficulty(CurrentDifficulty()) ? withShelfAndTag : withShelf;
}

/// How far over the bottom of the screen the shelf reaches with its title, or 0 while it is not there.
inline float WinStreakShelfTop() {
    const float middle = PlaceForWinStreak(0, WinStreakShelfY, WinStreakShelfHardY);
    return middle == 0 ? 0 : middle - WinStreakShelfSunk + WinStreakShelfSize.y / 2 + WinStreakTitleRise;
}

}  // namespace vintral
