#pragma once

#include "engine/json/Record.h"

/// A won level's own bookkeeping, saved in the step that pays for the win. The level advances on the win screen, a
/// couple of seconds after the coins; a game ended in between would keep the coins and play the level again for more.
/// So the win is booked with the coins, and the next start completes a booked win that never advanced.
namespace vintral::WinBooking {

inline constexpr std::string_view BookedKey = "LevelWinBooked";

struct Win {
    /// The saved level index that the win advances from.
    int levelIndex = 0;
    int jsonId = -1;
    bool isInLoop = false;
    /// The colour mode's saved counter and mode after the win.
    int colorModeControlIndex = 0;
    int colorModeIndex = 0;

    JSON_MEMBERS(levelIndex, jsonId, isInLoop, colorModeControlIndex, colorModeIndex)
};

/// Saved in the same step as the coins.
void Book(const Win& win);
/// The saved part of a win: the tries cleared, the win counted in a row, the level advanced and the played levels
/// noted. It takes the booking back.
void Advance(const Win& win);
/// At start-up, before anything reads the level: a booked win whose level has not advanced advances now.
void CompleteBookedWin();

}  // namespace vintral::WinBooking
