/*
 * Follows a streak of wins from the level signals to what the player sees of it: the count and its
 * limit, the star that waits to fly, the needles of the tier reached, and then the bar and the
 * home shelf drawn from them. The count and its marks are reached through static calls, so a test
 * can store them before a manager exists and see what the launch makes of them. The remote record
 * and the reward tiers have to be in place before the manager's first frame, which is the order
 * Launch keeps.
 */
#include "engine/core/Paths.h"
#include "engine/ui/Slider.h"
#include "game/events/streak/ConsecutiveWinBar.h"
#include "game/events/streak/ConsecutiveWinMainMenuUIController.h"
#include "game/events/streak/ConsecutiveWinManager.h"
#include "game/events/streak/ProgressBarStage.h"
#include "game/foundation/config/RemoteManager.h"
#include "game/foundation/save/PlayerData.h"
#include "game/foundation/slots/Orders.h"
#include "game/foundation/sound/InstallSound.h"
#include "game/levels/outcome/OutcomeViews.h"
#include "game/menus/MainMenuPlaces.h"
#include "services/publisher/RemoteConfig.h"
#include "support/AppTest.h"

namespace vintral {
namespace {

/// The streak on the shipped needle tiers, unlocked at level 50.
class ConsecutiveWinManagerTest : public AppTest {
protected:
    // Launch takes the RemoteManager by its instance, so it is made here first. Level 55 is past
    // the unlock level of 50.
    ConsecutiveWinManagerTest() {
        Node::Create("RemoteManager").Add<RemoteManager>();
        PlayerData::Level.Set(55);
    }

    // Variant 1 is the streak of five wins, variant 2 the short one of three.
    ConsecutiveWinManager& Launch(int variant = 1) {
        RemoteManager::Instance()->Record<DynamicCwRemoteConfig>() = {true, 50, variant};
        // The tiers are handed over between adding the component and the first frame, so the
        // manager has them when it starts.
        Node::Create("ConsecutiveWinManager").Add<ConsecutiveWinManager>().rewardConfig =
            ConsecutiveWinRewardConfig::Shipped();
        Step();
        return *ConsecutiveWinManager::Instance();
    }
    static void Win(int levels = 1) {
        for (int i = 0; i < levels; ++i) LevelCompleted.Run(LevelEnd());
    }
    /// The home screen's shelf on a bare screen.
    Ref<ConsecutiveWinMainMenuUIController> BuildShelf() {
        InstallSound(Scenes::Root());
        const auto shelf = ConsecutiveWinMainMenuUIController::Build(Node::Create("menu"));
        Step();
        return shelf;
    }
    // Asks as the game does, through the signal. The count stays 0 when no handler answers.
    static int NeedlesAtStake() {
        int count = 0;
        MagicNeedlesAtStake.RunUntilHandled(count);
        return count;
    }
};

// The limit is five. Reaching it is not yet marked as full; that takes one more win.
TEST_F(ConsecutiveWinManagerTest, WinsCountToTheMaximumEachWithAStarAndTheNextOnlyMarksItFull) {
    ConsecutiveWinManager& streak = Launch();
    int changes = 0;
    ConsecutiveWinManager::OnWinCountChanged.Subscribe(&streak, [&changes](int) { ++changes; });
    for (int wins = 1; wins <= 5; ++wins) {
        // Cleared before each win, so that a set flag can only come from that win.
        ConsecutiveWinManager::PendingStarAnimation = false;
        Win();
        EXPECT_EQ(ConsecutiveWinManager::ConsecutiveWinCount(), wins);
        EXPECT_TRUE(*ConsecutiveWinManager::PendingStarAnimation) << wins;
        EXPECT_FALSE(ConsecutiveWinManager::HasReachedMaxConsecutiveWinsOnce());
    }
    ConsecutiveWinManager::PendingStarAnimation = false;
    // Two wins past the limit add nothing to the count and leave no star, but they set the mark.
    Win(2);
    EXPECT_EQ(ConsecutiveWinManager::ConsecutiveWinCount(), 5);
    EXPECT_FALSE(*ConsecutiveWinManager::PendingStarAnimation);
    EXPECT_TRUE(ConsecutiveWinManager::HasReachedMaxConsecutiveWinsOnce());
    // Five wins that counted and two that did not: the signal is raised for a win at the limit
    // too.
    EXPECT_EQ(changes, 7);

    LevelFailed.Run(LevelEnd());
    EXPECT_EQ(*ConsecutiveWinManager::LastWinCountBeforeReset, 5);
    EXPECT_EQ(ConsecutiveWinManager::ConsecutiveWinCount(), 0);
    EXPECT_FALSE(ConsecutiveWinManager::HasReachedMaxConsecutiveWinsOnce());

    // A loss with nothing to lose ends nothing, and says so.
    int resets = 0;
    // Subscribed after the real loss, so only the loss at zero could be counted.
    ConsecutiveWinManager::OnProgressReset.Subscribe(&streak, [&resets] { ++resets; });
    LevelFailed.Run(LevelEnd());
    EXPECT_EQ(*ConsecutiveWinManager::LastWinCountBeforeReset, 0);
    EXPECT_EQ(resets, 0);
}

TEST_F(ConsecutiveWinManagerTest, OnlyTheTierReachedGivesItsNeedles) {
    Launch();
    // The tiers stand at one, three and five wins and are not added up: five wins give 3 needles,
    // not 1 + 2 + 3.
    const int expected[] = {0, 1, 1, 2, 2, 3};
    for (int wins = 0; wins <= 5; ++wins) {
        ConsecutiveWinManager::SetConsecutiveWinCount(wins);
        EXPECT_EQ(NeedlesAtStake(), expected[wins]) << wins;
    }
    // The short streak reaches its tiers at one, two and three.
    const ConsecutiveWinRewardConfig shipped = ConsecutiveWinRewardConfig::Shipped();
    for (int wins = 0; wins <= 3; ++wins) {
        const ConsecutiveWinRewards rewards = shipped.GetRewards(wins, 2);
        // With no wins the type has no entry at all, so it is looked for before it is read.
        EXPECT_EQ(rewards.contains(ConsecutiveWinRewardType::Magic_Needle)
                      ? rewards.at(ConsecutiveWinRewardType::Magic_Needle)
                      : 0,
                  wins)
            << wins;
    }
    // A variant that the asset does not hold gives nothing, and a later item of a type overwrites an earlier one.
    EXPECT_TRUE(shipped.GetRewards(5, 7).empty());
    // The tier of zero wins still holds at one win and gives 4. At two wins the next tier replaces
    // it, and of its two items the later one stands: 2, not 1 + 2.
    const ConsecutiveWinRewardConfig doubled{
        {{1,
          {{0, {{ConsecutiveWinRewardType::Magic_Needle, 4}}},
           {2, {{ConsecutiveWinRewardType::Magic_Needle, 1}, {ConsecutiveWinRewardType::Magic_Needle, 2}}}}}}};
    EXPECT_EQ(doubled.GetRewards(1, 1).at(ConsecutiveWinRewardType::Magic_Needle), 4);
    EXPECT_EQ(doubled.GetRewards(2, 1).at(ConsecutiveWinRewardType::Magic_Needle), 2);
}

TEST_F(ConsecutiveWinManagerTest, TheUnlockLevelAlwaysStartsEmptyAndEarlierLevelsCountNothing) {
    // With the unlock at 50, a saved 48 is still too early, while a saved 49 already shows the
    // system.
    PlayerData::Level.Set(48);
    ConsecutiveWinManager& streak = Launch();
    Win();
    EXPECT_EQ(ConsecutiveWinManager::ConsecutiveWinCount(), 0);
    EXPECT_FALSE(FailScreenShowsStreak.RunUntilHandled());

    PlayerData::Level.Set(49);
    // A count left from before must not carry into the unlock level, or the first win there would
    // read 5.
    ConsecutiveWinManager::SetConsecutiveWinCount(4);
    EXPECT_TRUE(streak.ShouldShowSystem());
    EXPECT_EQ(ConsecutiveWinManager::ConsecutiveWinCount(), 0);
    Win();
    EXPECT_EQ(ConsecutiveWinManager::ConsecutiveWinCount(), 1);
    EXPECT_TRUE(*ConsecutiveWinManager::PendingStarAnimation);

    // One level further the count is no longer emptied, so this win adds to the first.
    PlayerData::Level.Set(50);
    Win();
    EXPECT_EQ(ConsecutiveWinManager::ConsecutiveWinCount(), 2);
}

TEST_F(ConsecutiveWinManagerTest, TheShortStreakStopsAtThreeAndLowersAStoredFive) {
    // Stored before the launch, as by a player who had the longer streak before; the launch lowers
    // it to the short streak's limit.
    ConsecutiveWinManager::SetConsecutiveWinCount(5);
    ConsecutiveWinManager& streak = Launch(2);
    EXPECT_EQ(streak.MaxWinsAccordingToVariant(), 3);
    EXPECT_EQ(ConsecutiveWinManager::ConsecutiveWinCount(), 3);
    EXPECT_EQ(NeedlesAtStake(), 3);
    Win();
    EXPECT_EQ(ConsecutiveWinManager::ConsecutiveWinCount(), 3);
    EXPECT_TRUE(ConsecutiveWinManager::HasReachedMaxConsecutiveWinsOnce());
}

TEST_F(ConsecutiveWinManagerTest, LeavingMidLevelEndsTheStreakAsALoss) {
    Launch();
    Win(3);
    // The count goes at the moment of leaving, and what it was is kept just as after a lost level.
    AppLeaving.Run();
    EXPECT_EQ(ConsecutiveWinManager::ConsecutiveWinCount(), 0);
    EXPECT_EQ(*ConsecutiveWinManager::LastWinCountBeforeReset, 3);
}

TEST_F(ConsecutiveWinManagerTest, SwitchedOffItCountsNothingShowsNothingAndGivesNoNeedle) {
    ConsecutiveWinManager::SetConsecutiveWinCount(3);
    // Written by hand, because Launch would switch the record on.
    RemoteManager::Instance()->Record<DynamicCwRemoteConfig>() = {false, 50, 1};
    Node::Create("ConsecutiveWinManager").Add<ConsecutiveWinManager>().rewardConfig =
        ConsecutiveWinRewardConfig::Shipped();
    Step();
    const Ref<ConsecutiveWinManager> streak = ConsecutiveWinManager::Instance();
    // Being switched off still counts as initialized, so code that waits for the manager is not
    // held up.
    EXPECT_TRUE(streak->IsInitialized());
    Win();
    LevelFailed.Run(LevelEnd());
    // Neither the win nor the loss touches the stored 3, so it is still there if the streak is
    // switched on later.
    EXPECT_EQ(ConsecutiveWinManager::ConsecutiveWinCount(), 3);
    EXPECT_TRUE(streak->GetCurrentRewards().empty());
    EXPECT_EQ(NeedlesAtStake(), 0);
    EXPECT_FALSE(HomeShowsWinStreak.RunUntilHandled());
}

TEST_F(ConsecutiveWinManagerTest, TheRecordIsReadStrictlyAndTheShippedOneIsOnFromFifty) {
    auto& remote = OlvendSDK::RemoteConfig::GetInstance().variables;
    // With no variable at all, the record's own defaults stand: off, level 50, variant 1.
    remote.erase("consecutive_win_remote_config");
    DynamicCwRemoteConfig missing = RemoteManager::ReadRecord<DynamicCwRemoteConfig>();
    EXPECT_FALSE(missing.consecutiveWinEnabled);
    EXPECT_EQ(missing.consecutiveWinUnlockLevel, 50);
    EXPECT_EQ(missing.consecutiveWinVariantType, 1);

    // A text for a flag, a fraction for a whole number, a list for a number, broken JSON, and a
    // list in place of the record.
    for (const char* text : {R"({"consecutiveWinEnabled": "yes", "consecutiveWinUnlockLevel": 50})",
                             R"({"consecutiveWinEnabled": true, "consecutiveWinUnlockLevel": 5.5})",
                             R"({"consecutiveWinEnabled": true, "consecutiveWinVariantType": [2]})", "{broken", "[]"}) {
        remote["consecutive_win_remote_config"] = text;
        const DynamicCwRemoteConfig spoiled = RemoteManager::ReadRecord<DynamicCwRemoteConfig>();
        EXPECT_FALSE(spoiled.consecutiveWinEnabled) << text;
        // A spoiled record reads level 0 and not the default 50, which tells it apart from a
        // missing one.
        EXPECT_EQ(spoiled.consecutiveWinUnlockLevel, 0) << text;
    }

    remote = OlvendSDK::RemoteConfig::ReadFile(engine::Paths::Asset("config/remote"));
    const DynamicCwRemoteConfig shipped = RemoteManager::ReadRecord<DynamicCwRemoteConfig>();
    EXPECT_TRUE(shipped.consecutiveWinEnabled);
    EXPECT_EQ(shipped.consecutiveWinUnlockLevel, 50);
    EXPECT_EQ(shipped.consecutiveWinVariantType, 1);
}

/// The stages lit, as "x.x.." for the first and the third.
std::string Lit(const ConsecutiveWinBar& bar, int wins) {
    std::string lit;
    // The wins are passed in, so the answer does not depend on the stored count.
    for (int i = 0; i < Count(bar.stages); ++i) lit += bar.IsStageActiveAtIndex(i, wins) ? 'x' : '.';
    return lit;
}

TEST_F(ConsecutiveWinManagerTest, TheBarLightsFillsAndLabelsItsStagesByVariant) {
    struct Case {
        int variant;
        int wins;
        const char* lit;
        float fill;
        int newestStage;
    };
    // The five stages stand at 0, 0.25, 0.5, 0.75 and 1 of the bar. Three wins of the long streak
    // reach the stage with index 2, hence 0.5. The short streak uses only the stages 0, 2 and 4,
    // so its second win already stands at 0.5 and its third at 1.
    for (const Case& c : {
             Case{1, 0, ".....", 0, 0},
             Case{1, 1, "x....", 0, 0},
             Case{1, 3, "xxx..", 0.5f, 2},
             Case{1, 5, "xxxxx", 1, 4},
             Case{2, 1, "x....", 0, 0},
             Case{2, 2, "x.x..", 0.5f, 2},
             Case{2, 3, "x.x.x", 1, 4},
         }) {
        // Each case begins with a fresh app, so what the fixture's constructor set up has to be
        // made again.
        Restart();
        Node::Create("RemoteManager").Add<RemoteManager>();
        PlayerData::Level.Set(55);
        ConsecutiveWinManager& streak = Launch(c.variant);
        ConsecutiveWinBar bar;
        bar.Build(Node::Create("bar"), 720);
        bar.Configure(streak);
        EXPECT_EQ(Lit(bar, c.wins), c.lit) << c.variant << " " << c.wins;
        EXPECT_FLOAT_EQ(bar.FillFor(c.wins), c.fill) << c.variant << " " << c.wins;
        EXPECT_EQ(bar.GetCurrentStageIndexForWin(c.wins), c.newestStage) << c.variant << " " << c.wins;
        // The short streak's stages between its wins stand empty, and its others count 1, 2, 3.
        EXPECT_EQ(bar.stages[1]->IsAvailable(), c.variant != 2);
        EXPECT_EQ(bar.ThirdTier(), c.variant == 2 ? 3 : 5);
    }
}

TEST_F(ConsecutiveWinManagerTest, TheLandingStarPlaysOnceFromTheCountBeforeTheWinAndAlwaysLetsTheLandingOn) {
    Launch();
    // With this off, the shelf starts one win behind the stored count while a star is waiting.
    ConsecutiveWinManager::SkipDecrementOnFirstInitUI = false;
    ConsecutiveWinManager::SetConsecutiveWinCount(3);
    ConsecutiveWinManager::PendingStarAnimation = true;
    const auto shelf = BuildShelf();
    ASSERT_TRUE(shelf->IsUIActive());
    // The shelf shows two wins until the star brings the third.
    EXPECT_FLOAT_EQ(shelf->bar.progressBarFill->Value(), 0.25f);
    EXPECT_TRUE(shelf->HasLandingAnimToPlay());

    int gates = 0;
    int applied = 0;
    shelf->OnLandingGateReached.Subscribe(AppOwner(), [&gates] { ++gates; });
    shelf->OnLandingRewardsApplied.Subscribe(AppOwner(), [&applied] { ++applied; });
    EXPECT_TRUE(shelf->StartPendingStarAnimIfAny(0.15f));
    // A second start while the star flies is refused, so the star is not played twice.
    EXPECT_FALSE(shelf->StartPendingStarAnimIfAny(0.15f));
    EXPECT_FALSE(shelf->LandingGateReached());
    // Long enough for the gate but not for the star's end: the landing may go on before the
    // rewards are applied.
    Wait(0.4f);
    EXPECT_EQ(gates, 1);
    EXPECT_FALSE(shelf->IsLandingRewardsApplied());
    Wait(2);
    EXPECT_EQ(applied, 1);
    EXPECT_TRUE(shelf->IsLandingRewardsApplied());
    // The star has brought the third win: index 2 of 4 is half the bar.
    EXPECT_FLOAT_EQ(shelf->bar.progressBarFill->Value(), 0.5f);
    EXPECT_TRUE(shelf->bar.reward3.isCurrentlyUnlocked);
    EXPECT_FALSE(shelf->HasLandingAnimToPlay());

    // A full streak's star that has flown already: the gate and the rewards at once, with no star.
    ConsecutiveWinManager::SetConsecutiveWinCount(5);
    ConsecutiveWinManager::SetHasReachedMaxConsecutiveWinsOnce(true);
    ConsecutiveWinManager::PendingStarAnimation = true;
    EXPECT_TRUE(shelf->StartPendingStarAnimIfAny(0.15f));
    // Both signals came within the call itself, with no frame in between, so a landing that waits
    // for them goes straight on.
    EXPECT_EQ(gates, 2);
    EXPECT_EQ(applied, 2);
    EXPECT_FALSE(shelf->HasLandingAnimToPlay());
}

}  // namespace
}  // namespace vintral
