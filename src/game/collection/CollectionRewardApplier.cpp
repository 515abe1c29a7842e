/*
 * Converts each reward line into a good and applies it in list order, passing the same source text
 * along. The stored type number is cast to GoodType without a range check.
 */
#include "game/collection/CollectionRewardApplier.h"

#include "game/economy/goods/ShopGood.h"

namespace vintral::CollectionSystem::CollectionRewardApplier {

void ApplyReward(const CollectionReward& reward, const std::string& source) {
    ApplyGood({static_cast<GoodType>(reward.rewardGoodType), reward.rewardAmount, reward.coinEquivalent}, source);
}

void ApplyRewards(const std::vector<CollectionReward>& rewards, const std::string& source) {
    for (const CollectionReward& reward : rewards) ApplyReward(reward, source);
}

}  // namespace vintral::CollectionSystem::CollectionRewardApplier
