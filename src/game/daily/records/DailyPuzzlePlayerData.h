#pragma once

#include "engine/json/Record.h"

namespace vintral {

/// What the player has done in the daily puzzle. Each list holds a key at most once, and nothing is ever removed.
struct DailyPuzzlePlayerData {
    /// Day keys ("2025-11-07"), in the order the days were solved.
    std::vector<std::string> SolvedDates;
    /// Chest keys ("2025-11_0"), in the order the chests were claimed.
    std::vector<std::string> ClaimedChests;
    /// Day keys of the days whose free play was used.
    std::vector<std::string> FreeUsedDates;

    JSON_MEMBERS(SolvedDates, ClaimedChests, FreeUsedDates)

    static DailyPuzzlePlayerData Default() { return {}; }
    /// The text of `Default()`, as the record's key holds it before the first save.
    static std::string JsonDefault();
};

}  // namespace vintral
