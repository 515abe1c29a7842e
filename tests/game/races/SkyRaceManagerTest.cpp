/*
 * Plays the sky race through its manager while the tests move the clock, restart the app and read
 * back the saved record. The usual path is Launch, StartStage, Win and then a look at the
 * manager's state, its events and the pending advance meant for the path view. Later moves the
 * clock without running a frame, so a change of time is met at RefreshNowFromUI, at a relaunch or
 * in waited frames. Many tests turn on the record's anchor day: what was won, paid or locked
 * belongs to that day, even when the clock leaves it and comes back.
 */
#include "engine/core/Calendar.h"
#include "engine/ui/RectTransform.h"
#include "game/economy/currencies/Inventory.h"
#include "game/foundation/config/RemoteManager.h"
#include "game/foundation/save/PlayerData.h"
#include "game/foundation/slots/Orders.h"
#include "game/kit/Layers.h"
#include "game/races/sky/SkyRaceLevelViews.h"
#include "game/races/sky/SkyRaceManager.h"
#include "support/BoardTest.h"

namespace vintral {
namespace {

namespace Calendar = engine::Calendar;
using engine::DateTime;
using engine::TimeSpan;

/// The race on its shipped tables, every opponent surviving unless a test says otherwise. The clock starts at midnight
/// UTC on 10 March 2026.
class SkyRaceManagerTest : public BoardTest {
protected:
    // The saved level 99 stands for level 100, the unlock level, as saved levels are one behind.
    // The single chance of 1.0 per stage serves for all of its steps.
    SkyRaceManagerTest() {
        config.enabled = true;
        config.unlockLevel = 100;
        config.dailyEndUtc = "00:00";
        config.stepSuccess = SkyRaceStepSuccessConfig{{{1.0f}}, {{1.0f}}, {{1.0f}}};
        PlayerData::Level.Set(99);
    }

    // The record takes a copy of config at this point, so a test has to change config before it
    // launches.
    SkyRaceManager& Launch() {
        RemoteManager::Instance()->Record<SkyRaceEventRemoteConfig>() = config;
        Node::Create("SkyRaceManager").Add<SkyRaceManager>();
        Step();
        return *SkyRaceManager::Instance();
    }
    /// The app ended and started again, that much later.
    SkyRaceManager& Relaunch(double minutes = 0) {
        // One frame runs at the old time before the clock moves. The saved race record outlives
        // the reset, while the level is set again after it. Negative minutes turn the clock back,
        // and earlier references to the manager must not be used afterwards.
        Step();
        Calendar::Advance(TimeSpan::FromMinutes(minutes).Ticks());
        ResetBoard();
        PlayerData::Level.Set(99);
        return Launch();
    }
    static void Later(double minutes) { Calendar::Advance(TimeSpan::FromMinutes(minutes).Ticks()); }
    // Goes through the game's own LevelCompleted slot, so the manager hears of a win as it would
    // in play.
    static void Win(SkyRaceManager& race, int levels) {
        for (int i = 0; i < levels; ++i) LevelCompleted.Run(LevelEnd());
        (void)race;
    }
    // StartRun brings up the stage that waits and ConfirmStartCurrentStage sets it running. After
    // a won stage the second call is enough, as the next stage is already waiting.
    static void StartStage(SkyRaceManager& race) {
        race.StartRun();
        race.ConfirmStartCurrentStage();
    }
    // Reads the saved text instead of the manager's memory, which shows what a restart would find.
    static SkyRacePlayerData Stored() {
        return engine::FromJson<SkyRacePlayerData>(PlayerData::SkyRacePlayerDataJson.Get()).value();
    }

    SkyRaceEventRemoteConfig config;
};

TEST_F(SkyRaceManagerTest, AStageIsWonStepByStepAndItsPoolShared) {
    SkyRaceManager& race = Launch();
    ASSERT_TRUE(race.IsInitialized());
    StartStage(race);
    ASSERT_TRUE(race.IsRunning());
    EXPECT_EQ(race.CurrentStageSteps(), 4);

    std::vector<int> completed;
    SkyRaceManager::OnStageCompleted.Subscribe(engine::AppOwner(), [&completed](int stage, int payout, int winners) {
        completed = {stage, payout, winners};
    });
    const int coins = Inventory::Coin.Value();
    Win(race, 3);
    // The step index starts at -1 and points at the last step won, so three wins give 2.
    EXPECT_EQ(race.CurrentStepIndex(), 2);
    EXPECT_EQ(race.AliveOthers(), 99);
    EXPECT_TRUE(completed.empty());
    Win(race, 1);

    EXPECT_EQ(completed, (std::vector<int>{0, 50, 100}));  // 5000 shared by 100
    EXPECT_EQ(Inventory::Coin.Value(), coins + 50);
    EXPECT_EQ(race.UnSeenRewardAmount(), 50);
    const SkyRacePendingAdvance advance = *SkyRaceManager::Pending;
    EXPECT_TRUE(advance.active && advance.toFinish && !advance.isFail);
    // The display counts the player with the 99 others, and with nobody dropping out it stays at
    // 100.
    EXPECT_EQ(advance.fromDisplay, 100);
    EXPECT_EQ(advance.toDisplay, 100);
    EXPECT_FALSE(race.IsRunning());
    // The next stage is set and saved at once, but it does not run until it is confirmed.
    EXPECT_EQ(race.CurrentStageIndex(), 1);
    EXPECT_TRUE(race.IsAwaitingStageStart());
    EXPECT_EQ(Stored().currentStageIndex, 1);

    int amount = 0;
    // The amount and the pending advance can each be taken once, so a screen opened twice does not
    // show them again.
    EXPECT_TRUE(race.TryConsumeUnseenReward(amount));
    EXPECT_EQ(amount, 50);
    EXPECT_FALSE(race.TryConsumeUnseenReward(amount));
    SkyRacePendingAdvance taken;
    EXPECT_TRUE(race.TryConsumePendingAdvance(taken));
    EXPECT_FALSE(race.TryConsumePendingAdvance(taken));
}

TEST_F(SkyRaceManagerTest, PayoutsRoundDownAndADoubledPoolCompounds) {
    // Two others and the player share 5000, which gives 1666 with the remainder dropped. With a
    // chance of 0 the player is left alone and takes the pool whole: doubled once it is 10000,
    // doubled twice 20000.
    const struct {
        int others;
        float chance;
        int doubles;
        int payout;
    } cases[] = {{2, 1.0f, 0, 1666}, {99, 0.0f, 1, 10000}, {99, 0.0f, 2, 20000}, {0, 1.0f, 0, 5000}};
    for (const auto& [others, chance, doubles, payout] : cases) {
        config.otherPlayersCount = others;
        config.stepSuccess = SkyRaceStepSuccessConfig{{{chance}}, {{chance}}, {{chance}}};
        SkyRaceManager& race = Relaunch();
        // The saved record outlives the relaunch, and the case before has moved it on to the next
        // stage. Without this reset the next case would play for another pool.
        race.DebugResetAllEventState();
        StartStage(race);
        int paid = -1;
        SkyRaceManager::OnStageCompleted.Subscribe(engine::AppOwner(),
                                                   [&paid](int, int amount, int) { paid = amount; });
        Win(race, 1);
        // The doubling is chosen between the first win and the last three, while the stage is
        // still running.
        for (int i = 0; i < doubles; ++i) race.ChooseDoubleKeepPlaying();
        Win(race, 3);
        EXPECT_EQ(paid, payout) << others << " " << doubles;
    }
}

TEST_F(SkyRaceManagerTest, AnEmptyPoolPaysNothingButCompletesTheStage) {
    // The later stages keep their pools, so the first one alone pays nothing.
    config.stageRewards = std::vector<int>{0, 6000, 7000};
    SkyRaceManager& race = Launch();
    StartStage(race);
    bool granted = false;
    std::vector<int> completed;
    SkyRaceManager::OnRewardGranted.Subscribe(engine::AppOwner(), [&granted](int) { granted = true; });
    SkyRaceManager::OnStageCompleted.Subscribe(engine::AppOwner(), [&completed](int stage, int payout, int winners) {
        completed = {stage, payout, winners};
    });
    Win(race, 4);
    EXPECT_FALSE(granted);
    EXPECT_EQ(race.UnSeenRewardAmount(), 0);
    // The stage still completes, with a payout of 0 and 100 winners, but the reward event stays
    // silent.
    EXPECT_EQ(completed, (std::vector<int>{0, 0, 100}));
    EXPECT_FALSE(race.HasUiWorkPending() && race.UnSeenRewardAmount() > 0);
}

TEST_F(SkyRaceManagerTest, GivingUpCoolsDownOnTheSameStage) {
    SkyRaceManager& race = Launch();
    StartStage(race);
    Win(race, 4);
    race.ConfirmStartCurrentStage();
    // Two of the second stage's steps are won, so the fall comes at step index 2, which the
    // pending advance reports below.
    Win(race, 2);
    LevelFailed.Run(LevelEnd());

    EXPECT_FALSE(race.IsRunning());
    EXPECT_EQ(race.CurrentStageIndex(), 1);
    EXPECT_EQ(race.CurrentStepIndex(), -1);
    EXPECT_TRUE(race.IsOnCooldown());
    EXPECT_FALSE(race.IsAwaitingStageStart());
    // The cooldown after a failed level lasts 30 minutes.
    EXPECT_EQ(static_cast<int>(race.CooldownRemaining().TotalSeconds()), 1800);
    EXPECT_TRUE(SkyRaceManager::Pending->isFail);
    EXPECT_EQ(SkyRaceManager::Pending->targetStepIndex, 2);
    // Confirming during the cooldown has no effect.
    race.ConfirmStartCurrentStage();
    EXPECT_FALSE(race.IsRunning());

    // One minute past the cooldown; the refresh then makes the manager notice that it is over.
    Later(31);
    race.RefreshNowFromUI();
    EXPECT_TRUE(race.IsAwaitingStageStart());
    race.ConfirmStartCurrentStage();
    EXPECT_TRUE(race.IsRunning());
}

TEST_F(SkyRaceManagerTest, LeavingTheAppMidLevelFailsAtTheNextHomeScreenUnlessTheAppCameBack) {
    SkyRaceManager& race = Launch();
    StartStage(race);
    Win(race, 1);
    // Leaving marks the race to fail and returning takes the mark back, so the home screen finds
    // nothing to fail.
    AppLeaving.Run();
    AppReturning.Run();
    MainMenuDeferredFailures.Run();
    EXPECT_TRUE(race.IsRunning());

    // This time no return follows, and the mark is saved across the restart.
    AppLeaving.Run();
    SkyRaceManager& again = Relaunch(5);
    EXPECT_TRUE(again.IsRunning());
    EXPECT_EQ(again.CurrentStepIndex(), 0);  // the relaunch keeps the race until the home screen opens
    MainMenuDeferredFailures.Run();
    EXPECT_FALSE(again.IsRunning());
    // A failure settled at the home screen brings no cooldown, unlike a failed level: the stage
    // can be started again at once.
    EXPECT_FALSE(again.IsOnCooldown());
    EXPECT_TRUE(again.IsAwaitingStageStart());
    EXPECT_FALSE(again.WillFailOnNextStart());
}

TEST_F(SkyRaceManagerTest, AStageThatRunsPastTheDaysEndIsPaidAndTheRaceStartsAgain) {
    config.dailyEndUtc = "23:59";
    // The clock stands at 23:50, nine minutes before the window closes.
    Later(23 * 60 + 50);
    SkyRaceManager& race = Launch();
    StartStage(race);
    Win(race, 2);
    // Now it is 00:10 on the next day, with two of the four steps still to win.
    Later(20);
    race.RefreshNowFromUI();
    EXPECT_TRUE(race.IsRunning());  // a run being run keeps going into the next day
    Win(race, 2);
    EXPECT_EQ(race.UnSeenRewardAmount(), 50);
    // The new day is met at the next look, and its race starts from the first stage.
    race.RefreshNowFromUI();
    // Moving on to the new day does not drop a reward that has not been shown yet.
    EXPECT_EQ(race.UnSeenRewardAmount(), 50);
    race.StartRun();
    EXPECT_EQ(race.CurrentStageIndex(), 0);
    EXPECT_TRUE(race.IsAwaitingStageStart());
}

TEST_F(SkyRaceManagerTest, AStageLeftForADayEndsInItsOwnDayAndThePathShowsTheFall) {
    SkyRaceManager& race = Launch();
    StartStage(race);
    Win(race, 4);
    race.ConfirmStartCurrentStage();
    Win(race, 1);
    // The clock goes on by 25 hours, past the day of the run, while its second stage is under way.
    SkyRaceManager& later = Relaunch(25 * 60);
    EXPECT_TRUE(SkyRaceManager::Pending->active && SkyRaceManager::Pending->isFail);
    // The fall is still reported for the second stage, so the path can show where the player
    // stood.
    EXPECT_EQ(SkyRaceManager::Pending->fromStageIndex, 1);
    EXPECT_FALSE(later.IsRunning());
    EXPECT_FALSE(later.IsOnCooldown());
    EXPECT_FALSE(later.WillFailOnNextStart());
    // The new day awaits its first stage; the day of the run is kept aside, awaiting the stage it lost.
    EXPECT_EQ(later.CurrentStageIndex(), -1);
    const std::vector<std::string> aside = Stored().keptAside.value();
    ASSERT_EQ(aside.size(), 1u);
    const SkyRacePlayerData left = engine::FromJson<SkyRacePlayerData>(aside[0]).value();
    EXPECT_EQ(left.anchorDay, 20260310);
    EXPECT_FALSE(left.runActive);
    EXPECT_EQ(left.currentStageIndex, 1);
    // The run has already ended, so the home screen has nothing more to fail.
    MainMenuDeferredFailures.Run();
    EXPECT_FALSE(later.IsRunning());
}

TEST_F(SkyRaceManagerTest, ARunPastItsHoursEndsThoughTheClockIsStillInTheDayThatTheRecordHolds) {
    // Started under a clock turned back a little, where the record stays in its day, the run's hours end while the
    // clock is in that day, or still a little behind it: the run ends there, and the day stays.
    const struct {
        // In the first case the clock goes from noon back to 23:00 on the 9th and then on to 23:30
        // on the 10th, inside the record's day. In the second it goes back to noon on the 7th and
        // on to 13:00 on the 8th, still behind that day.
        double back;
        double on;
    } cases[] = {{-13 * 60, 24.5 * 60}, {-3 * 24 * 60, 25 * 60}};
    // Worked out once before the loop, as each case moves the clock; every case then starts from
    // this noon with a default record.
    const int64_t noon = Calendar::DeviceTicks() + TimeSpan::FromMinutes(12 * 60).Ticks();
    for (const auto& [back, on] : cases) {
        SCOPED_TRACE(back);
        Calendar::PinDevice(noon);
        PlayerData::SkyRacePlayerDataJson.Set(SkyRacePlayerData::JsonDefault());
        SkyRaceManager& race = Relaunch();
        ASSERT_EQ(Stored().anchorDay, 20260310);
        Later(back);
        StartStage(race);
        // The clock is now behind the record's day, yet starting a stage does not move the record
        // back to it.
        ASSERT_EQ(Stored().anchorDay, 20260310);
        Win(race, 1);
        ASSERT_TRUE(race.IsRunning());
        Later(on);
        race.RefreshNowFromUI();
        EXPECT_FALSE(race.IsRunning());
        EXPECT_TRUE(SkyRaceManager::Pending->active && SkyRaceManager::Pending->isFail);
        EXPECT_EQ(Stored().anchorDay, 20260310);
        EXPECT_FALSE(Stored().runActive);
        TimeSpan remaining;
        EXPECT_TRUE(race.TryGetCurrentCycleRemaining(remaining));
        EXPECT_GT(remaining, TimeSpan()) << "the button counts the day down rather than a run at 0s";
    }
}

TEST_F(SkyRaceManagerTest, ARunThatOutlivesItsDayLeavesTheDayAtTheStageItReachedSoThatNoPoolIsPaidTwice) {
    config.lockAfterFullSuccess = true;
    // The clock leaves the day during its second stage, for a year ahead, and is put right.
    Later(12 * 60);
    SkyRaceManager& race = Launch();
    StartStage(race);
    Win(race, 4);
    race.ConfirmStartCurrentStage();
    Win(race, 1);
    // A year ahead the unfinished second stage ends, and its day is put aside with the first stage
    // counted as won.
    Relaunch(365 * 24 * 60);
    // Back to ten minutes after the clock left, where the record of the 10th is taken up again.
    SkyRaceManager& putRight = Relaunch(-365 * 24 * 60 + 10);
    ASSERT_EQ(Stored().anchorDay, 20260310);
    EXPECT_FALSE(putRight.IsRunning());
    EXPECT_EQ(putRight.CurrentStageIndex(), 1) << "the first stage, paid, is not to be won again";
    EXPECT_TRUE(putRight.IsAwaitingStageStart());

    // The third stage, begun before midnight, is won after it: the day of the run is won whole, and a clock turned
    // back into it finds it locked rather than open to be won again.
    putRight.ConfirmStartCurrentStage();
    // The second stage has five steps and the third has six.
    Win(putRight, 5);
    // From 12:10 the clock moves to 23:50, so the third stage begins ten minutes before midnight.
    Later(11 * 60 + 40);
    putRight.ConfirmStartCurrentStage();
    ASSERT_EQ(putRight.CurrentStageIndex(), 2);
    Win(putRight, 3);
    // Three of the six steps are won before midnight and the other three at 00:10 on the 11th.
    Later(20);
    Win(putRight, 3);
    EXPECT_FALSE(putRight.IsRunning());
    putRight.RefreshNowFromUI();
    EXPECT_EQ(Stored().anchorDay, 20260311);
    EXPECT_FALSE(putRight.IsLockedAfterFullSuccess()) << "the new day opens its race";
    // Half an hour back from 00:10 is 23:40 on the 10th.
    Later(-30);
    putRight.RefreshNowFromUI();
    EXPECT_EQ(Stored().anchorDay, 20260310);
    EXPECT_TRUE(putRight.IsLockedAfterFullSuccess());
}

TEST_F(SkyRaceManagerTest, EachStagesStartGoodComesOncePerDay) {
    // The first stage gives 300 coins at its start, the second a good of amount 0 and the third
    // none at all.
    config.goodToStart = std::vector<std::optional<ShopGood>>{ShopGood{GoodType::Coin1, 300, 0},
                                                              ShopGood{GoodType::Coin1, 0, 0}, std::nullopt};
    SkyRaceManager& race = Launch();
    race.StartRun();
    EXPECT_TRUE(race.WillRunGrantStartReward());
    const int coins = Inventory::Coin.Value();
    race.ConfirmStartCurrentStage();
    // Confirming the stage records the good as pending, and the claim after it pays the coins.
    EXPECT_TRUE(race.HasPendingStartReward());
    race.ClaimPendingStartRewardNow();
    EXPECT_EQ(Inventory::Coin.Value(), coins + 300);

    LevelFailed.Run(LevelEnd());
    Later(31);
    race.RefreshNowFromUI();
    // The failed stage starts again on the same day, where its good has already been given.
    EXPECT_FALSE(race.WillRunGrantStartReward());
    race.ConfirmStartCurrentStage();
    EXPECT_FALSE(race.HasPendingStartReward());

    // A good recorded and not yet granted when the app ended comes at the next start, and the stage stays.
    LevelFailed.Run(LevelEnd());
    SkyRaceManager& nextDay = Relaunch(24 * 60);
    EXPECT_EQ(nextDay.CurrentStageIndex(), -1);
    nextDay.StartRun();
    EXPECT_TRUE(nextDay.WillRunGrantStartReward());
    // The good is left unclaimed this time, so the relaunch below has something to pay.
    nextDay.ConfirmStartCurrentStage();
    Win(nextDay, 1);
    const int before = Inventory::Coin.Value();
    SkyRaceManager& relaunched = Relaunch(1);
    EXPECT_EQ(Inventory::Coin.Value(), before + 300);
    // Paying the good at the start leaves the run as it was, with one step won.
    EXPECT_TRUE(relaunched.IsRunning());
    EXPECT_EQ(relaunched.CurrentStepIndex(), 0);
    EXPECT_EQ(Stored().currentStageIndex, 0);
}

TEST_F(SkyRaceManagerTest, TakingTheShareEndsTheStageAndTheThirdLocksTheDay) {
    config.lockAfterFullSuccess = true;
    SkyRaceManager& race = Launch();
    for (int stage = 0; stage < 3; ++stage) {
        StartStage(race);
        Win(race, 2);
        // Taking the share after two wins ends the stage early and moves on to the next. After the
        // third stage the day locks, as lockAfterFullSuccess is set.
        race.ChooseTakeNowAndFinish();
    }
    EXPECT_TRUE(race.IsLockedAfterFullSuccess());
    EXPECT_FALSE(race.IsRunning());
    EXPECT_EQ(race.UnSeenRewardAmount(), 70);
    // On a locked day StartRun brings up no stage.
    race.StartRun();
    EXPECT_FALSE(race.IsAwaitingStageStart());

    SkyRaceManager& tomorrow = Relaunch(24 * 60);
    EXPECT_FALSE(tomorrow.IsLockedAfterFullSuccess());
    tomorrow.StartRun();
    EXPECT_EQ(tomorrow.CurrentStageIndex(), 0);
}

TEST_F(SkyRaceManagerTest, AnOfferLeftOpenWhenTheAppGoesKeepsTheDoubledPool) {
    SkyRaceManager& race = Launch();
    StartStage(race);
    Win(race, 1);
    race.DoublePopupHandleAppExit();
    // A second exit must not double again: the multiplier is 2, not 4. In the same way the second
    // return leaves it at 1.
    race.DoublePopupHandleAppExit();
    EXPECT_EQ(race.CurrentStageRewardMultiplier(), 2);
    race.DoublePopupHandleAppReturn();
    race.DoublePopupHandleAppReturn();
    EXPECT_EQ(race.CurrentStageRewardMultiplier(), 1);
    // Without a return the doubled pool is kept across the restart.
    race.DoublePopupHandleAppExit();
    EXPECT_EQ(Relaunch().CurrentStageRewardMultiplier(), 2);
}

TEST_F(SkyRaceManagerTest, ASpoiledRecordReadsAsNone) {
    // The day is valid, so the record is repaired rather than replaced: the stage index 7 is cut
    // to 2, the last stage, and the impossible cooldown end counts as no cooldown.
    PlayerData::SkyRacePlayerDataJson.Set(
        R"({"anchorDay":20260310,"runActive":true,"currentStageIndex":7,"currentStepIndex":1,)"
        R"("runStartUtcBinary":9223372036854775807,"cooldownEndUtcBinary":-5})");
    SkyRaceManager& race = Launch();
    EXPECT_TRUE(race.IsInitialized());
    EXPECT_EQ(race.CurrentStageIndex(), 2);
    EXPECT_FALSE(race.IsOnCooldown());

    // A record of no day is met as a new day's.
    PlayerData::SkyRacePlayerDataJson.Set(R"({"anchorDay":20261399,"runActive":true,"currentStageIndex":1})");
    SkyRaceManager& noDay = Relaunch();
    EXPECT_EQ(noDay.CurrentStageIndex(), -1);
    EXPECT_FALSE(noDay.IsRunning());
    EXPECT_EQ(Stored().anchorDay, 20260310);

    PlayerData::SkyRacePlayerDataJson.Set("not a record");
    SkyRaceManager& fresh = Relaunch();
    EXPECT_EQ(fresh.CurrentStageIndex(), -1);
    EXPECT_FALSE(fresh.IsRunning());
}

TEST_F(SkyRaceManagerTest, TheRaceShowsFromItsLevelAndCountsDownItsWindow) {
    config.dailyStartUtc = "22:00";
    config.dailyEndUtc = "02:00";
    // At 01:00 the window that opened at 22:00 has one hour left, which is the 3600 s expected
    // below.
    Later(60);
    // Saved level 98 stands for level 99, one short of the unlock level.
    PlayerData::Level.Set(98);
    SkyRaceManager& race = Launch();
    EXPECT_FALSE(race.ShouldShowSystem());
    PlayerData::Level.Set(99);
    EXPECT_TRUE(race.ShouldShowSystem());
    TimeSpan remaining;
    EXPECT_TRUE(race.TryGetCurrentCycleRemaining(remaining));
    EXPECT_NEAR(remaining.TotalSeconds(), 3600, 1);
    // At 03:00 the window has been closed for an hour, so there is no time left to report.
    Later(120);
    EXPECT_FALSE(race.ShouldShowSystem());
    EXPECT_FALSE(race.TryGetCurrentCycleRemaining(remaining));
}

TEST_F(SkyRaceManagerTest, TheFirstPopupIsMarkedOnceAndTheCountAddsOneWhateverItIsGiven) {
    SkyRaceManager& race = Launch();
    race.MarkPopupSeen();
    race.MarkPopupSeen();
    EXPECT_TRUE(race.HasSeenPopup());
    EXPECT_TRUE(*SkyRaceManager::IsAwaitingStageStartPopupSeen);
    EXPECT_EQ(SkyRaceManager::LevelPlayedForThisSession(), 1);
    SkyRaceManager::SetLevelPlayedForThisSession(40);
    // The given 40 is not stored: the count goes from 1 to 2.
    EXPECT_EQ(SkyRaceManager::LevelPlayedForThisSession(), 2);
    EXPECT_TRUE(Stored().hasSeenPopup);
}

TEST_F(SkyRaceManagerTest, TheBadgeInALevelBobsUpAndComesBackDownAsSmoothly) {
    SkyRaceManager& race = Launch();
    StartStage(race);
    const Ref<SkyRaceGamePlayView> badge = SkyRaceGamePlayView::Build(kit::LayerRoot(kit::Layer::Hud), nullptr);
    Step();
    ASSERT_TRUE(badge->node.IsActive());
    const ui::RectTransform& icon = ui::RectOf(*badge->pulseTarget);
    // Taken before Open, so that the heights below are measured from where the icon rests.
    const float rest = icon.Anchored().y;
    badge->Open();
    // After the slide in and the first wait, the icon rises at an even pace, and comes down the same way rather
    // than dropping back at once.
    Wait(1 + badge->startDelay + badge->legDuration / 2);
    EXPECT_NEAR(icon.Anchored().y, rest + badge->upDistance / 2, 1);
    Wait(badge->legDuration / 2);
    EXPECT_NEAR(icon.Anchored().y, rest + badge->upDistance, 1);
    Wait(badge->legDuration / 2);
    EXPECT_NEAR(icon.Anchored().y, rest + badge->upDistance / 2, 1);
    Wait(badge->legDuration / 2);
    EXPECT_NEAR(icon.Anchored().y, rest, 0.5f);
}

TEST_F(SkyRaceManagerTest, AStageRunWhileTheClockIsTurnedFarBackLeavesItsDayAsItStoodWhenTheClockIsPutRight) {
    config.goodToStart = std::vector<std::optional<ShopGood>>{ShopGood{GoodType::Coin1, 300, 0},
                                                              ShopGood{GoodType::Coin1, 0, 0}, std::nullopt};
    Later(12 * 60);
    SkyRaceManager& race = Launch();
    race.StartRun();
    race.ConfirmStartCurrentStage();
    race.ClaimPendingStartRewardNow();
    const int coins = Inventory::Coin.Value();
    // The first stage is running and its good is paid when the clock goes back eight days.
    Later(-8 * 24 * 60);
    race.RefreshNowFromUI();
    // The failure, and the wait for its cooldown, fall in the earlier day and must not be written
    // over the record of the 10th.
    LevelFailed.Run(LevelEnd());
    Later(31);
    race.RefreshNowFromUI();
    SkyRaceManager& back = Relaunch(1);
    // The clock is back on the 10th, about half an hour after noon, so the day that counts is the
    // one already played.
    Later(8 * 24 * 60);
    back.RefreshNowFromUI();
    SkyRaceManager& putRight = Relaunch(1);
    putRight.StartRun();
    EXPECT_FALSE(putRight.WillRunGrantStartReward()) << "the day's start good was paid before the clock went back";
    putRight.ConfirmStartCurrentStage();
    putRight.ClaimPendingStartRewardNow();
    EXPECT_EQ(Inventory::Coin.Value(), coins);
}

TEST_F(SkyRaceManagerTest, ARunThatTheClockIsTurnedFarBackUnderEndsInItsOwnDayAndTheDayBeginsOnce) {
    SkyRaceManager& race = Launch();
    int days = 0;
    SkyRaceManager::OnDayStarted.Subscribe(engine::AppOwner(), [&days] { ++days; });
    StartStage(race);
    Later(-8 * 24 * 60);
    // No refresh is called: the manager has to notice the turned clock in its own frames.
    Wait(5);
    EXPECT_EQ(days, 1);
    EXPECT_FALSE(race.IsRunning());
    EXPECT_EQ(race.CurrentStageIndex(), -1);
    // With no run left, the failed level must not begin the day a second time.
    LevelFailed.Run(LevelEnd());
    Wait(5);
    EXPECT_EQ(days, 1);
}

TEST_F(SkyRaceManagerTest, ARunThatTheClockCarriesAYearAheadEndsInItsOwnDayWhoseStartGoodsArePaidOnce) {
    // Empty pools leave the start goods as the one source of coins, so 300 and 400 make exactly
    // 700.
    config.stageRewards = std::vector<int>{0, 0, 0};
    config.goodToStart = std::vector<std::optional<ShopGood>>{ShopGood{GoodType::Coin1, 300, 0},
                                                              ShopGood{GoodType::Coin1, 400, 0}, std::nullopt};
    Later(12 * 60);
    const int coins = Inventory::Coin.Value();
    SkyRaceManager& race = Launch();
    StartStage(race);
    race.ClaimPendingStartRewardNow();
    Win(race, 4);
    race.ConfirmStartCurrentStage();
    race.ClaimPendingStartRewardNow();
    // Two of the second stage's five steps, so that the stage is unfinished when the clock jumps.
    Win(race, 2);
    ASSERT_TRUE(race.IsRunning());
    ASSERT_EQ(Inventory::Coin.Value(), coins + 700);

    SkyRaceManager& yearAhead = Relaunch(365 * 24 * 60);
    EXPECT_FALSE(yearAhead.IsRunning());
    EXPECT_EQ(Stored().anchorDay, 20270310);
    // The day a year ahead has a list of its own, in which no start good has been paid.
    EXPECT_EQ(Stored().rewardedStartRewardStageIds.value(), std::vector<int>());

    SkyRaceManager& putRight = Relaunch(-365 * 24 * 60 + 10);
    EXPECT_EQ(Stored().anchorDay, 20260310);
    // The list comes back with its day, and it is what keeps the two goods from being paid again.
    EXPECT_EQ(Stored().rewardedStartRewardStageIds.value(), (std::vector<int>{0, 1}));
    EXPECT_EQ(putRight.CurrentStageIndex(), 1) << "the run ended in its own day, which awaits the stage it lost";
    StartStage(putRight);
    putRight.ClaimPendingStartRewardNow();
    Win(putRight, 4);
    putRight.ConfirmStartCurrentStage();
    putRight.ClaimPendingStartRewardNow();
    EXPECT_EQ(Inventory::Coin.Value(), coins + 700) << "each start good of the day is paid once";
}

TEST_F(SkyRaceManagerTest, ARaceStartedEightDaysBackAndCarriedIntoTheRealDayLeavesItLocked) {
    config.lockAfterFullSuccess = true;
    config.goodToStart = std::vector<std::optional<ShopGood>>{ShopGood{GoodType::Coin1, 300, 0},
                                                              ShopGood{GoodType::Coin1, 400, 0}, std::nullopt};
    Later(12 * 60);
    // Written straight into the save, this is a day already won: locked, with the goods of its
    // three stages paid.
    SkyRacePlayerData won = SkyRacePlayerData::Default();
    won.hasSeenPopup = true;
    won.anchorDay = 20260310;
    won.lockedToday = true;
    won.rewardedStartRewardStageIds = std::vector<int>{0, 1, 2};
    PlayerData::SkyRacePlayerDataJson.Set(engine::ToJson(won));
    EXPECT_TRUE(Launch().IsLockedAfterFullSuccess());

    // Turned back eight days, a race is started there and the clock put right, twice over.
    for (int turn = 0; turn < 2; ++turn) {
        SCOPED_TRACE(turn);
        // The earlier day has its own record, so the lock of the 10th does not reach it, not even
        // on the second turn.
        SkyRaceManager& back = Relaunch(-8 * 24 * 60);
        EXPECT_FALSE(back.IsLockedAfterFullSuccess());
        StartStage(back);
        back.ClaimPendingStartRewardNow();
        Win(back, 1);
        ASSERT_TRUE(back.IsRunning());
        // Counted after the good claimed in the earlier day, so the check below covers the real
        // day alone.
        const int coins = Inventory::Coin.Value();
        // The run from the earlier day is still going when the clock returns, and it must not take
        // the place of the locked record.
        SkyRaceManager& putRight = Relaunch(8 * 24 * 60 + 5);
        EXPECT_TRUE(putRight.IsLockedAfterFullSuccess()) << "the real day stays won and locked";
        EXPECT_FALSE(putRight.IsRunning());
        EXPECT_EQ(Stored().anchorDay, 20260310);
        EXPECT_EQ(Stored().rewardedStartRewardStageIds.value(), (std::vector<int>{0, 1, 2}));
        // On the locked day these three calls neither start a run nor pay a good.
        putRight.StartRun();
        putRight.ConfirmStartCurrentStage();
        putRight.ClaimPendingStartRewardNow();
        EXPECT_FALSE(putRight.IsRunning());
        EXPECT_EQ(Inventory::Coin.Value(), coins);
    }
}

}  // namespace
}  // namespace vintral
