#pragma once

#include <map>
#include <vector>

#include "engine/json/Record.h"

namespace vintral {

/// The win streak's switch, first level and variant. A text that cannot be read switches the streak off.
struct DynamicCwRemoteConfig {
    static constexpr auto RemoteKey = "consecutive_win_remote_config";

    bool consecutiveWinEnabled = false;
    int consecutiveWinUnlockLevel = 0;
    /// 2 is the short streak of three wins; any other value the long one of five.
    int consecutiveWinVariantType = 0;

    JSON_MEMBERS(consecutiveWinEnabled, consecutiveWinUnlockLevel, consecutiveWinVariantType)

    /// What the hub reads when the key has no value: off, from level 50, the long streak.
    static DynamicCwRemoteConfig RemoteDefault() { return {false, 50, 1}; }
};

enum class ConsecutiveWinRewardType { None = 0, Magic_Needle = 1 };

using ConsecutiveWinRewards = std::map<ConsecutiveWinRewardType, int>;

/// What each streak count gives, by variant. Only the tier reached counts: lower tiers are not added to it.
struct ConsecutiveWinRewardConfig {
    struct RewardItem {
        ConsecutiveWinRewardType rewardType = ConsecutiveWinRewardType::None;
        int count = 0;
    };

    struct RewardTier {
        /// The streak count from which the tier applies.
        int requiredWins = 0;
        std::vector<RewardItem> rewards;
    };

    struct RewardVariant {
        int consecutiveWinVariant = 1;
        std::vector<RewardTier> rewardTiers;
    };

    std::vector<RewardVariant> rewardVariants;

    ConsecutiveWinRewards GetRewards(int consecutiveWins, int consecutiveWinVariant) const;

    /// The game's own tiers, where the screens draw their icons: 1, 2 and 3 needles at 1, 3 and 5 wins, and at 1, 2
    /// and 3 wins in the short streak.
    static ConsecutiveWinRewardConfig Shipped();
};

}  // namespace vintral
