/*
 * Drives the watch party through its weekly window on pinned clocks and checks what it pays,
 * stores and forces on screen. Launch writes the test's config into the remote records before the
 * manager starts, and Relaunch restarts the app with the clocks moved, so what carries over does
 * so through the JSON record in PlayerData. Steps are completed with the debug call instead of
 * real adverts. The last test reads the shipped config instead of the fixture's own.
 */
#include "engine/core/Calendar.h"
#include "engine/core/Paths.h"
#include "game/economy/currencies/Inventory.h"
#include "game/events/watchparty/WatchPartyManager.h"
#include "game/foundation/config/ForceShowWithTimeIntervalRemoteConfig.h"
#include "game/foundation/config/RemoteManager.h"
#include "game/foundation/save/PlayerData.h"
#include "game/profile/PlayerInGameStatsManager.h"
#include "services/publisher/RemoteConfig.h"
#include "support/AppTest.h"

namespace vintral {
namespace {

namespace Calendar = engine::Calendar;
using engine::DateTime;
using Reason = WatchPartyManager::ForcePopupReason;
using Occurrence = WatchPartyRemoteConfig::Occurrence;

WatchPartyStep StepOf(int count, int coins) {
    return WatchPartyStep{count, std::vector<std::optional<ShopGood>>{ShopGood{GoodType::Coin1, coins, 0}}};
}

/// The party from level 18, a window from Tuesday 00:00 UTC for two days, steps listed as 5, 1 and 3 adverts of 50,
/// 10 and 30 coins; the clocks at Tuesday 10 March 2026, 08:00.
class WatchPartyManagerTest : public AppTest {
protected:
    WatchPartyManagerTest() {
        config.enabled = true;
        config.occurrences = std::vector<std::optional<Occurrence>>{Occurrence{2, 0, 172800, 0}};
        // The steps are out of order with an empty entry between them; GetOrderedSteps() must sort
        // them and drop the gap, giving three steps for 1, 3 and 5 adverts.
        config.steps =
            std::vector<std::optional<WatchPartyStep>>{StepOf(5, 50), std::nullopt, StepOf(1, 10), StepOf(3, 30)};
        Calendar::PinDevice(DateTime::Utc(2026, 3, 10, 8, 0).Ticks());
        Calendar::PinServer(DateTime::Utc(2026, 3, 10, 8, 0).Ticks());
        PlayerData::Level.Set(30);
    }

    WatchPartyManager& Launch() {
        // The forced popup is read through static calls, not through the instance, so one left by
        // an earlier launch is consumed before the new manager decides on its own.
        WatchPartyManager::ConsumeAutoPopupForNextLanding();
        Node::Create("RemoteManager").Add<RemoteManager>();
        RemoteManager::Instance()->Record<WatchPartyRemoteConfig>() = config;
        RemoteManager::Instance()->Record<ForceShowWithTimeIntervalRemoteConfig>() = interval;
        Node::Create("WatchPartyManager").Add<WatchPartyManager>();
        Step();
        return *WatchPartyManager::Instance();
    }
    // The first Step lets the store commit what the test has just changed; without it the restart
    // could lose that. The clocks move while no manager is running, so the new one meets the jump
    // at its start. Use the returned reference afterwards, as the earlier one belongs to the app
    // before the restart. Negative seconds move the clocks back.
    WatchPartyManager& Relaunch(int64_t seconds) {
        Step();
        Restart();
        Calendar::Advance(seconds * Calendar::TicksPerSecond);
        return Launch();
    }
    // Reads the record as PlayerData holds it now, which may be ahead of the last commit; straight
    // after Restart() it shows what was committed. A record must exist, since the result is
    // unwrapped unchecked.
    static WatchPartyPlayerData Stored() {
        return engine::FromJson<WatchPartyPlayerData>(PlayerData::WatchPartyPlayerDataJson.Get()).value();
    }

    WatchPartyRemoteConfig config;
    ForceShowWithTimeIntervalRemoteConfig interval{.enabled = true, .timeIntervalInSeconds = 3600};
};

TEST_F(WatchPartyManagerTest, TheLadderIsPaidStepByStepInOrderAndEndsTheWindowsAdverts) {
    WatchPartyManager& party = Launch();
    ASSERT_TRUE(party.IsInitialized());
    EXPECT_EQ(party.CurrentState(), CycleState::Active);
    EXPECT_TRUE(party.ShouldShowSystem());
    EXPECT_EQ(WatchPartyManager::ForcePopupForNextLanding(), Reason::FirstUnlock);
    ASSERT_EQ(party.GetOrderedSteps().size(), 3u);
    EXPECT_EQ(party.GetOrderedSteps()[0].requiredAdWatchCount, 1);
    EXPECT_EQ(party.GetMaxRequiredWatchCount(), 5);

    std::vector<int> paid;
    WatchPartyManager::OnStepClaimed.Subscribe(
        AppOwner(), [&](const std::vector<ShopGood>& goods) { paid.push_back(goods[0].amount); });
    int completed = 0;
    WatchPartyManager::OnAllStagesCompleted.Subscribe(AppOwner(), [&] { ++completed; });
    const int coins = Inventory::Coin.Value();
    // Each call raises the advert count to the next unclaimed step's threshold and pays that step:
    // 0 to 1 pays 10, 1 to 3 pays 30 and 3 to 5 pays 50, 90 coins in all. Once every step is
    // claimed, a further call changes nothing.
    party.CompleteCurrentStepForDebug();
    EXPECT_EQ(party.TotalAdWatchCount(), 1);
    EXPECT_EQ(Inventory::Coin.Value(), coins + 10);
    party.CompleteCurrentStepForDebug();
    EXPECT_EQ(party.TotalAdWatchCount(), 3);
    EXPECT_TRUE(party.CanWatchAd());
    party.CompleteCurrentStepForDebug();
    EXPECT_EQ(paid, (std::vector<int>{10, 30, 50}));
    EXPECT_EQ(completed, 1);
    EXPECT_EQ(Inventory::Coin.Value(), coins + 90);
    EXPECT_EQ(Stored().claimedStepThresholds, (std::vector<int>{1, 3, 5}));
    EXPECT_TRUE(party.AreAllStagesCompleted());
    EXPECT_FALSE(party.CanWatchAd());
    EXPECT_FALSE(party.ShouldShowSystem());
    party.CompleteCurrentStepForDebug();
    EXPECT_EQ(party.TotalAdWatchCount(), 5);

    // A refused advert counts nothing.
    bool answered = true;
    // The flag starts as true, so reading false proves that the callback ran, and that it ran
    // before the request returned.
    party.RequestWatchAd([&](bool watched) { answered = watched; });
    EXPECT_FALSE(answered);
    EXPECT_EQ(party.TotalAdWatchCount(), 5);
}

TEST_F(WatchPartyManagerTest, ThePlayersFiguresCountTheAdvertsAndTheStepsGoods) {
    // The stats manager is added before the party launches, so it is there to count when the first
    // step is paid.
    Node::Create("stats").Add<PlayerInGameStatsManager>();
    WatchPartyManager& party = Launch();
    party.CompleteCurrentStepForDebug();
    party.CompleteCurrentStepForDebug();
    const PlayerInGameStats stats =
        engine::FromJson<PlayerInGameStats>(PlayerData::PlayerInGameStatsJson.Get()).value();
    EXPECT_EQ(stats.watchedAdsOnWp, 3);
    ASSERT_TRUE(stats.watchPartyEarnedRewards);
    ASSERT_EQ(stats.watchPartyEarnedRewards->size(), 2u);
    EXPECT_EQ((*stats.watchPartyEarnedRewards)[0][0].amount, 10);
    EXPECT_EQ((*stats.watchPartyEarnedRewards)[1][0].amount, 30);
}

TEST_F(WatchPartyManagerTest, EqualAndBelowOneCountsShareAClaim) {
    // A count of -2 is raised to 1, and claims are stored by count, so both steps of 3 share one
    // claim. The one listed first is paid: 1 + 30 = 31 coins, and the 99 never.
    config.steps = std::vector<std::optional<WatchPartyStep>>{StepOf(3, 30), StepOf(-2, 1), StepOf(3, 99)};
    WatchPartyManager& party = Launch();
    EXPECT_EQ(party.GetOrderedSteps()[0].requiredAdWatchCount, 1);
    const int coins = Inventory::Coin.Value();
    party.CompleteCurrentStepForDebug();
    party.CompleteCurrentStepForDebug();
    EXPECT_EQ(Inventory::Coin.Value(), coins + 31);
    EXPECT_EQ(Stored().claimedStepThresholds, (std::vector<int>{1, 3}));
}

TEST_F(WatchPartyManagerTest, ARelaunchKeepsTheWindowAndTheNextWindowStartsAfresh) {
    WatchPartyManager& party = Launch();
    party.CompleteCurrentStepForDebug();
    // This mark starts the 3600 second interval. A relaunch 59 minutes later falls short of it,
    // and 60 seconds more complete the hour.
    party.RecordPopUpSeen();

    // 59 minutes later in the same window: the count, the claims and the popup's mark stay, and nothing is forced.
    WatchPartyManager& same = Relaunch(59 * 60);
    EXPECT_EQ(same.TotalAdWatchCount(), 1);
    EXPECT_TRUE(same.IsStepClaimed(1));
    EXPECT_TRUE(same.HasSeenPopup());
    EXPECT_EQ(WatchPartyManager::ForcePopupForNextLanding(), Reason::None);
    // An hour after the popup it is shown again.
    Relaunch(60);
    EXPECT_EQ(WatchPartyManager::ForcePopupForNextLanding(), Reason::ForceShow);

    // Past the window's two days the party waits, and next week's window starts from nothing.
    WatchPartyManager& over = Relaunch(2 * 86400);
    EXPECT_EQ(over.CurrentState(), CycleState::Waiting);
    EXPECT_FALSE(over.ShouldShowSystem());
    // The clocks stood at about Thursday 12 March, 09:00, nine hours past the window's end. Five
    // days more make Tuesday 17 March, 09:00, inside the next window.
    WatchPartyManager& next = Relaunch(5 * 86400);
    EXPECT_EQ(next.CurrentState(), CycleState::Active);
    EXPECT_EQ(next.TotalAdWatchCount(), 0);
    EXPECT_FALSE(next.HasSeenPopup());
    EXPECT_EQ(WatchPartyManager::ForcePopupForNextLanding(), Reason::FirstUnlock);
}

// The store commits once per step: a window started afresh, the window left aside and the windows seen land in one
// commit, which a kill at the step's end finds whole.
TEST_F(WatchPartyManagerTest, AWindowStartedAfreshIsCommittedWithTheWindowLeftAside) {
    WatchPartyManager& party = Launch();
    party.CompleteCurrentStepForDebug();
    const int64_t real = Stored().lastSeenAnchorUtcTicks;

    // Three weeks back for one start, killed at the end of its first step.
    Relaunch(-21 * 86400);
    // Relaunch ends with a single step, and restarting here without another leaves only what that
    // step committed.
    Restart();
    const WatchPartyPlayerData killed = Stored();
    // Going back a whole number of weeks lands on the same weekday and hour, so the anchor differs
    // by exactly 21 days.
    EXPECT_EQ(killed.lastSeenAnchorUtcTicks, real - 21 * engine::TimeSpan::TicksPerDay);
    EXPECT_EQ(killed.totalAdWatchCount, 0);
    ASSERT_TRUE(killed.keptAside && killed.keptAside->size() == 1);
    const WatchPartyPlayerData left = engine::FromJson<WatchPartyPlayerData>(killed.keptAside->front()).value();
    EXPECT_EQ(left.lastSeenAnchorUtcTicks, real);
    EXPECT_EQ(left.claimedStepThresholds, (std::vector<int>{1}));
    ASSERT_TRUE(killed.windowsSeen);
    EXPECT_TRUE(killed.windowsSeen->Has(real));

    // The console's reset forgets every window, as a new player's.
    WatchPartyManager& reset = Launch();
    reset.ResetSystemForDebug();
    EXPECT_FALSE(Stored().keptAside);
    EXPECT_FALSE(Stored().windowsSeen);
}

// A window whose cooldown ends further off than the allowed days is snapped to at every launch, but it is the window
// seen already: its count and claims stay, and no step of it is paid twice.
TEST_F(WatchPartyManagerTest, AWindowLongerThanTheAllowedDaysKeepsItsLadderFromLaunchToLaunch) {
    // Six days of window and three of cooldown from Tuesday 10 March, 00:00, end on 19 March. At
    // 08:00 on the first day that is 8 days and 16 hours off, beyond the 7 days named in the log
    // line.
    config.occurrences = std::vector<std::optional<Occurrence>>{Occurrence{2, 0, 6 * 86400, 3 * 86400}};
    const int coins = Inventory::Coin.Value();
    Launch().CompleteCurrentStepForDebug();
    ASSERT_TRUE(WasLogged("[WatchPartyManager] SkewWindow: remaining>7d; snapped to current anchor."));

    WatchPartyManager& again = Relaunch(3600);
    EXPECT_EQ(again.CurrentState(), CycleState::Active);
    EXPECT_EQ(again.TotalAdWatchCount(), 1);
    EXPECT_TRUE(again.IsStepClaimed(1));
    again.CompleteCurrentStepForDebug();
    // The second call must go on to the step of 3 adverts and pay 30. Had the claim been lost, it
    // would pay the first step's 10 again and end at 20.
    EXPECT_EQ(Inventory::Coin.Value(), coins + 10 + 30) << "the first step paid again";
}

TEST_F(WatchPartyManagerTest, AWindowThatEndsWhileTheAppRunsLeavesThePartyWaiting) {
    // Only the device's clock is moved, to two seconds before the window ends; the server's stays
    // at 10 March. The four seconds waited cross midnight, so the expiry follows the device's
    // clock.
    Calendar::PinDevice(DateTime::Utc(2026, 3, 11, 23, 59, 58).Ticks());
    WatchPartyManager& party = Launch();
    ASSERT_EQ(party.CurrentState(), CycleState::Active);
    int expired = 0;
    WatchPartyManager::OnCycleExpired.Subscribe(AppOwner(), [&] { ++expired; });
    Wait(4);
    EXPECT_EQ(expired, 1);
    EXPECT_EQ(party.CurrentState(), CycleState::Waiting);
    EXPECT_FALSE(party.CanWatchAd());
    engine::TimeSpan remaining;
    EXPECT_FALSE(party.TryGetActiveRemaining(remaining));
}

TEST_F(WatchPartyManagerTest, BelowItsLevelOrOffThePartyLoadsNothing) {
    PlayerData::Level.Set(10);
    WatchPartyManager& locked = Launch();
    // Being locked still counts as initialized: the manager finishes its start without loading the
    // player's record, so callers must check the state or HasPlayerData() as well.
    EXPECT_TRUE(locked.IsInitialized());
    EXPECT_EQ(locked.CurrentState(), CycleState::Locked);
    EXPECT_FALSE(locked.HasPlayerData());
    EXPECT_EQ(WatchPartyManager::ForcePopupForNextLanding(), Reason::None);
}

TEST_F(WatchPartyManagerTest, TheShippedPartyIsOnFromEighteenWithDistinctSteps) {
    auto& remote = OlvendSDK::RemoteConfig::GetInstance().variables;
    remote = OlvendSDK::RemoteConfig::ReadFile(engine::Paths::Asset("config/remote"));
    WatchPartyRemoteConfig shipped = RemoteManager::ReadRecord<WatchPartyRemoteConfig>();
    shipped.Clamp();
    EXPECT_TRUE(shipped.enabled);
    EXPECT_EQ(shipped.unlockLevel, 18);
    EXPECT_FALSE(shipped.Schedule().occurrences.empty());
    const std::vector<WatchPartyStep> steps = shipped.Steps();
    ASSERT_GE(steps.size(), 3u);
    // The counts must rise strictly, because steps of equal count share a claim and the later
    // one's goods would not be paid.
    for (size_t i = 1; i < steps.size(); ++i) {
        EXPECT_LT(steps[i - 1].requiredAdWatchCount, steps[i].requiredAdWatchCount);
    }
    for (const WatchPartyStep& step : steps) EXPECT_FALSE(step.Goods().empty());

    // A member of the wrong type keeps its default, and the rest is read.
    remote["watch_party_remote_config"] =
        R"({"enabled": true, "unlockLevel": "x", "steps": [{"requiredAdWatchCount": 2}]})";
    const WatchPartyRemoteConfig tolerant = RemoteManager::ReadRecord<WatchPartyRemoteConfig>();
    EXPECT_TRUE(tolerant.enabled);
    EXPECT_EQ(tolerant.unlockLevel, 18);
    // The step lists no goods and is still kept, so Steps() does not filter on them.
    EXPECT_EQ(tolerant.Steps().size(), 1u);
}

}  // namespace
}  // namespace vintral
