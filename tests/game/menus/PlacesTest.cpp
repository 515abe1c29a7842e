/*
 * Compares the row names of the win, fail and home screens' tables with fixed lists, so that a row
 * cannot be added, dropped or moved unnoticed.
 */
#include "game/foundation/slots/FootageHooks.h"
#include "game/landing/MainMenuLandingContext.h"
#include "game/levels/outcome/OutcomeViews.h"
#include "game/menus/MainMenuPlaces.h"
#include "game/menus/hud/Settings.h"
#include "support/AppTest.h"

using namespace vintral;

namespace {

using PlacesTest = AppTest;

// Copies the names into strings, so that tables of different types can be compared with one kind
// of list.
template <class Table>
std::vector<std::string> Rows(const Table& table) {
    return {table.Names().begin(), table.Names().end()};
}

using Rows_ = std::vector<std::string>;

// The rows of each screen's places are in the order in which the screen shows or asks its features.
TEST_F(PlacesTest, EachPlaceHoldsItsFeaturesInTheScreensOrder) {
    EXPECT_EQ(Rows(WinScreenViews), (Rows_{"ButtonQuestSuccessView", "KnittingRaceSuccessView", "VidEdudSuccessView"}));
    EXPECT_EQ(Rows(WinScreenShowsRace), (Rows_{"KnittingRaceManager", "VidEdudManager"}));
    EXPECT_EQ(Rows(FailScreenViews), (Rows_{"ConsecutiveWinFailUIController", "ButtonQuestFailView"}));
    // The whole list is compared, so a feature that joins the landing context needs its name here
    // too, at the same position as in the table.
    EXPECT_EQ(Rows(LandingContextParts),
              (Rows_{"SkyRaceManager", "BattlePassManager", "ConsecutiveWinManager", "RainbowYarnMainMenuUIController",
                     "ButtonQuestManager", "DailyBonusManager", "KnittingRaceManager", "VidEdudManager",
                     "ProgressOfferManager", "EndlessStitchManager", "TimedOfferManager", "ScheduledOfferManager",
                     "WatchPartyManager", "LeagueManager", "DailyPuzzleManager", "PlayerProfile"}));
    // Each of these places belongs to a single feature, so a second row would be an error; a
    // failed check prints the table's own name.
    for (const auto* single : {&WinScreenShowsQuest, &FailScreenShowsStreak, &FailScreenShowsQuest, &HomeShowsWinStreak,
                               &HomeShowsButtonQuest}) {
        EXPECT_EQ(single->Names().size(), 1u) << single->Table();
    }
}

}  // namespace
