/*
 * Puts the follow-us popup rule through a running manager, then checks how its remote record is
 * read. Launch stores the record in RemoteManager before the follow-us manager is created, and
 * LandAt sets a level, opens the popup step and takes the reason left for the landing. The saved
 * flags in PlayerData carry over from one expectation to the next within a test, so the order of
 * the lines matters.
 */
#include "engine/core/Paths.h"
#include "game/foundation/config/RemoteManager.h"
#include "game/foundation/save/PlayerData.h"
#include "game/profile/followus/FollowUsManager.h"
#include "services/publisher/RemoteConfig.h"
#include "support/AppTest.h"

namespace vintral {
namespace {

using Reason = FollowUsManager::ForcePopupReason;

/// The follow-us rule, from level 11 and again at level 30.
class FollowUsTest : public AppTest {
protected:
    FollowUsManager& Launch(FollowUsRemoteConfig config = {true, 11, 100, {30}}) {
        Node::Create("RemoteManager").Add<RemoteManager>();
        RemoteManager::Instance()->Record<FollowUsRemoteConfig>() = std::move(config);
        Node::Create("FollowUsManager").Add<FollowUsManager>();
        Step();
        return *FollowUsManager::Instance();
    }
    // The saved level stands one below the level meant: LandAt(manager, 30) stores 29.
    static Reason LandAt(FollowUsManager& manager, int level) {
        PlayerData::Level.Set(level - 1);
        manager.OpenPopUp();
        return FollowUsManager::ConsumeAutoPopupForNextLanding();
    }
};

TEST_F(FollowUsTest, ItComesFirstFromItsLevelThenAtListedLevelsWhileARewardIsLeft) {
    FollowUsManager& manager = Launch();
    EXPECT_EQ(LandAt(manager, 10), Reason::None);
    EXPECT_EQ(LandAt(manager, 12), Reason::FirstUnlock);
    PlayerData::HasSeenFollowUsPopUp.Set(true);
    // With the first popup seen, level 12 has no reason left, as only 30 is listed.
    EXPECT_EQ(LandAt(manager, 12), Reason::None);
    EXPECT_EQ(LandAt(manager, 30), Reason::ForceShow);
    // The blank after the comma does not matter: " 30" still counts as level 30 seen.
    PlayerData::FollowUsForceSeenOnLevels.Set("12, 30");
    EXPECT_EQ(LandAt(manager, 30), Reason::None);
    // Entries match as whole numbers, so neither "x30" nor "300" marks level 30 as seen.
    PlayerData::FollowUsForceSeenOnLevels.Set("x30,300");
    EXPECT_EQ(LandAt(manager, 30), Reason::ForceShow);
    // The seen list still lacks 30 here, so it is the granted rewards that silence the popup.
    for (const auto network : {FollowUsManager::SocialMedia::Instagram, FollowUsManager::SocialMedia::Facebook,
                               FollowUsManager::SocialMedia::Tiktok}) {
        FollowUsManager::RewardGranted(network).Set(true);
    }
    EXPECT_EQ(LandAt(manager, 30), Reason::None);
}

TEST_F(FollowUsTest, TheRecordIsReadStrictlyAndTheShippedOneIsOnFromElevenForAHundredCoins) {
    auto& remote = OlvendSDK::RemoteConfig::GetInstance().variables;
    remote.erase("follow_us_remote_config");
    const auto missing = RemoteManager::ReadRecord<FollowUsRemoteConfig>();
    EXPECT_FALSE(missing.enabled);
    EXPECT_EQ(missing.minLevelToShow, 11);
    EXPECT_EQ(missing.rewardCoinAmount, 100);
    // A record that is present but spoiled differs from a missing one: its coin amount reads 0
    // rather than 100. One member of the wrong type switches the whole record off, even beside a
    // valid "enabled": true.
    for (const char* text :
         {R"({"enabled": "yes"})", R"({"enabled": true, "levelsToForceShow": 60})", "{broken", "[]"}) {
        remote["follow_us_remote_config"] = text;
        const auto spoiled = RemoteManager::ReadRecord<FollowUsRemoteConfig>();
        EXPECT_FALSE(spoiled.enabled) << text;
        EXPECT_EQ(spoiled.rewardCoinAmount, 0) << text;
    }
    // Replaces the whole set of variables, which also drops the spoiled text of the loop.
    remote = OlvendSDK::RemoteConfig::ReadFile(engine::Paths::Asset("config/remote"));
    const auto shipped = RemoteManager::ReadRecord<FollowUsRemoteConfig>();
    EXPECT_TRUE(shipped.enabled);
    EXPECT_EQ(shipped.minLevelToShow, 11);
    EXPECT_EQ(shipped.rewardCoinAmount, 100);
    EXPECT_EQ(shipped.levelsToForceShow, (std::vector<int>{60, 120}));
}

}  // namespace
}  // namespace vintral
