#pragma once

#include <memory>

#include "game/pass/model/RewardData.h"

namespace vintral {

/// One rung of a pass: a free and a premium reward, unlocked once the pass's points reach `XPRequired`.
struct BattlePassTier {
    int TierLevel = 0;
    /// The pass's total points at which the tier unlocks.
    int XPRequired = 0;
    /// Shared with the configuration that the tier was built from, and with every cycle built from it. Either may be
    /// missing from a spoiled configuration; such a side has nothing to claim.
    std::shared_ptr<RewardData> FreeReward;
    std::shared_ptr<RewardData> PremiumReward;
    bool IsUnlockedFree = false;
    bool IsUnlockedPremium = false;

    const std::shared_ptr<RewardData>& Reward(bool isPremium) const { return isPremium ? PremiumReward : FreeReward; }
};

}  // namespace vintral
