#pragma once

#include <vector>

#include "game/daily/records/DailyPuzzleRemoteConfig.h"

/// Pays a month chest's goods into the player's currencies and card packs.
namespace vintral::DailyPuzzleChestRewardGranter {

inline constexpr auto Source = "daily_puzzle_chest";

void Grant(const std::vector<DailyPuzzleRemoteConfig::RewardEntry>& rewards);
/// A good of no amount grants nothing, except no-ads, which is granted whatever its amount.
void ApplyOne(int type, int amount, int coinEquivalent);

}  // namespace vintral::DailyPuzzleChestRewardGranter
