/*
 * Grants race goods through ApplyGood and, as a separate act, lists goods on the reward screen.
 * ShowGranted itself grants nothing, so its caller calls Grant beforehand. Both drop a good whose
 * amount is zero or negative.
 */
#include "game/races/common/RaceGoods.h"

#include "game/economy/rewards/RewardRequest.h"
#include "game/economy/rewards/RewardUIManager.h"

namespace vintral::RaceGoods {

void Grant(const ShopGood& good, const std::string& source) {
    if (good.amount <= 0) return;
    ApplyGood(good, source);
}

void ShowGranted(const std::vector<ShopGood>& goods, const std::string& header, const std::string& tapText,
                 std::function<void()> then) {
    std::vector<RewardModel> rewards;
    for (const ShopGood& good : goods) {
        if (good.amount > 0) rewards.push_back({good.goodType, good.amount, good.coinEquivalent});
    }
    const Ref<RewardUIManager> screen = RewardUIManager::Instance();
    if (!screen || rewards.empty()) {
        // `then` may be empty, so both ways out test it before calling.
        if (then) then();
        return;
    }
    screen->Show(GridRewardRequest(header, tapText, std::move(rewards)), [then = std::move(then)] {
        if (then) then();
    });
}

}  // namespace vintral::RaceGoods
