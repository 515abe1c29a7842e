#pragma once

#include "game/economy/rewards/RewardRequest.h"

/// What the reward screens ask of the inventory around a fly-in.
namespace vintral::RewardInventoryUtil {

bool IsValidGoodType(int goodType);
/// The pack exists, and the collection is open to receive it.
bool CanGrantPack(GoodType goodType);

/// A good that cannot be granted as the coins that stand for it; the first only while that fallback is switched on.
RewardModel FallbackToCoinsIfInvalid(const RewardModel& reward);
RewardModel ApplyCoinFallback(const RewardModel& reward);
RewardModel ApplyPackCoinFallback(const RewardModel& reward);

/// Makes the targets show what they did before these goods were granted, to count up again as they land.
void PrepareTargets(const std::vector<RewardModel>& rewards);
void PrepareTarget(const RewardModel& reward);

/// Seconds of unlimited lives that the lives display holds back until their icon has landed.
void ScheduleUnlimitedReveal(int amount);
void TryRevealScheduledUnlimited();
void RevealScheduledUnlimitedIncrement(int seconds);

/// The number that the good's target shows.
int GetInventoryValue(GoodType goodType);

}  // namespace vintral::RewardInventoryUtil
