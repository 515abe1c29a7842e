#pragma once

#include "engine/json/Record.h"

namespace vintral {

enum class LevelShuffleType { Basic, ShuffleKnotsInRow, ShuffleKnotsInColumn };

/// Whether a level that is played again looks different. Each try takes the next seed; seed 0 changes nothing.
struct LevelShuffleRemoteConfig {
    static constexpr auto RemoteKey = "level_shuffle_remote_config";

    bool enabled = false;
    bool loopLevelsOnly = false;
    LevelShuffleType shuffleType = LevelShuffleType::Basic;
    std::vector<int> defaultSeeds{0, 1, 2, 3, 4};
    std::vector<int> defaultSeedsOnLoopLevels{0, 1, 2, 3, 4};

    JSON_MEMBERS(enabled, loopLevelsOnly, shuffleType, defaultSeeds, defaultSeedsOnLoopLevels)
};

}  // namespace vintral
