/*
 * Checks when the game asks a player for a name: by level, by how often it has asked, and by an
 * explicit request. Launch installs a record before the manager is created, ShownTimes writes the
 * player's saved history, and LandAt or ScheduleNameInputRequest puts a question to the manager
 * whose answer ConsumeAutoPopupForNextLanding returns. The manager also remembers levels for as
 * long as it lives, so later expectations in a test depend on earlier landings. The last tests
 * cover the reading of the remote and the saved record.
 */
#include "engine/core/Paths.h"
#include "game/foundation/config/RemoteManager.h"
#include "game/foundation/save/PlayerData.h"
#include "game/profile/names/NameInputRequestManager.h"
#include "services/publisher/RemoteConfig.h"
#include "support/AppTest.h"

namespace vintral {
namespace {

using Reason = NameInputRequestManager::ForcePopupReason;

/// The request manager on the default record, turned on, for a player on a given level.
class NameInputRequestTest : public AppTest {
protected:
    // The default argument changes the switch alone, so the levels, the count and the name lengths
    // are the record's own defaults.
    NameInputRequestManager& Launch(NameInputRequestRemoteConfig config = {.isEnabled = true}) {
        Node::Create("RemoteManager").Add<RemoteManager>();
        RemoteManager::Instance()->Record<NameInputRequestRemoteConfig>() = std::move(config);
        Node::Create("NameInputRequestManager").Add<NameInputRequestManager>();
        Step();
        return *NameInputRequestManager::Instance();
    }
    /// The home screen opens at this level and the landing takes what was asked.
    static Reason LandAt(NameInputRequestManager& manager, int level) {
        PlayerData::Level.Set(level - 1);
        manager.OpenPopUp();
        return NameInputRequestManager::ConsumeAutoPopupForNextLanding();
    }
    // Writes the whole saved record, so a call that names the count alone also clears an earlier
    // hasChangedName.
    static void ShownTimes(int count, bool hasChangedName = false) {
        NameInputPlayerData{.hasChangedName = hasChangedName, .forceShownCount = count}.Save();
    }
};

TEST_F(NameInputRequestTest, ItAsksAtTheListedLevelAndOnceAfterItForAPlayerNeverAsked) {
    NameInputRequestManager& manager = Launch();
    EXPECT_EQ(LandAt(manager, 19), Reason::None);
    EXPECT_EQ(LandAt(manager, 20), Reason::ShowLevel);
    // Asked once already, the player is left alone at level 21, which is not a listed level.
    ShownTimes(1);
    EXPECT_EQ(LandAt(manager, 21), Reason::None);
    // With the count back at 0 the player was never asked, so level 35 makes up for the listed
    // level 20 that was passed.
    ShownTimes(0);
    EXPECT_EQ(LandAt(manager, 35), Reason::ShowLevel);
    // The level counts as asked at until the app restarts, shown or not.
    EXPECT_EQ(LandAt(manager, 35), Reason::None);
    // Having asked at 35, the manager stays silent at the listed level 20 as well.
    EXPECT_EQ(LandAt(manager, 20), Reason::None);
}

TEST_F(NameInputRequestTest, ASavedNameTheCountAndTheSwitchEachStopIt) {
    NameInputRequestManager& manager = Launch();
    // The count is 0 and the level is listed, so the changed name is what stops the popup.
    ShownTimes(0, true);
    EXPECT_EQ(LandAt(manager, 20), Reason::None);
    // This clears the changed name again, which leaves the count of 3, the default limit, as the
    // one thing that stops the request.
    ShownTimes(3);
    manager.ScheduleNameInputRequest(Reason::RequestAtLeagueFirstUnlock);
    EXPECT_EQ(NameInputRequestManager::ConsumeAutoPopupForNextLanding(), Reason::None);

    // Two is below the limit of 3, so the request passes. It does not depend on the list of
    // levels, as 41 is not on it.
    ShownTimes(2);
    PlayerData::Level.Set(41);
    manager.ScheduleNameInputRequest(Reason::RequestAtLeagueFirstUnlock);
    EXPECT_EQ(NameInputRequestManager::ConsumeAutoPopupForNextLanding(), Reason::RequestAtLeagueFirstUnlock);
}

TEST_F(NameInputRequestTest, SwitchedOffItNeverAsks) {
    NameInputRequestManager& manager = Launch({.isEnabled = false});
    EXPECT_EQ(LandAt(manager, 20), Reason::None);
    manager.ScheduleNameInputRequest(Reason::RequestAtLeagueFirstUnlock);
    EXPECT_EQ(NameInputRequestManager::ConsumeAutoPopupForNextLanding(), Reason::None);
}

TEST_F(NameInputRequestTest, WithNoLevelsListedTheLevelRuleAsksNothing) {
    NameInputRequestManager& manager = Launch({.isEnabled = true, .levelsToShow = {}});
    // An empty list also switches off the asking after a missed level, or else 200 would give a
    // reason.
    for (const int level : {1, 20, 200}) EXPECT_EQ(LandAt(manager, level), Reason::None) << level;
    PlayerData::Level.Set(300);
    manager.ScheduleNameInputRequest(Reason::RequestAtLeagueFirstUnlock);
    EXPECT_EQ(NameInputRequestManager::ConsumeAutoPopupForNextLanding(), Reason::RequestAtLeagueFirstUnlock);
}

TEST_F(NameInputRequestTest, TheRecordIsReadStrictlyWidenedOnlyAndShippedOnAtLevelTwenty) {
    auto& remote = OlvendSDK::RemoteConfig::GetInstance().variables;
    // Lengths may widen the built-in range of 3 to 20 but not narrow it: a minimum of 2 is raised
    // to 3 and a maximum of 12 to 20. A negative count becomes 0.
    remote["name_input_request_config"] = R"({"isEnabled": true, "minNameLength": 2, "maxNameLength": 12,
                                              "maxForceShowCount": -4, "levelsToShow": [5]})";
    const auto narrowed = RemoteManager::ReadRecord<NameInputRequestRemoteConfig>();
    EXPECT_EQ(narrowed.minNameLength, 3);
    EXPECT_EQ(narrowed.maxNameLength, 20);
    EXPECT_EQ(narrowed.maxForceShowCount, 0);
    // The second text holds a valid switch set to true, yet a number in place of the list turns
    // the record off.
    for (const char* text : {R"({"isEnabled": "yes"})", R"({"isEnabled": true, "levelsToShow": 20})", "{broken"}) {
        remote["name_input_request_config"] = text;
        EXPECT_FALSE(RemoteManager::ReadRecord<NameInputRequestRemoteConfig>().isEnabled) << text;
    }

    remote = OlvendSDK::RemoteConfig::ReadFile(engine::Paths::Asset("config/remote"));
    const auto shipped = RemoteManager::ReadRecord<NameInputRequestRemoteConfig>();
    EXPECT_TRUE(shipped.isEnabled);
    EXPECT_EQ(shipped.levelsToShow, std::vector<int>{20});
    EXPECT_EQ(shipped.maxForceShowCount, 3);
    // The limits are asked of a manager running on the shipped record, so that the path from the
    // asset file to the name field is covered.
    NameInputRequestManager& manager = Launch(shipped);
    int min = 0;
    int max = 0;
    manager.GetMinMaxCharLimits(min, max);
    EXPECT_EQ(min, 3);
    EXPECT_EQ(max, 20);
}

TEST_F(NameInputRequestTest, ADamagedRecordReadsAsTheDefault) {
    // The text has a wrong type and no closing brace. Read as the default, it means a player who
    // was never asked, so level 20 asks.
    PlayerData::NameInputPlayerDataJson.Set(R"({"hasChangedName": "yes")");
    NameInputRequestManager& manager = Launch();
    EXPECT_FALSE(manager.GetNameInputPlayerData().hasChangedName);
    EXPECT_EQ(LandAt(manager, 20), Reason::ShowLevel);
}

}  // namespace
}  // namespace vintral
