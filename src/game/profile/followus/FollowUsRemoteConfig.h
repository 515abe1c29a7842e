#pragma once

#include <vector>

#include "engine/json/Record.h"

namespace vintral {

/// The invitation to follow the game's pages, under "follow_us_remote_config". A member that the text lacks, or a text
/// that is not such a record, reads as zero: the feature is off.
struct FollowUsRemoteConfig {
    static constexpr auto RemoteKey = "follow_us_remote_config";

    bool enabled = false;
    int minLevelToShow = 0;
    int rewardCoinAmount = 0;
    /// 1-based levels at which it opens again while a reward is still to be had.
    std::vector<int> levelsToForceShow;

    JSON_MEMBERS(enabled, minLevelToShow, rewardCoinAmount, levelsToForceShow)

    /// With the key missing.
    static FollowUsRemoteConfig RemoteDefault() { return {false, 11, 100, {}}; }
};

}  // namespace vintral
