#include "support/JoinsTest.h"

namespace vintral {
namespace {

using RaceJoinsTest = JoinsTest;

// The elimination race hears a level's end and the app leaving from its own folder, its buttons open with the home
// screen, its warnings stand in the fail popups, and its two landing steps stand at their places.
TEST_F(RaceJoinsTest, TheEliminationRaceJoinsItsRowsFromItsFolder) {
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
    // Its warnings on the fail popups, the path view after a given-up level, and the home screen's coins held back
    // until the path has shown a won level.
    for (const std::string_view table :
         {"EventAtStake", "FailEventPanel", "EventFailPopUp", "GiveUpRunView", "HomeCoinsHeldBack"}) {
        EXPECT_EQ(JoinedOf(table, "SkyRace"), Rows{"SkyRaceManager"}) << table;
    }

    ASSERT_GE(LandingPlace("SkyRace Popup Landing Step"), 0);
    EXPECT_EQ(LandingPlace("SkyRace Pending RunView"), 1);
    EXPECT_LT(LandingPlace("Scheduled Offer Force Popup"), LandingPlace("SkyRace Popup Landing Step"));
    EXPECT_LT(LandingPlace("SkyRace Popup Landing Step"), LandingPlace("Collection Round Completed"));
}

}  // namespace
}  // namespace vintral
