/*
 * Drives three parts of the battle pass screen: the sum of claimed rewards, the claim buttons and
 * locks of a tier row, and the header's countdown. The tests build the pieces under the Screens
 * layer, feed them rewards or a hand-made pass, then read back totals, node states or label text.
 * The countdown test keeps its own handle on the pass, so it can move the end date after set-up.
 * Its order matters: set up, run out, move the end, set up again.
 */
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/foundation/time/TimeDisplayFormatter.h"
#include "game/kit/Layers.h"
#include "game/pass/model/BattlePass.h"
#include "game/pass/model/RewardData.h"
#include "game/pass/screen/BattlePassUIManager.h"
#include "game/pass/screen/BattlePassUITier.h"
#include "game/pass/screen/ProgressHeader.h"
#include "support/AppTest.h"

using namespace vintral;

namespace {

// The rewards made here share the id "r", so the sums below cannot hinge on the id.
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
    // A chest counts through its contents: its 25 coins join the 50 and 100 to make 175, its 2
    // scissors get a line of their own, and the chest itself gets none.
    chest.isChest = true;
    chest.chestContents = std::vector{Reward(RewardType::Coin, 25, 25), Reward(RewardType::Booster_Scissors, 2, 90)};
    screen->AccumulateReward(chest);
    screen->AccumulateReward(Reward(RewardType::Premium, 1));
    screen->AccumulateReward(Reward(RewardType(9), 5));  // a type that no good stands for

    const std::vector<RewardModel> lines = screen->VisitRewards();
    // The lines stand in the order in which their goods first came up; the premium reward and the
    // unknown type add none.
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[0].GoodType, GoodType::Coin1);
    EXPECT_EQ(lines[0].Amount, 175);
    EXPECT_EQ(lines[0].CoinEquivalent, 175);
    EXPECT_EQ(lines[1].GoodType, GoodType::Hr);
    // A quantity of 30 minutes times 60 gives 1800 seconds.
    EXPECT_EQ(lines[1].Amount, 1800);
    EXPECT_EQ(lines[2].GoodType, GoodType::Scissors);
    EXPECT_EQ(lines[2].Amount, 2);
}

TEST_F(PassScreenTest, TheRevealHidesAndShowsOnlyTheClaimButtonsOfTheTracksItReaches) {
    auto pass = std::make_shared<BattlePass>();
    pass->Id = "p";
    const auto reward = [](std::string id) {
        return std::make_shared<RewardData>(
            RewardData{.rewardId = std::move(id), .rewardType = RewardType::Coin, .quantity = 10});
    };
    pass->Tiers.push_back({.TierLevel = 0, .XPRequired = 10, .FreeReward = reward("f"), .PremiumReward = reward("p")});
    // The premium flag keeps its default, so one row holds both an open and a locked track.
    pass->Tiers[0].IsUnlockedFree = true;
    const Ref<BattlePassUITier> row = BattlePassUITier::Build(kit::LayerRoot(kit::Layer::Screens));
    row->Setup(pass, 0);
    TierTrackUI& free = row->GetTrackUI(false);
    TierTrackUI& premium = row->GetTrackUI(true);
    // The free track is reached and unclaimed, the premium one locked: the reveal's two steps leave the locks alone.
    for (const bool visible : {false, true}) {
        row->SetClaimButtonsVisible(visible);
        EXPECT_EQ(free.ClaimButton->node.ActiveSelf(), visible);
        EXPECT_FALSE(free.LockIcon->ActiveSelf()) << visible;
        EXPECT_FALSE(premium.ClaimButton->node.ActiveSelf());
        EXPECT_TRUE(premium.LockIcon->ActiveSelf()) << visible;
    }
}

TEST_F(PassScreenTest, TheHeadersCountdownSaysExpiredAtTheEndAndHoldsItUntilTheHeaderIsSetUpAgain) {
    const Ref<BattlePassUIManager> screen = BattlePassUIManager::Build(kit::LayerRoot(kit::Layer::Screens));
    ProgressHeader& header = *screen->progressHeader;
    header.node.SetActive(true);
    // Switches on the ancestors up to the root, so that no inactive parent is left above the
    // header.
    for (Node* parent = header.node.Parent(); parent; parent = parent->Parent()) parent->SetActive(true);
    auto pass = std::make_shared<BattlePass>();
    pass->Id = "p";
    pass->EndDate = engine::DateTime::UtcNow().AddSeconds(3);
    pass->Tiers.push_back({.TierLevel = 0, .XPRequired = 10});
    header.Initialize(pass);
    const auto shown = [&] { return header.timerText->GetText(); };
    EXPECT_EQ(shown(), TimeDisplayFormatter::FormatRemaining(engine::TimeSpan::FromSeconds(3)));

    // One second more than the pass has left.
    Wait(4);
    EXPECT_EQ(shown(), "Expired");
    // The end moved on after all, as by a clock turned back: the words stay for this set-up, and the next one counts.
    pass->EndDate = engine::DateTime::UtcNow().AddSeconds(7230);
    Wait(2);
    EXPECT_EQ(shown(), "Expired");
    header.Initialize(pass);
    // 7230 s less the 2 s waited is 7228 s, or 2 h and 28 s; the spare seconds keep the text from
    // dropping to 1h 59m.
    EXPECT_EQ(shown(), "2h 0m");
}
