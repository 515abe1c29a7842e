#pragma once

#include "engine/json/Record.h"

namespace vintral::RainbowYarnSystem {

struct RainbowYarnPlayerData {
    static RainbowYarnPlayerData Default() { return {}; }
    static std::string JsonDefault() { return engine::ToJson(Default()); }

    int totalWinCount = 0;
    bool hasSeenPopup = false;
    /// The app was left in the middle of a level, and has not come back to it.
    bool willFailOnNextStart = false;

    JSON_MEMBERS(totalWinCount, hasSeenPopup, willFailOnNextStart)
};

}  // namespace vintral::RainbowYarnSystem
