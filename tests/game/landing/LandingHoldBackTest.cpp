/*
 * Checks which landing steps belong to later features and that holding them back drops those steps
 * from the list the landing is made of. The first test needs only the table of row names. The
 * second launches the game, compares the list before and after the hold, and restarts to see the
 * hold gone.
 */
#include "app/setup/Launch.h"
#include "game/foundation/slots/Orders.h"
#include "game/landing/LandingStepList.h"
#include "game/menus/UserInterface.h"
#include "support/AppTest.h"

using namespace vintral;

namespace {

using Names = std::vector<std::string>;

class LandingHoldBackTest : public AppTest {
protected:
    void SetUp() override { ReachMainMenu(); }
    // Apart from SetUp because the test has to come back here after a restart.
    void ReachMainMenu() {
        Launch({});
        for (int step = 0; step < 600 && !UserInterface::IsOnMainMenu(); ++step) Step();
        ASSERT_TRUE(UserInterface::IsOnMainMenu());
    }
    // Makes a new list at each call, so the answer reflects what is held back at that moment. It
    // compares the step's own name, "SkyRace Popup Landing Step", and not the row's,
    // "SkyRacePopupLandingStep".
    static bool Makes(std::string_view name) {
        const LandingSteps steps = MakeLandingSteps();
        return std::ranges::any_of(steps, [&](const auto& step) { return step->Name() == name; });
    }
};

TEST(LandingStepOrderTest, KnowsWhichRowsAreALaterFeatures) {
    for (const char* row : {"SkyRacePopupLandingStep", "TimedOfferForcePopupShowStep", "WelcomeBackLandingStep",
                            "DailyPuzzleCalendarForceShowStep"}) {
        EXPECT_TRUE(IsLaterFeatureLandingStep(row)) << row;
    }
    for (const char* row : {"UpdatePopupForceShowStep", "RainbowYarnTutorialPopupStep", "CollectionRoundCompletionStep",
                            "PlayButtonUnlockingStep", "NoSuchStep", ""}) {
        EXPECT_FALSE(IsLaterFeatureLandingStep(row)) << row;
    }
    int later = 0;
    // Each row that is a later feature's adds one, and the sum must be 38. A row that joins or
    // leaves that group fails here until the count is changed.
    for (const std::string& row : LandingStepOrder.Names()) later += IsLaterFeatureLandingStep(row);
    EXPECT_EQ(later, 53 - 15);
}

TEST_F(LandingHoldBackTest, HoldsBackEveryLaterFeaturesStepButThoseNamed) {
    EXPECT_TRUE(Makes("SkyRace Popup Landing Step")) << "nothing is held back unless asked";
    EXPECT_TRUE(Makes("Timed Offer Force Popup"));

    HoldBackLaterLandingSteps({"SkyRacePopupLandingStep"});
    EXPECT_TRUE(Makes("SkyRace Popup Landing Step"));
    // Naming one row spares that row alone, not the other step of the same feature.
    EXPECT_FALSE(Makes("SkyRace Pending RunView"));
    EXPECT_FALSE(Makes("Timed Offer Force Popup"));
    for (const char* own : {"Update Popup", "No Ads Force Popup", "Rainbow Yarn Tutorial Popup",
                            "Collection Round Completed", "Play Button Unlocking Step"}) {
        EXPECT_TRUE(Makes(own)) << own << ": the first half's steps are never held back";
    }

    Restart();
    ReachMainMenu();
    EXPECT_TRUE(Makes("Timed Offer Force Popup")) << "a new run of the app holds nothing back";
}

}  // namespace
