/*
 * Checks how one event is picked to warn the player before a level is left. An event joins
 * EventAtStake with a test of whether it has something to lose, and EventFailPopUp with a function
 * that opens its popup. Stakes::Current names the live event from the first table, and that name
 * selects the row to run in the second, so the tables must use the same names.
 */
#include "game/foundation/startup/GameManager.h"
#include "game/menus/fail/FailPlaces.h"
#include "game/menus/fail/Stakes.h"
#include "game/popups/framework/PopUpManager.h"
#include "support/BoardTest.h"

namespace vintral {
namespace {

using FailPlacesTest = BoardTest;

TEST_F(FailPlacesTest, TheEventsAtStakeTheirPanelsAndTheirPopupsShareOneOrder) {
    const std::vector<std::string> order{"LeagueManager.Streak", "LeagueManager.FirstTry", "ButtonQuestManager",
                                         "SkyRaceManager"};
    EXPECT_EQ(std::vector<std::string>(EventAtStake.Names().begin(), EventAtStake.Names().end()), order);
    EXPECT_EQ(std::vector<std::string>(FailEventPanel.Names().begin(), FailEventPanel.Names().end()), order);
    EXPECT_EQ(std::vector<std::string>(EventFailPopUp.Names().begin(), EventFailPopUp.Names().end()), order);
}

TEST_F(FailPlacesTest, WithUnlimitedLivesOnlyTheFirstEventWithSomethingToLoseOpensItsPopupInPlaceOfLeaving) {
    PopUpManager& popUps = *PopUpManager::Instance();
    std::vector<std::string> asked;
    const auto join = [&](std::string_view row, bool hasStakes) {
        EventAtStake.Join(row, popUps, [hasStakes] { return hasStakes; });
        // The function is kept and runs after join has returned, so row is captured by value; the
        // list that it writes to belongs to the test.
        EventFailPopUp.Join(row, popUps, [&, row](bool isRetry) {
            asked.push_back(fmt::format("{} {}", row, isRetry));
            return true;
        });
    };
    // The joins run against the table's order, so the row decides: LeagueManager.Streak stands
    // first but has nothing to lose, and ButtonQuestManager comes before SkyRaceManager.
    join("SkyRaceManager", true);
    join("ButtonQuestManager", true);
    join("LeagueManager.Streak", false);
    EXPECT_EQ(Stakes::Current().liveEvent, "ButtonQuestManager");

    popUps.OpenUnlimitedFailFlow(true);
    EXPECT_EQ(asked, (std::vector<std::string>{"ButtonQuestManager true"})) << "one event is warned of, everywhere";
    EXPECT_FALSE(*GameManager::RetryRequested) << "the level is left only from the event's popup";
}

TEST_F(FailPlacesTest, WithNothingAtStakeNoEventsPopupOpens) {
    PopUpManager& popUps = *PopUpManager::Instance();
    bool asked = false;
    EventAtStake.Join("SkyRaceManager", popUps, [] { return false; });
    EventFailPopUp.Join("SkyRaceManager", popUps, [&](bool) { return asked = true; });
    EXPECT_TRUE(Stakes::Current().liveEvent.empty());
    // With an empty name no row runs, and false reports that nothing has handled the question.
    EXPECT_FALSE(EventFailPopUp.RunOneUntilHandled(Stakes::Current().liveEvent, true));
    EXPECT_FALSE(asked);
}

}  // namespace
}  // namespace vintral
