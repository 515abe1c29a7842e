/*
 * Checks the daily bonus from the opening of a window to the paid reward. The server's time gives
 * a window key, and a window later than that of the stored last claim offers a board. A claim
 * picks and shuffles the nine rewards from a seed and saves the pick as pending; the grant pays it
 * and clears the mark. Launch and Relaunch run this across app starts, with the player save
 * carrying the last claim and the pending pick. A test changes config before launching, since
 * Launch hands it to the manager.
 */
#include <algorithm>

#include <fmt/format.h>

#include "engine/core/Calendar.h"
#include "engine/core/Paths.h"
#include "game/economy/currencies/Inventory.h"
#include "game/events/ServerClockTest.h"
#include "game/events/dailybonus/DailyBonusManager.h"
#include "game/foundation/config/RemoteManager.h"
#include "game/foundation/save/PlayerData.h"
#include "game/foundation/time/ServerTimeProvider.h"
#include "services/publisher/RemoteConfig.h"

namespace vintral {
namespace {

namespace Calendar = engine::Calendar;
using engine::DateTime;
using Entry = DailyBonusRemoteConfig::RewardEntry;

/// The bonus from level 50 with a pool of nine coin rewards of 100 to 900 and equal weights, the server's clock
/// pinned to 10 March 2026 at 08:05 UTC.
class DailyBonusManagerTest : public ServerClockTest {
protected:
    DailyBonusManagerTest() {
        config.enabled = true;
        config.unlockLevel = 50;
        config.claimAfterHourUtc = 5;
        config.rewardPool = std::vector<std::optional<Entry>>();
        // Goods of type 0 are paid as coins and the last value is the weight. Nine weights of 10
        // make the entries equally likely, and the distinct amounts tell them apart.
        for (int i = 1; i <= 9; ++i) config.rewardPool->push_back(Entry{0, 100 * i, 0, 10});
        Calendar::PinServer(DateTime::Utc(2026, 3, 10, 8, 5).Ticks());
        PlayerData::Level.Set(60);
    }

    /// The app started with the time service answering, or not at all.
    DailyBonusManager& Launch(bool withServerTime = true) {
        StartServices(withServerTime);
        // Overwrites the record before the manager is created, so that it starts with the test's
        // config.
        RemoteManager::Instance()->Record<DailyBonusRemoteConfig>() = config;
        Node::Create("DailyBonusManager").Add<DailyBonusManager>();
        Step();
        return *DailyBonusManager::Instance();
    }
    /// Ended and started again, `hours` later on both clocks.
    DailyBonusManager& Relaunch(double hours, bool withServerTime = true) {
        Step();
        Restart();
        // Records of the earlier run go, so that a search of the journal sees the new run only.
        journal.clear();
        Calendar::Advance(static_cast<int64_t>(hours * 3600 * Calendar::TicksPerSecond));
        return Launch(withServerTime);
    }
    static DailyBonusPlayerData Stored() {
        return engine::FromJson<DailyBonusPlayerData>(PlayerData::DailyBonusPlayerDataJson.Get()).value();
    }

    DailyBonusRemoteConfig config;
};

TEST_F(DailyBonusManagerTest, WindowsOpenAtTheHourAndTheSeedIsTheClaimsMinute) {
    // A window runs from the claim hour to the same hour of the next day: at 04:59 the key is
    // still that of 2 March, at 05:00 that of 3 March.
    EXPECT_EQ(DailyBonusManager::GetWindowKey(DateTime::Utc(2026, 3, 3, 4, 59), 5), 20260302);
    EXPECT_EQ(DailyBonusManager::GetWindowKey(DateTime::Utc(2026, 3, 3, 5, 0), 5), 20260303);
    // An hour of 30 is kept within a day: taking all 30 hours from 02:00 on 1 March would give 27
    // February, not 28.
    EXPECT_EQ(DailyBonusManager::GetWindowKey(DateTime::Utc(2026, 3, 1, 2, 0), 30), 20260228);
    EXPECT_EQ(DailyBonusManager::GetWindowKey(DateTime::Utc(2026, 3, 1, 0, 0), -3), 20260301);
    EXPECT_EQ(DailyBonusManager::SeedOf(DateTime::Utc(2026, 12, 18, 8, 5)), 748717893);
}

TEST_F(DailyBonusManagerTest, TheFirstLookStampsTheTimeAndTheNextWindowOffersTheBoardOnce) {
    DailyBonusManager& first = Launch();
    EXPECT_TRUE(first.IsInitialized());
    EXPECT_FALSE(first.HasPendingBoard());
    EXPECT_NEAR((DateTime(Stored().lastClaimUtcTicks) - DateTime::Utc(2026, 3, 10, 8, 5)).TotalSeconds(), 0, 1);

    // Later the same window: nothing.
    EXPECT_FALSE(Relaunch(20).HasPendingBoard());
    // 05:00 of the next day opens a window.
    DailyBonusManager& next = Relaunch(1);
    // 20 hours after 08:05 it was 04:05, still the first window; one more hour makes it 05:05.
    ASSERT_TRUE(next.HasPendingBoard());
    // Boxes are numbered 0 to 8, so 9 and -1 are refused and leave the board open for the valid
    // pick.
    EXPECT_FALSE(next.ClaimSelectedIndex(9));
    EXPECT_FALSE(next.ClaimSelectedIndex(-1));
    ASSERT_TRUE(next.ClaimSelectedIndex(4));
    EXPECT_FALSE(next.ClaimSelectedIndex(4));
    EXPECT_EQ(next.RevealedSelectedIndex(), 4);

    // The board holds each entry once, the picked one under the tapped box, which the save holds as pending.
    const DailyBonusPlayerData saved = Stored();
    ASSERT_TRUE(saved.hasPendingGrant);
    const std::vector<DailyBonusReward> board(next.RevealedBoardRewards().begin(), next.RevealedBoardRewards().end());
    ASSERT_EQ(board.size(), 9u);
    EXPECT_EQ(board[4].amount, saved.pendingAmount);
    std::vector<int> amounts;
    for (const DailyBonusReward& reward : board) amounts.push_back(reward.amount);
    std::ranges::sort(amounts);
    EXPECT_EQ(amounts, (std::vector<int>{100, 200, 300, 400, 500, 600, 700, 800, 900}));

    const int coins = Inventory::Coin.Value();
    ASSERT_TRUE(next.GrantRevealedRewardNow());
    EXPECT_EQ(Inventory::Coin.Value(), coins + saved.pendingAmount);
    EXPECT_FALSE(Stored().hasPendingGrant);
    EXPECT_FALSE(next.HasRevealedBoard());
    EXPECT_FALSE(next.GrantRevealedRewardNow());
    EXPECT_NE(journal.find("daily_bonus_claimed"), std::string::npos);
    EXPECT_NE(journal.find(fmt::format(R"("amount":{})", saved.pendingAmount)), std::string::npos) << journal;
    // Two hours on it is 07:05, in the window whose board was just claimed.
    EXPECT_FALSE(Relaunch(2).HasPendingBoard());
}

TEST_F(DailyBonusManagerTest, TheSameMinuteAndBoxGiveTheSameBoardAnywhere) {
    DailyBonusManager& bonus = Launch();
    // A last claim nine days back makes the window of 10 March a new one, and the re-evaluation
    // picks up the changed time.
    bonus.SetLastClaimUtcTicks(DateTime::Utc(2026, 3, 1).Ticks());
    bonus.ForceReEvaluateForDebug();
    ASSERT_TRUE(bonus.ClaimSelectedIndex(2));
    const std::vector<DailyBonusReward> board(bonus.RevealedBoardRewards().begin(), bonus.RevealedBoardRewards().end());

    // The same draws, worked out by hand from the minute's seed: the pick first, then the shuffle of the rest.
    engine::SubtractiveRandom rng(DailyBonusManager::SeedOf(DateTime::Utc(2026, 3, 10, 8, 5)));
    const std::vector<Entry> pool = config.Pool();
    int picked = -1;
    // One generator serves both steps, so shuffling before the pick would give another board.
    ASSERT_TRUE(DailyBonusManager::TryPickWeightedIndex(pool, rng, picked));
    std::vector<Entry> others;
    for (int i = 0; i < 9; ++i) {
        if (i != picked) others.push_back(pool[i]);
    }
    DailyBonusManager::Shuffle(others, rng);
    // The pick goes into the tapped box 2, and the shuffled eight fill the other places in order.
    others.insert(others.begin() + 2, pool[picked]);
    for (int i = 0; i < 9; ++i) EXPECT_EQ(board[i], DailyBonusReward::From(others[i])) << i;
}

TEST_F(DailyBonusManagerTest, AWeightedPickTakesTheFirstRunningTotalThatReachesTheDraw) {
    struct FixedDraw {
        double value;
    };
    // With weights 1, 0 and 3 out of 4, a draw of a quarter lands on the first total exactly.
    const std::vector<Entry> pool{{0, 1, 0, 1}, {0, 1, 0, 0}, {0, 1, 0, 3}};
    // The running totals are 1, 1 and 4. The second entry adds nothing to the total before it and
    // is not hit; the first gets a quarter, about 1000 of the 4000 draws.
    int hits[3] = {};
    engine::SubtractiveRandom rng(7);
    for (int i = 0; i < 4000; ++i) {
        int picked = -1;
        ASSERT_TRUE(DailyBonusManager::TryPickWeightedIndex(pool, rng, picked));
        ++hits[picked];
    }
    EXPECT_EQ(hits[1], 0);
    EXPECT_NEAR(hits[0] / 4000.0, 0.25, 0.03);
    int none = 0;
    EXPECT_FALSE(DailyBonusManager::TryPickWeightedIndex(std::vector<Entry>{{0, 1, 0, 0}}, rng, none));
    // With no weight to draw from, the pick fails and the index passed in as 0 is set to -1.
    EXPECT_EQ(none, -1);
}

TEST_F(DailyBonusManagerTest, APoolOfOtherThanNineUsableEntriesOffersNoBoard) {
    const auto withPool = [this](auto change) {
        DailyBonusRemoteConfig changed = config;
        change(*changed.rewardPool);
        return changed;
    };
    // Eight entries, ten entries, one with no amount and one with no chance. Each spoils a copy of
    // the fixture's config, as the array is built before the loop overwrites it.
    const DailyBonusRemoteConfig cases[] = {
        withPool([](auto& pool) { pool.pop_back(); }),
        withPool([](auto& pool) {
            pool.push_back(Entry{0, 5, 0, 1});
        }),
        withPool([](auto& pool) { pool[3]->amount = 0; }),
        withPool([](auto& pool) { pool[3]->chancePercent = 0; }),
    };
    for (const DailyBonusRemoteConfig& spoiled : cases) {
        config = spoiled;
        DailyBonusManager& bonus = Relaunch(0);
        bonus.SetLastClaimUtcTicks(DateTime::Utc(2026, 3, 1).Ticks());
        bonus.ForceReEvaluateForDebug();
        EXPECT_FALSE(bonus.IsPoolUsable());
        EXPECT_FALSE(bonus.HasPendingBoard());
    }
}

TEST_F(DailyBonusManagerTest, WithoutTheTimeServiceOrWithItsClockSetBackNothingIsOffered) {
    // The level and the last claim would allow a board; the lack of server time alone turns the
    // bonus off.
    DailyBonusManager& bonus = Launch(false);
    bonus.SetLastClaimUtcTicks(DateTime::Utc(2026, 3, 1).Ticks());
    bonus.ForceReEvaluateForDebug();
    EXPECT_FALSE(bonus.IsUnlockedAndEnabled());
    EXPECT_FALSE(bonus.HasPendingBoard());

    DailyBonusManager& rolledBack = Relaunch(0);
    // Two days ahead of the pinned 10 March, so the clock seems to have gone back since the claim.
    rolledBack.SetLastClaimUtcTicks(DateTime::Utc(2026, 3, 12).Ticks());
    rolledBack.ForceReEvaluateForDebug();
    EXPECT_FALSE(rolledBack.HasPendingBoard());
    EXPECT_TRUE(WasLogged("Clock rollback detected"));
}

TEST_F(DailyBonusManagerTest, APickLeftUnpaidIsPaidAtTheNextLaunchWithoutAnEvent) {
    const int coins = Inventory::Coin.Value();
    // The save looks like that of an app ended between the claim and the grant. Good type 0 with
    // amount 250 is paid as 250 coins during the launch, and the mark is cleared so that it is
    // paid once.
    PlayerData::DailyBonusPlayerDataJson.Set(
        R"({"lastClaimUtcTicks": 1, "hasPendingGrant": true, "pendingGoodType": 0, "pendingAmount": 250})");
    Launch();
    EXPECT_EQ(Inventory::Coin.Value(), coins + 250);
    EXPECT_FALSE(Stored().hasPendingGrant);
    EXPECT_EQ(journal.find("daily_bonus_claimed"), std::string::npos);

    // An unknown type with no coin equivalent is dropped, after the warning.
    PlayerData::DailyBonusPlayerDataJson.Set(R"({"hasPendingGrant": true, "pendingGoodType": 99, "pendingAmount": 5})");
    Relaunch(0);
    EXPECT_EQ(Inventory::Coin.Value(), coins + 250);
    // Cleared although nothing was paid, so the dropped pick does not come up again at the next
    // launch.
    EXPECT_FALSE(Stored().hasPendingGrant);
    EXPECT_TRUE(WasLogged("Unknown good type 99"));
}

TEST_F(DailyBonusManagerTest, TheShippedRecordIsReadStrictlyAndOffersNineUsableBoxesFromFifty) {
    auto& remote = OlvendSDK::RemoteConfig::GetInstance().variables;
    remote = OlvendSDK::RemoteConfig::ReadFile(engine::Paths::Asset("config/remote"));
    const DailyBonusRemoteConfig shipped = RemoteManager::ReadRecord<DailyBonusRemoteConfig>();
    EXPECT_TRUE(shipped.enabled);
    EXPECT_EQ(shipped.unlockLevel, 50);
    const std::vector<Entry> pool = shipped.Pool();
    ASSERT_EQ(pool.size(), 9u);
    for (const Entry& entry : pool) {
        EXPECT_GE(entry.amount, 1);
        EXPECT_GT(entry.chancePercent, 0);
        GoodType mapped{};
        EXPECT_TRUE(DailyBonusUtilities::TryMapGoodType(entry.goodType, mapped)) << entry.goodType;
    }
    config = shipped;
    EXPECT_TRUE(Launch().IsPoolUsable());

    // One member of the wrong type leaves the record off.
    remote["daily_bonus_remote_config"] = R"({"enabled": true, "unlockLevel": 50, "claimAfterHourUtc": [0]})";
    // The text says enabled, but the array given for the hour makes the whole record read as
    // disabled.
    EXPECT_FALSE(RemoteManager::ReadRecord<DailyBonusRemoteConfig>().enabled);
}

}  // namespace
}  // namespace vintral
