#include <algorithm>

#include "app/setup/Launch.h"
#include "game/foundation/slots/Orders.h"
#include "game/landing/LandingStepList.h"
#include "game/menus/UserInterface.h"
#include "support/AppTest.h"

namespace vintral {
namespace {

using Rows = std::vector<std::string>;
using RaceJoinsTest = AppTest;

Rows JoinedOf(std::string_view table, std::string_view owner) {
    Rows joined;
    for (const auto* info : AllSlotTables()) {
        if (info->table != table) continue;
        for (const std::string& name : info->names) {
            if (name.starts_with(owner) && info->isJoined(name)) joined.push_back(name);
        }
    }
    return joined;
}

// The elimination race hears a level's end and the app leaving from its own folder, its buttons open with the home
// screen, and its two landing steps stand at their places.
TEST_F(RaceJoinsTest, TheEliminationRaceJoinsItsRowsFromItsFolder) {
    Launch({});
    for (int step = 0; step < 600 && !UserInterface::IsOnMainMenu(); ++step) Step();
    ASSERT_TRUE(UserInterface::IsOnMainMenu());

    EXPECT_EQ(JoinedOf("LevelCompleted", "SkyRace"), Rows{"SkyRaceManager.LevelSuccess"});
    EXPECT_EQ(JoinedOf("LevelFailed", "SkyRace"), Rows{"SkyRaceManager.LevelFail"});
    for (const std::string_view table : {"AppLeaving", "AppReturning", "MainMenuDeferredFailures"}) {
        EXPECT_EQ(JoinedOf(table, "SkyRace"), Rows{"SkyRaceManager.WillFailOnNextStart"}) << table;
    }
    EXPECT_EQ(JoinedOf("LevelScreenOpening", "SkyRace"), Rows{"SkyRaceGamePlayView.Open"});
    EXPECT_EQ(JoinedOf("LevelScreenLeaving", "SkyRace"),
              (Rows{"SkyRaceManager.LevelPlayedForThisSession", "SkyRaceGamePlayView.Close"}));
    EXPECT_EQ(JoinedOf("MainMenuOpening", "SkyRace"),
              (Rows{"SkyRaceMainButtonController.Open", "SkyRaceLockedUIController.Open"}));
    EXPECT_EQ(JoinedOf("MainMenuClosing", "SkyRace"),
              (Rows{"SkyRaceMainButtonController.Close", "SkyRaceLockedUIController.Close"}));
    EXPECT_EQ(JoinedOf("AnalyticsFeatureValues", "SkyRace"), Rows{"SkyRaceManager.CurrentStepIndex"});

    Rows landing;
    for (const auto& step : MakeLandingSteps()) landing.push_back(step->Name());
    const auto at = [&](std::string_view name) { return std::ranges::find(landing, name) - landing.begin(); };
    ASSERT_LT(at("SkyRace Popup Landing Step"), static_cast<long>(landing.size()));
    EXPECT_EQ(at("SkyRace Pending RunView"), 1);
    EXPECT_LT(at("Scheduled Offer Force Popup"), at("SkyRace Popup Landing Step"));
    EXPECT_LT(at("SkyRace Popup Landing Step"), at("Collection Round Completed"));
}

}  // namespace
}  // namespace vintral
