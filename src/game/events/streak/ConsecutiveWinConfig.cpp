/*
 * Looks up what a win count earns in a variant, and supplies the built-in table of tiers for that
 * lookup.
 */
#include "game/events/streak/ConsecutiveWinConfig.h"

#include <algorithm>

namespace vintral {

// The variant must match exactly, and an unknown one, or a count below each tier, gives an empty
// map. With the shipped table, 4 wins in variant 1 reach the tier of 3 and give 2 needles.
ConsecutiveWinRewards ConsecutiveWinRewardConfig::GetRewards(int consecutiveWins, int consecutiveWinVariant) const {
    const auto variant =
        std::ranges::find(rewardVariants, consecutiveWinVariant, &RewardVariant::consecutiveWinVariant);
    if (variant == rewardVariants.end()) return {};
    // The last tier in the list's order that the count has reached, whatever order the list is in.
    const RewardTier* reached = nullptr;
    for (const RewardTier& tier : variant->rewardTiers) {
        if (tier.requiredWins <= consecutiveWins) reached = &tier;
    }
    if (!reached) return {};
    ConsecutiveWinRewards rewards;
    // A type listed twice in a tier keeps the later count; they are not added.
    for (const RewardItem& item : reached->rewards) rewards[item.rewardType] = item.count;
    return rewards;
}

ConsecutiveWinRewardConfig ConsecutiveWinRewardConfig::Shipped() {
    const auto needles = [](int wins, int count) {
        return RewardTier{wins, {{ConsecutiveWinRewardType::Magic_Needle, count}}};
    };
    return {{
        {1, {needles(1, 1), needles(3, 2), needles(5, 3)}},
        {2, {needles(1, 1), needles(2, 2), needles(3, 3)}},
    }};
}

}  // namespace vintral
