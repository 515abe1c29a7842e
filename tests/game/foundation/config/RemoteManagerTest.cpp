/*
 * Feeds remote variables to a newly installed configuration and checks what the game then reads:
 * plain values, lists, whole records, and the launch modes that override them. Create starts the
 * configuration over, so variables and launch flags must be in place before it runs.
 */
#include "game/foundation/config/InstallConfiguration.h"
#include "game/foundation/config/LaunchMode.h"
#include "game/foundation/config/LocalRemoteManager.h"
#include "game/foundation/config/RemoteManager.h"
#include "game/foundation/save/PlayerData.h"
#include "game/foundation/save/Prefs.h"
#include "services/publisher/RemoteConfig.h"
#include "support/AppTest.h"

using namespace vintral;
using OlvendSDK::RemoteConfig;

namespace {

class RemoteManagerTest : public AppTest {
protected:
    // The variables go in before the install, which reads them. The returned hub belongs to this
    // install, so use it before the next Create destroys the root.
    RemoteManager& Create(RemoteConfig::Variables variables) {
        RemoteConfig::GetInstance().variables = std::move(variables);
        Scenes::Root().DestroyNow();
        InstallConfiguration(Scenes::Root());
        return *RemoteManager::Instance();
    }
};

struct Race {
    static constexpr auto RemoteKey = "race";
    static constexpr bool ClampedOnRead = true;
    // The three unlock levels tell the sources apart: 1 is the constructor's, 100 stands in for an
    // absent variable, and 2 is for level test mode.
    static Race RemoteDefault() { return {.unlockLevel = 100}; }
    static Race LevelTestValue() { return {.unlockLevel = 2}; }
    void Clamp() { players = std::max(players, 5); }

    int unlockLevel = 1;
    int players = 0;
    JSON_MEMBERS(unlockLevel, players)
};

struct TolerantRace : Race {
    static constexpr bool Tolerant = true;
};

TEST_F(RemoteManagerTest, APlainValueThatDoesNotParseGivesItsDefault) {
    const RemoteManager& hub = Create({{"default_coin_value", "75"},
                                       {"home_screen_land_value", "3"},
                                       {"revive_price", "12 coins"},
                                       {"Dark_Mode_Enabled", "0"},
                                       {"magicNeedle_special_bobbin_ratio", "0,35"}});
    EXPECT_EQ(PlayerData::CoinCount.Get(), 75);
    EXPECT_EQ(hub.homeScreenLandValue, 4);
    // A number must take up the whole text: "12 coins" gives the default 900 and not 12.
    EXPECT_EQ(hub.revivePrice, 900);
    EXPECT_TRUE(hub.darkModeEnabled);
    EXPECT_EQ(hub.magicNeedleSpecialBobbinRatio, 0.7f);
}

TEST_F(RemoteManagerTest, AMalformedListGivesTheDefaultAndAShortOneIsFilledUp) {
    const std::vector<int> builtIn{0, 1, 2, 3};
    // An empty list is a valid value and stays empty. A missing or null member, a bare array or
    // one bad element gives the whole default.
    const std::pair<const char*, std::vector<int>> cases[] = {
        {R"({"values":[5,3]})", {5, 3}}, {R"({"values":[]})", {}},         {"{}", builtIn}, {"[5,3]", builtIn},
        {R"({"values":null})", builtIn}, {R"({"values":["x"]})", builtIn}, {"{", builtIn},
    };
    for (const auto& [text, expected] : cases) {
        EXPECT_EQ(Create({{"color_mode_indexes", text}}).colorModeIndexes, expected) << text;
    }
    // The missing places are filled by position: 2 comes from the variable, 7 and 13 from the
    // default.
    EXPECT_EQ(Create({{"booster_unlock_levels", R"({"values":[2]})"}}).boosterUnlockLevels, (std::vector{2, 7, 13}));
}

TEST_F(RemoteManagerTest, AnUnreadableRecordHasItsConstructorsValuesNotThoseOfAnAbsentOne) {
    EXPECT_EQ(Create({}).Record<Race>().unlockLevel, 100);

    const char* halfBad = R"({"unlockLevel":30,"players":"many"})";
    for (const char* text : {"{", "null", halfBad}) {
        // One bad member discards the good one too, so 30 is lost and 1 stands. The 5 shows that
        // Clamp also runs on a record that did not read.
        EXPECT_EQ(ToJson(Create({{"race", text}}).Record<Race>()), R"({"unlockLevel":1,"players":5})") << text;
    }
    // This reads the variable left by the loop's last round, so halfBad must stay last in the
    // list. The tolerant record keeps the member that reads.
    EXPECT_EQ(RemoteManager::ReadRecord<TolerantRace>().unlockLevel, 30);
}

TEST_F(RemoteManagerTest, LevelTestModeReadsNothing) {
    LaunchMode::levelTestFile = "1.json";
    RemoteManager& hub = Create({{"revive_price", "5"}, {"race", R"({"unlockLevel":30})"}});
    EXPECT_EQ(hub.revivePrice, 900);
    EXPECT_EQ(hub.levelSlotBoxCounts, (std::vector{0, 0}));
    EXPECT_EQ(hub.Record<Race>().unlockLevel, 2);
}

TEST_F(RemoteManagerTest, TheFootageBuildOverridesEvenInstantMode) {
    EXPECT_EQ(Create({{"instant_mode_enabled", "true"}}).homeScreenLandValue, 999'999);

    LaunchMode::isFootage = true;
    Prefs::SetInt("RequiredKnotCount", 30);
    // Instant mode alone gave 999'999, so 1'000'000 shows that the footage value has the last
    // word.
    EXPECT_EQ(Create({{"instant_mode_enabled", "true"}}).homeScreenLandValue, 1'000'000);
    EXPECT_EQ(RemoteManager::Instance()->boosterUnlockLevels, (std::vector{-1, -1, -1}));
    EXPECT_EQ(LocalRemoteManager::Instance()->bobbinRopeOpenSpeed, 0.5f);
}

}  // namespace
