#include "game/daily/calendar/DailyPuzzleChestRewardGranter.h"

#include "game/economy/goods/ShopGood.h"

namespace vintral::DailyPuzzleChestRewardGranter {

void Grant(const std::vector<DailyPuzzleRemoteConfig::RewardEntry>& rewards) {
    for (const DailyPuzzleRemoteConfig::RewardEntry& reward : rewards) {
        ApplyOne(reward.goodType, reward.amount, reward.coinEquivalent);
    }
}

void ApplyOne(int type, int amount, int coinEquivalent) {
    // An unknown type is paid as its coins by the shared rule, when the fallback is on.
    ApplyPrizeGood({static_cast<GoodType>(type), amount, coinEquivalent}, Source);
}

}  // namespace vintral::DailyPuzzleChestRewardGranter
