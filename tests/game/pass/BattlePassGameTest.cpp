#include "app/setup/Launch.h"
#include "app/setup/PublisherScene.h"
#include "engine/core/Calendar.h"
#include "game/economy/currencies/Inventory.h"
#include "game/economy/rewards/RewardUIManager.h"
#include "game/foundation/save/PlayerData.h"
#include "game/landing/LandingStepList.h"
#include "game/landing/MainMenuLandingContext.h"
#include "game/landing/MainMenuLandingSequenceRunner.h"
#include "game/levels/lives/LifeTimerController.h"
#include "game/menus/UserInterface.h"
#include "game/pass/BattlePassDemo.h"
#include "game/pass/BattlePassManager.h"
#include "game/pass/button/BattlePassButtonSpawner.h"
#include "game/pass/landing/BattlePassLandingSteps.h"
#include "game/pass/rewards/BattlePassExpiryNotifier.h"
#include "game/pass/rewards/BattlePassRewardService.h"
#include "game/pass/screen/BattlePassUIFactory.h"
#include "game/pass/screen/BattlePassUIManager.h"
#include "services/publisher/Olvend.h"
#include "support/AppTest.h"

namespace vintral {
namespace {

using engine::DateTime;

void SetNow(DateTime now) {
    engine::Calendar::PinDevice(now.Ticks());
    engine::Calendar::PinServer(now.Ticks());
}

/// The whole game at level 41 on the shipped pass, on the home screen with the pass initialised. Its end-of-pass
/// popups are stand-ins that the test answers.
class BattlePassGameTest : public AppTest {
protected:
    void Start(DateTime now) {
        SetNow(now);
        PlayerData::Level.Set(40);
        // The features that ship on these dates keep their popups to themselves.
        HoldBackLaterLandingSteps({});
        // With the collection closed, the pass's card packs are coins, and no pack screen waits for taps.
        LaunchOptions options;
        options.configuration = OlvendSDK::RemoteConfig::ReadFile(RemoteConfigFile(options));
        (*options.configuration)["collection_remote_config"] = R"({"isEnabled": false})";
        Launch(options);
        const auto ready = [] { return UserInterface::IsOnMainMenu() && *BattlePassManager::PassesInitialized; };
        for (int step = 0; step < 900 && !ready(); ++step) Step();
        ASSERT_TRUE(ready());
        notifier = Scenes::Find<BattlePassExpiryNotifier>(Inactive::Include);
        ASSERT_TRUE(notifier);
        notifier->passOverPopupTemplate = [this](Node& parent, const BattlePassPtr&, Action onContinue) -> Ref<Node> {
            continuePassOver = std::move(onContinue);
            return parent.AddChild("passOver");
        };
        notifier->bonusBankPopupTemplate = [this](Node& parent, const BattlePassPtr& pass) -> Ref<Node> {
            bankPass = pass;
            bankPopup = parent.AddChild("bank");
            return bankPopup;
        };
    }

    static BattlePassManager& Manager() { return *BattlePassManager::Instance(); }
    static BattlePassPtr Pass() { return Manager().ActiveBattlePasses().front(); }

    /// The reward screen of the unclaimed rewards closes by itself.
    void Continue() {
        ASSERT_TRUE(continuePassOver);
        RewardUIManager::IsAutoTap = true;
        std::exchange(continuePassOver, {})();
        const auto moved = [this] { return bankPopup || notifier->IsExpiryFlowComplete(); };
        for (int step = 0; step < 1200 && !moved(); ++step) Step();
    }

    /// As the landing's step does it, once other steps have had their turn.
    void AwaitPassOver() {
        Manager().NotifyTimerExpiredPasses(true);
        ASSERT_TRUE(notifier->HasPendingExpiry());
        ASSERT_TRUE(notifier->ShowPendingExpiryPopup());
        ASSERT_TRUE(continuePassOver);
    }

    void ClaimBank() {
        ASSERT_TRUE(bankPopup);
        BattlePassRewardService::ClaimBonusBank(bankPass, {});
        bankPopup->Destroy();
        Wait(0.5);
    }

    Ref<BattlePassExpiryNotifier> notifier;
    Action continuePassOver;
    Ref<Node> bankPopup;
    BattlePassPtr bankPass;
};

TEST_F(BattlePassGameTest, WinsAndPremiumFollowThePassAndItsLives) {
    Start(DateTime::Utc(2026, 3, 10, 9));
    const BattlePassPtr pass = Pass();
    EXPECT_EQ(pass->SaveKey(), "stitch_pass_cycle_2");
    EXPECT_TRUE(pass->Tiers.front().IsUnlockedFree);
    EXPECT_TRUE(PlayerData::BattlePassTutorialShown.Get());

    struct Case {
        int difficulty;
        int points;
    };
    for (const Case& win : {Case{0, 1}, Case{1, 3}, Case{2, 5}, Case{3, 7}, Case{9, 1}}) {
        EXPECT_EQ(BattlePassManager::WinPoints(win.difficulty), win.points);
    }
    Manager().AddXp(5);
    EXPECT_EQ(pass->XP, 5);
    EXPECT_FALSE(Manager().ClaimReward(pass->Id, -1, false));
    EXPECT_TRUE(Manager().ClaimReward(pass->Id, 1, false));

    // Premium: the first tier's chest at once, premium sides open, eight lives.
    const int coins = Inventory::Coin.Value();
    PlayerData::CurrentLifeCount.Set(2);
    Manager().PurchasePremiumByProductId("qdx.tamsel.battlepass.premium", "test");
    EXPECT_TRUE(pass->IsPremium);
    EXPECT_EQ(Inventory::Coin.Value(), coins + 500);
    EXPECT_TRUE(pass->ClaimedRewardIds.contains("sp_t0_prem") && pass->ClaimedRewardIds.contains("sp_t0_prem_c1"));
    EXPECT_EQ(LifeTimerController::MaxLifeCount(), 8);
    EXPECT_EQ(PlayerData::CurrentLifeCount.Get(), 8);
    EXPECT_TRUE(Manager().ClaimReward(pass->Id, 1, true));

    // The sample's points and fresh start go to its pass alone.
    BattlePassDemo& demo = Node::Create("demo").Add<BattlePassDemo>();
    demo.passId = pass->Id;
    demo.AddXp(2);
    EXPECT_EQ(pass->XP, 7);
    demo.DeleteProgress();
    EXPECT_EQ(pass->XP, 0);
    EXPECT_TRUE(pass->ClaimedRewardIds.empty());
    demo.AddXp(5);

    // A restart finds all of it again, with no new initialisation.
    Step();
    Restart();
    Start(DateTime::Utc(2026, 3, 10, 10));
    const BattlePassPtr again = Pass();
    EXPECT_EQ(again->XP, 5);
    EXPECT_FALSE(again->IsPremium) << "taken back by the fresh start";
    EXPECT_TRUE(again->ClaimReward(1, false));
}

TEST_F(BattlePassGameTest, APremiumThatArrivesAsACollectibleActivatesTheRunningPassOnce) {
    Start(DateTime::Utc(2026, 3, 10, 9));
    const BattlePassPtr pass = Pass();
    const int coins = Inventory::Coin.Value();
    PlayerData::IsBattlepassPremiumActive.Set(true);
    OlvendSDK::Olvend::OnCollectibleClaimed.Raise();
    EXPECT_TRUE(pass->IsPremium);
    EXPECT_EQ(Inventory::Coin.Value(), coins + 500);
    // The flag stays on: a second collectible is no new premium.
    OlvendSDK::Olvend::OnCollectibleClaimed.Raise();
    EXPECT_EQ(Inventory::Coin.Value(), coins + 500);
}

TEST_F(BattlePassGameTest, AnEndedPassPaysWhatWasLeftOnceThenItsBankAndRenews) {
    Start(DateTime::Utc(2026, 3, 29, 23, 50));
    BattlePassPtr pass = Pass();
    Manager().PurchasePremium(pass->Id, "test");
    // Past the last tier by 25 points: two conversions in the bank.
    Manager().AddXp(178 + 25);
    EXPECT_EQ(pass->BankCoins, 200);
    EXPECT_TRUE(Manager().ClaimReward(pass->Id, 1, false));
    const std::vector<RewardData> left = BattlePassExpiryNotifier::CollectUnclaimed(*pass);
    const std::vector<RewardData> merged = BattlePassExpiryNotifier::Merge(left);
    int coinsLeft = 0;
    for (const RewardData& reward : merged) {
        if (reward.rewardType == RewardType::Coin) coinsLeft += reward.quantity;
    }
    // Every type is one line for each of its icons: the coins are one.
    EXPECT_EQ(std::ranges::count(merged, RewardType::Coin, &RewardData::rewardType), 1);
    EXPECT_LT(merged.size(), left.size());
    const int coins = Inventory::Coin.Value();

    // The next start, after the end: the landing shows the pass-over popup, and its rewards are paid.
    Step();
    Restart();
    Start(DateTime::Utc(2026, 3, 30, 0, 10));
    AwaitPassOver();
    pass = Pass();
    EXPECT_EQ(pass->SaveKey(), "stitch_pass_cycle_2");
    Continue();
    EXPECT_EQ(Inventory::Coin.Value(), coins + coinsLeft);
    EXPECT_EQ(pass->UnclaimedRewardsCount(), 0);
    ASSERT_TRUE(bankPopup);
    EXPECT_FALSE(notifier->IsExpiryFlowComplete());

    // Killed on the bank's popup: the next start shows the pass-over popup again, pays no reward twice, then the bank.
    Step();
    Restart();
    Start(DateTime::Utc(2026, 3, 30, 0, 20));
    AwaitPassOver();
    Continue();
    EXPECT_EQ(Inventory::Coin.Value(), coins + coinsLeft);
    ClaimBank();
    EXPECT_EQ(Inventory::Coin.Value(), coins + coinsLeft + 200);
    EXPECT_TRUE(notifier->IsExpiryFlowComplete());

    // The next cycle has started, from nothing.
    const BattlePassPtr next = Pass();
    EXPECT_EQ(next->SaveKey(), "stitch_pass_cycle_3");
    EXPECT_EQ(next->XP, 0);
    EXPECT_TRUE(next->IsActive() && next->InitializedOnce);
    EXPECT_FALSE(next->IsPremium);
    EXPECT_FALSE(PlayerData::IsBattlepassPremiumActive.Get());

    // And a later start repeats nothing.
    Step();
    Restart();
    Start(DateTime::Utc(2026, 3, 30, 1));
    Wait(3);
    EXPECT_EQ(Pass()->SaveKey(), "stitch_pass_cycle_3");
    EXPECT_FALSE(continuePassOver);
    EXPECT_EQ(Inventory::Coin.Value(), coins + coinsLeft + 200);
}

// A season visited with the clock turned back, bought premium there and played past its last tier, is left by the clock
// put right for a later season already begun: its end never comes, so it pays its bank as it is left, with its
// rewards, once.
TEST_F(BattlePassGameTest, ASeasonVisitedAndLeftForALaterOnePaysItsBankWithItsRewardsOnce) {
    Start(DateTime::Utc(2026, 3, 10, 9));
    Step();
    Restart();
    Start(DateTime::Utc(2026, 2, 17, 12));
    BattlePassPtr pass = Pass();
    ASSERT_EQ(pass->SaveKey(), "stitch_pass_cycle_1");
    Manager().PurchasePremium(pass->Id, "test");
    Manager().AddXp(178 + 25);
    EXPECT_EQ(pass->BankCoins, 200);
    int coinsLeft = 0;
    for (const RewardData& reward :
         BattlePassExpiryNotifier::Merge(BattlePassExpiryNotifier::CollectUnclaimed(*pass))) {
        if (reward.rewardType == RewardType::Coin) coinsLeft += reward.quantity;
    }
    const int coins = Inventory::Coin.Value();

    for (const int hour : {12, 13}) {
        Step();
        Restart();
        Start(DateTime::Utc(2026, 3, 10, hour));
        Wait(3);
        EXPECT_EQ(Pass()->SaveKey(), "stitch_pass_cycle_2");
        EXPECT_FALSE(continuePassOver) << "the season visited shows no end";
        EXPECT_EQ(Inventory::Coin.Value(), coins + coinsLeft + 200) << "its rewards and its bank, once";
    }
}

// A season seen whose entry is gone was never bought premium (an entry bought premium is never dropped): it comes back
// with its free rewards taken and its premium ones open, so that premium bought there pays them as the points come.
TEST_F(BattlePassGameTest, ASpentSeasonKeepsItsPremiumRewardsForAPremiumBoughtThere) {
    PlayerData::BattlePassSaves.Set(
        R"({"entries": [], "seasons": {"passId": "stitch_pass", "inPlay": 3, "aside": [], "seen": {"anchors": [2, 3]}}})");
    Start(DateTime::Utc(2026, 2, 17, 12));
    const BattlePassPtr pass = Pass();
    ASSERT_EQ(pass->SaveKey(), "stitch_pass_cycle_1");
    const BattlePassTier& second = pass->Tiers.at(1);
    EXPECT_TRUE(pass->IsClaimed(second.FreeReward.get())) << "spent: nothing free to pay again";
    EXPECT_FALSE(pass->IsClaimed(second.PremiumReward.get()));
    Manager().PurchasePremium(pass->Id, "test");
    Manager().AddXp(second.XPRequired);
    EXPECT_FALSE(Manager().ClaimReward(pass->Id, second.TierLevel, false));
    EXPECT_TRUE(Manager().ClaimReward(pass->Id, second.TierLevel, true));
}

TEST_F(BattlePassGameTest, AFreePassKeepsItsBankAndAPassWithoutTiersIsSkipped) {
    Start(DateTime::Utc(2026, 3, 29, 23, 50));
    BattlePassPtr pass = Pass();
    Manager().AddXp(178 + 25);
    EXPECT_EQ(pass->BankCoins, 200);
    int freeCoins = 0;
    for (const RewardData& reward : BattlePassExpiryNotifier::CollectUnclaimed(*pass)) {
        if (reward.rewardType == RewardType::Coin) freeCoins += reward.quantity;
    }
    const int coins = Inventory::Coin.Value();
    Step();
    Restart();
    Start(DateTime::Utc(2026, 3, 30, 0, 10));
    AwaitPassOver();
    pass = Pass();
    Continue();
    EXPECT_FALSE(bankPopup);
    EXPECT_TRUE(notifier->IsExpiryFlowComplete());
    // The free rewards are paid, the premium ones and the bank are not.
    EXPECT_EQ(Inventory::Coin.Value(), coins + freeCoins);

    auto empty = std::make_shared<BattlePass>();
    empty->Id = "empty";
    Manager().AddActivePasses({empty, Pass()});
    EXPECT_EQ(Manager().ActiveBattlePasses().size(), 1u);
    EXPECT_TRUE(WasLogged("Pass 'empty' has no tiers; skipping it."));
}

// A pass that asked for its screen, whose screen then never comes, lets go of the menu within a few seconds rather
// than at the landing's time-out.
TEST_F(BattlePassGameTest, AForcedPassScreenThatNeverOpensEndsItsLandingStep) {
    Start(DateTime::Utc(2026, 3, 10, 9));
    const Ref<BattlePassButtonSpawner> buttons = Scenes::Find<BattlePassButtonSpawner>();
    ASSERT_TRUE(buttons && buttons->GetUIFactory());
    buttons->GetUIFactory()->battlePassUIPrefab = [](Node&) { return Ref<BattlePassUIManager>(); };
    BattlePassManager::SchedulePopupForNextLanding(BattlePassManager::ForcePopupReason::ForceShow);

    const Ref<MainMenuLandingSequenceRunner> runner = Node::Create("runner").Add<MainMenuLandingSequenceRunner>();
    LandingSteps steps;
    steps.push_back(std::make_unique<BattlePassForcePopupShowStep>());
    runner->Run({.BattlePassButtons = buttons}, std::move(steps));
    Wait(2);
    EXPECT_TRUE(runner->IsRunning());
    Wait(2);
    EXPECT_FALSE(runner->IsRunning());
    EXPECT_EQ(*BattlePassManager::ForcePopupForNextLanding, BattlePassManager::ForcePopupReason::None);
}

}  // namespace
}  // namespace vintral
