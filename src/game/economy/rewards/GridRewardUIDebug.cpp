/*
 * Sends sample requests through RewardUIManager, as any other request would go, to show the grid
 * screen with and without a description; both use the same list of goods.
 */
#include "game/collection/CollectionDebug.h"
#include "game/economy/rewards/GridRewardUI.h"
#include "game/economy/rewards/RewardUIManager.h"

namespace vintral {
namespace {

constexpr int SampleCoinEquivalent = 100;

/// Adds the pack that the sample's last good stands for, when the collection is there to hold it.
std::vector<RewardModel> SampleRewards() {
    if (const auto collection = CollectionSystem::CollectionManager::Instance()) {
        CollectionSystem::CollectionDebug(*collection).Debug_AddPack("pack5");
    }
    using enum GoodType;
    std::vector<RewardModel> rewards{{Coin1, 100}, {Hr, 1800},          {Scissors, 7},       {BobbinsUp, 8},
                                     {Shuffle, 9}, {DoubleReward, 900}, {CollectionPack5, 1}};
    // Gives the coin fallback an amount to work with. If it is on and the pack cannot be granted,
    // the pack line becomes 100 coins and merges with the 100 of Coin1 into one line of 200.
    for (RewardModel& reward : rewards) reward.CoinEquivalent = SampleCoinEquivalent;
    return rewards;
}

}  // namespace

void GridRewardUI::DEBUG_GridRewardRequest() {
    RewardUIManager::Instance()->Show(GridRewardRequest("Button Quest Rewards", "Tap to Claim", SampleRewards()));
}

void GridRewardUI::DEBUG_GridRewardRequestWithDescription() {
    RewardUIManager::Instance()->Show(
        GridRewardRequest("Welcome Back!", "Tap to Claim", "Here are your unclaimed rewards.", SampleRewards()));
}

}  // namespace vintral
