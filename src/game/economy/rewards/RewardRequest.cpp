/*
 * Turns shop goods into reward lines one for one, keeping order and repeats; an empty list gives
 * an empty result.
 */
#include "game/economy/rewards/RewardRequest.h"

#include "game/economy/goods/ShopGood.h"

namespace vintral {

std::vector<RewardModel> RewardModel::From(const std::vector<ShopGood>& goods) {
    std::vector<RewardModel> rewards;
    rewards.reserve(goods.size());
    for (const ShopGood& good : goods) rewards.push_back({good.goodType, good.amount, good.coinEquivalent});
    return rewards;
}

}  // namespace vintral
