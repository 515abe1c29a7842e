#include <limits>

#include "engine/core/Calendar.h"
#include "engine/core/Paths.h"
#include "game/economy/currencies/Inventory.h"
#include "game/events/ServerClockTest.h"
#include "game/events/welcomeback/WelcomeBackManager.h"
#include "game/foundation/config/RemoteManager.h"
#include "game/foundation/save/PlayerData.h"
#include "game/foundation/time/ServerTimeProvider.h"
#include "services/publisher/RemoteConfig.h"

namespace vintral {
namespace {

namespace Calendar = engine::Calendar;
using engine::DateTime;
using Tier = WelcomeBackRemoteConfig::Tier;
using Entry = WelcomeBackRemoteConfig::RewardEntry;

constexpr int Day = 86400;

Tier TierOf(int minSeconds, std::vector<std::optional<Entry>> rewards) {
    return Tier{minSeconds, std::move(rewards)};
}

/// The gift from level 50, with tiers of 100 coins after two days and 300 coins and a shuffle after five, listed out of
/// order; the server's clock pinned to 10 March 2026 at 08:00 UTC.
class WelcomeBackManagerTest : public ServerClockTest {
protected:
    WelcomeBackManagerTest() {
        config.enabled = true;
        config.unlockLevel = 50;
        config.tiers = std::vector<std::optional<Tier>>{TierOf(5 * Day, {Entry{0, 300, 0}, Entry{9, 1, 0}}),
                                                        std::nullopt, TierOf(2 * Day, {Entry{0, 100, 0}})};
        Calendar::PinServer(DateTime::Utc(2026, 3, 10, 8, 0).Ticks());
        PlayerData::Level.Set(60);
    }

    WelcomeBackManager& Launch(bool withServerTime = true) {
        StartServices(withServerTime);
        RemoteManager::Instance()->Record<WelcomeBackRemoteConfig>() = config;
        Node::Create("WelcomeBackManager").Add<WelcomeBackManager>();
        Step();
        return *WelcomeBackManager::Instance();
    }
    /// Quit (or killed) and started again `seconds` later on both clocks.
    WelcomeBackManager& Relaunch(int64_t seconds, bool withServerTime = true, bool quit = true) {
        Step();
        if (quit) app->Quit();
        Restart();
        journal.clear();
        Calendar::Advance(seconds * Calendar::TicksPerSecond);
        return Launch(withServerTime);
    }
    static WelcomeBackPlayerData Stored() {
        return engine::FromJson<WelcomeBackPlayerData>(PlayerData::WelcomeBackPlayerDataJson.Get()).value();
    }

    WelcomeBackRemoteConfig config;
};

TEST_F(WelcomeBackManagerTest, AnAbsenceEarnsItsTierOnceAndAShortOneNothing) {
    WelcomeBackManager& first = Launch();
    EXPECT_TRUE(first.IsInitialized());
    EXPECT_FALSE(first.HasPendingRewards());
    EXPECT_EQ(Stored().sessionCounter, 1);
    EXPECT_EQ(Stored().lastServerSyncedSessionCounter, 1);
    EXPECT_GT(Stored().lastLoginUtcTicks, 0);

    // A second short of two days is nothing, and moves the last login on.
    EXPECT_FALSE(Relaunch(2 * Day - 1).HasPendingRewards());
    // Exactly two days is the first tier.
    WelcomeBackManager& back = Relaunch(2 * Day);
    ASSERT_TRUE(back.HasPendingRewards());
    EXPECT_EQ(std::vector(back.PendingRewards().begin(), back.PendingRewards().end()),
              (std::vector<WelcomeBackReward>{{0, 100, 0}}));
    const int coins = Inventory::Coin.Value();
    ASSERT_TRUE(back.ClaimPendingRewardsNow());
    EXPECT_EQ(Inventory::Coin.Value(), coins + 100);
    EXPECT_FALSE(back.HasPendingRewards());
    EXPECT_FALSE(back.ClaimPendingRewardsNow());
    EXPECT_EQ(Inventory::Coin.Value(), coins + 100);
    EXPECT_NE(journal.find("welcome_back_claimed"), std::string::npos);
    EXPECT_NE(journal.find(R"("tier_id":0)"), std::string::npos) << journal;
    EXPECT_FALSE(Relaunch(3600).HasPendingRewards());
}

TEST_F(WelcomeBackManagerTest, AnUnclaimedGiftWaitsAndGrowsWithTheAbsence) {
    Launch();
    WelcomeBackManager& back = Relaunch(3 * Day);
    ASSERT_TRUE(back.HasPendingRewards());
    const int64_t login = Stored().lastLoginUtcTicks;
    // Neither a pause nor the quit moves the last login while the gift waits.
    app->SetPaused(true);
    app->SetPaused(false);
    EXPECT_EQ(Stored().lastLoginUtcTicks, login);

    WelcomeBackManager& later = Relaunch(3 * Day);
    ASSERT_TRUE(later.HasPendingRewards());
    EXPECT_EQ(later.PendingRewards().size(), 2u);
    EXPECT_EQ(later.PendingRewards()[1], (WelcomeBackReward{9, 1, 0}));
    const int coins = Inventory::Coin.Value();
    ASSERT_TRUE(later.ClaimPendingRewardsNow());
    EXPECT_EQ(Inventory::Coin.Value(), coins + 300);
    EXPECT_NE(journal.find(R"("tier_id":1)"), std::string::npos) << journal;
}

TEST_F(WelcomeBackManagerTest, WithoutTheServersTimeThereIsNoGift) {
    Launch();
    // A start without the time service gives nothing, and its run writes no login.
    EXPECT_FALSE(Relaunch(3 * Day, false).HasPendingRewards());
    EXPECT_EQ(Stored().sessionCounter, 2);
    // The next start cannot trust a login from two runs ago: it starts counting anew.
    const int64_t before = Stored().lastLoginUtcTicks;
    EXPECT_FALSE(Relaunch(3 * Day).HasPendingRewards());
    EXPECT_GT(Stored().lastLoginUtcTicks, before);
    EXPECT_EQ(Stored().lastServerSyncedSessionCounter, 3);
}

TEST_F(WelcomeBackManagerTest, TiersAreSortedAndAnAbsenceIsCountedInSixtyFourBits) {
    config.tiers = std::vector<std::optional<Tier>>{TierOf(Day, {Entry{0, 1, 0}}), TierOf(3600, {Entry{0, 2, 0}}),
                                                    TierOf(3 * Day, {Entry{0, 3, 0}})};
    WelcomeBackManager& manager = Launch();
    EXPECT_EQ(manager.GetTierIdForElapsedSeconds(100000), 1);
    EXPECT_EQ(manager.GetTierIdForElapsedSeconds(3599), -1);
    EXPECT_EQ(manager.SelectTier(100000)->minSeconds, Day);

    // A last login 80 years back is an absence beyond 32 bits: the longest tier, not a wrapped count.
    WelcomeBackPlayerData data = Stored();
    data.lastLoginUtcTicks = DateTime::Utc(1946, 3, 10, 8, 0).Ticks();
    PlayerData::WelcomeBackPlayerDataJson.Set(engine::ToJson(data));
    WelcomeBackManager& back = Relaunch(0, true, false);
    ASSERT_TRUE(back.HasPendingRewards());
    EXPECT_EQ(back.PendingRewards()[0].amount, 3);

    // A start counter at the largest int stays there, and the last login still counts.
    data = Stored();
    data.sessionCounter = data.lastServerSyncedSessionCounter = std::numeric_limits<int>::max();
    PlayerData::WelcomeBackPlayerDataJson.Set(engine::ToJson(data));
    EXPECT_TRUE(Relaunch(3 * Day, true, false).HasPendingRewards());
    EXPECT_EQ(Stored().sessionCounter, std::numeric_limits<int>::max());

    // Entries of no amount are passed over, and a tier of nothing else is no gift.
    config.tiers = std::vector<std::optional<Tier>>{TierOf(Day, {Entry{0, 0, 0}, std::nullopt})};
    EXPECT_FALSE(Relaunch(2 * Day, true, false).HasPendingRewards());
}

TEST_F(WelcomeBackManagerTest, TheRecordIsReadStrictlyAndTheShippedOneIsOnFromFifty) {
    auto& remote = OlvendSDK::RemoteConfig::GetInstance().variables;
    remote.erase("welcome_back_remote_config");
    EXPECT_FALSE(RemoteManager::ReadRecord<WelcomeBackRemoteConfig>().enabled);
    EXPECT_EQ(RemoteManager::ReadRecord<WelcomeBackRemoteConfig>().unlockLevel, 50);
    for (const char* text : {R"({"enabled": "yes", "unlockLevel": 50})", R"({"enabled": true, "unlockLevel": 5.5})",
                             R"({"enabled": true, "tiers": [{"minSeconds": "day"}]})", "{broken"}) {
        remote["welcome_back_remote_config"] = text;
        EXPECT_FALSE(RemoteManager::ReadRecord<WelcomeBackRemoteConfig>().enabled) << text;
    }

    remote = OlvendSDK::RemoteConfig::ReadFile(engine::Paths::Asset("config/remote"));
    WelcomeBackRemoteConfig shipped = RemoteManager::ReadRecord<WelcomeBackRemoteConfig>();
    EXPECT_TRUE(shipped.enabled);
    EXPECT_EQ(shipped.unlockLevel, 50);
    shipped.Repair();
    ASSERT_GE(shipped.tiers->size(), 2u);
    for (const std::optional<Tier>& tier : *shipped.tiers) {
        EXPECT_GE(tier->minSeconds, Day);
        for (const std::optional<Entry>& entry : *tier->rewards) EXPECT_GT(entry->amount, 0);
    }
}

}  // namespace
}  // namespace vintral
