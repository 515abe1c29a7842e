#include "game/kit/Layers.h"
#include "game/pass/model/RewardData.h"
#include "game/pass/screen/BattlePassUIManager.h"
#include "support/AppTest.h"

using namespace vintral;

namespace {

RewardData Reward(RewardType type, int quantity, int coinEquivalent = 0) {
    return {.rewardId = "r", .rewardType = type, .quantity = quantity, .coinEquivalent = coinEquivalent};
}

}  // namespace

class PassScreenTest : public AppTest {};

TEST_F(PassScreenTest, AVisitSumsItsClaimsByGoodAndCountsLivesInSeconds) {
    const Ref<BattlePassUIManager> screen = BattlePassUIManager::Build(kit::LayerRoot(kit::Layer::Screens));
    screen->AccumulateReward(Reward(RewardType::Coin, 50, 50));
    screen->AccumulateReward(Reward(RewardType::EndlessHeart, 30, 120));
    screen->AccumulateReward(Reward(RewardType::Coin, 100, 100));
    RewardData chest = Reward(RewardType::Chest, 1);
    chest.isChest = true;
    chest.chestContents = std::vector{Reward(RewardType::Coin, 25, 25), Reward(RewardType::Booster_Scissors, 2, 90)};
    screen->AccumulateReward(chest);
    screen->AccumulateReward(Reward(RewardType::Premium, 1));
    screen->AccumulateReward(Reward(RewardType(9), 5));  // a type that no good stands for

    const std::vector<RewardModel> lines = screen->VisitRewards();
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[0].GoodType, GoodType::Coin1);
    EXPECT_EQ(lines[0].Amount, 175);
    EXPECT_EQ(lines[0].CoinEquivalent, 175);
    EXPECT_EQ(lines[1].GoodType, GoodType::Hr);
    EXPECT_EQ(lines[1].Amount, 1800);
    EXPECT_EQ(lines[2].GoodType, GoodType::Scissors);
    EXPECT_EQ(lines[2].Amount, 2);
}
