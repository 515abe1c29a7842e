/*
 * Checks boosters that are free for a while and the double reward, from the seconds a period has
 * left to what a grant does to the save. Several tests grant time through Inventory or a manager,
 * move the clock, and then read state and events. Both managers also take a snapshot for the
 * current attempt, and the order of grant and snapshot decides the result, so calls within a test
 * can't be swapped freely.
 */
#include <climits>

#include "engine/core/Calendar.h"
#include "game/boosters/timed/DoubleRewardManager.h"
#include "game/boosters/timed/FreeBoosterManager.h"
#include "game/economy/currencies/Inventory.h"
#include "game/foundation/config/LaunchMode.h"
#include "game/foundation/save/PlayerData.h"
#include "support/AppTest.h"

namespace vintral {
namespace {

class TimedBoostersTest : public AppTest {
protected:
    // Both helpers dereference Instance(), so Free() can't be used in the level test below, where
    // there is no manager.
    static FreeBoosterManager& Free() { return *FreeBoosterManager::Instance(); }
    static DoubleRewardManager& Double() { return *DoubleRewardManager::Instance(); }

    // Jumps the clock in one go and then steps twice, so the managers see the time already gone
    // instead of watching it run.
    void Suspend(double seconds) {
        Time::Skip(seconds);
        Step(2);
    }
};

TEST_F(TimedBoostersTest, APeriodCountsWholeSecondsAndSurvivesWildValues) {
    const DateTime now = DateTime::Utc(2026, 3, 10);
    // Here 9.5 seconds are left, and the part of a second is dropped.
    EXPECT_EQ((TimedPeriod{now.Ticks(), 10}.RemainingSeconds(now.AddSeconds(0.5))), 9);
    EXPECT_EQ((TimedPeriod{now.Ticks(), 10}.RemainingSeconds(now.AddSeconds(11))), 0);
    EXPECT_EQ((TimedPeriod{INT64_MAX, 10}.RemainingSeconds(now)), 0);
    // None of the 100 seconds has run yet, so 600 more make 700. The same 600 on top of INT_MAX
    // stop at INT_MAX instead of wrapping.
    EXPECT_EQ((TimedPeriod{now.Ticks(), 100}.Extended(now, 600).durationSeconds), 700);
    EXPECT_EQ((TimedPeriod{now.Ticks(), INT_MAX}.Extended(now, 600).durationSeconds), INT_MAX);
}

TEST_F(TimedBoostersTest, TheFreeTimerTicksSlowlyUntilTheLastHour) {
    int ticks = 0;
    Free().StartFreeBooster(BoosterId::Shuffle, 3700, "test");
    Step(2);
    FreeBoosterManager::OnTick.Subscribe(AppOwner(), [&](int, TimeSpan) { ++ticks; });
    // After 95 seconds about 3605 are left, still over an hour, and three ticks mean roughly one
    // per half minute. The next 30 seconds take the timer below 3600, where it ticks about once a
    // second.
    Wait(95);
    EXPECT_EQ(ticks, 3);
    Wait(30);
    ticks = 0;
    Wait(10);
    EXPECT_NEAR(ticks, 10, 1);
}

TEST_F(TimedBoostersTest, ATryHasOneFreeUseWhenThePeriodRanAtItsStartOrWasBoughtInIt) {
    constexpr int Id = BoosterId::Scissors;
    // Taken before the grant, so the 600 seconds that follow give this attempt no free use by
    // themselves.
    Free().CaptureSnapshotForCurrentAttempt();
    Inventory::FreeScissors.Add(600, "test", true);
    EXPECT_EQ(Inventory::FreeScissors.Value(), 600);
    EXPECT_FALSE(Free().HasFreeUseAvailable(Id));

    // Naming the booster in a refresh opens its free use within the running attempt. Once that is
    // consumed, a second refresh doesn't bring it back, but a new capture does.
    Free().RefreshSnapshotForCurrentAttempt({Id, 7});
    EXPECT_TRUE(Free().HasFreeUseAvailable(Id));
    EXPECT_FALSE(Free().HasFreeUseAvailable(BoosterId::Shuffle));
    Free().ConsumeFreeUse(Id);
    Free().RefreshSnapshotForCurrentAttempt({Id});
    EXPECT_FALSE(Free().HasFreeUseAvailable(Id));

    Free().CaptureSnapshotForCurrentAttempt();
    EXPECT_TRUE(Free().HasFreeUseAvailable(Id));
}

TEST_F(TimedBoostersTest, PeriodsThatEndWhileTheGameIsClosedAreClearedSilently) {
    Free().StartFreeBooster(BoosterId::BobbinsUp, 60, "test");
    Double().StartDoubleReward(60, "test");
    Step();
    Restart();
    // Two minutes outlast both 60-second periods. The subscriptions below come before the managers
    // are first asked for after the restart.
    Calendar::Advance(TimeSpan::FromMinutes(2).Ticks());

    int ends = 0;
    FreeBoosterManager::OnExpired.Subscribe(AppOwner(), [&](int) { ++ends; });
    DoubleRewardManager::OnEnded.Subscribe(AppOwner(), [&] { ++ends; });
    EXPECT_FALSE(Free().IsActive(BoosterId::BobbinsUp));
    EXPECT_FALSE(Double().IsActive());
    Wait(2);
    EXPECT_EQ(ends, 0);
    EXPECT_EQ(PlayerData::FreeBoosterPlayerDataJson.Get(), FreeBoosterPlayerData::JsonDefault());
    EXPECT_EQ(PlayerData::DoubleRewardStartUtcTicks.Get(), 0);
}

TEST_F(TimedBoostersTest, OnlyTheSnapshotDecidesWhetherAWinIsDoubled) {
    int ends = 0;
    DoubleRewardManager::OnEnded.Subscribe(AppOwner(), [&] { ++ends; });
    Double().CaptureSnapshotForCurrentAttempt();
    Inventory::DoubleReward.Add(10, "test", true);
    EXPECT_FALSE(DoubleRewardManager::IsSnapshotActiveForCurrentAttempt());

    Double().CaptureSnapshotForCurrentAttempt();
    Step(2);
    // Eleven seconds outlast the ten granted: the reward ends once, yet the snapshot taken while
    // it ran still holds.
    Suspend(11);
    EXPECT_EQ(ends, 1);
    EXPECT_TRUE(DoubleRewardManager::IsSnapshotActiveForCurrentAttempt());
}

TEST_F(TimedBoostersTest, TheDoubleRewardShowsItsTwoLargestUnits) {
    // 11109 seconds are 3 h, 5 min and 9 s, and the 9 s are dropped. Hours don't roll over into
    // days, and a negative span reads as zero.
    const std::pair<int, const char*> cases[] = {
        {11109, "3h 05m"}, {93600, "26h 00m"}, {309, "5m 09s"}, {42, "42s"}, {-3, "0s"}};
    for (const auto& [seconds, text] : cases) {
        EXPECT_EQ(DoubleRewardManager::FormatRemaining(TimeSpan::FromSeconds(seconds)), text);
    }
}

TEST_F(TimedBoostersTest, ALevelTestHasNoFreeBoosters) {
    LaunchMode::levelTestFile = "level.json";
    Inventory::FreeShuffle.Add(600, "test", true);
    EXPECT_FALSE(FreeBoosterManager::Instance());
    EXPECT_EQ(Inventory::FreeShuffle.Value(), 0);
}

using BoosterCurrencyTest = AppTest;

TEST_F(BoosterCurrencyTest, WithNoBarAGrantAddsToTheSavedOrTheStartingCount) {
    // Shuffle has a saved 0, so 2 more make 2. The test saves nothing for Scissors, so its 2 go on
    // top of a starting count of 3 and give 5.
    PlayerData::ShuffleBoosterUses.Set(0);
    Inventory::Shuffle.Add(2, "shop", true);
    Inventory::Scissors.Add(2, "shop", true);
    EXPECT_EQ(PlayerData::ShuffleBoosterUses.Get(), 2);
    EXPECT_EQ(PlayerData::ScissorsBoosterUses.Get(), 5);
    EXPECT_TRUE(WasLogged("Transaction: Scissors, 1, 2, 5, shop"));
}

}  // namespace
}  // namespace vintral
