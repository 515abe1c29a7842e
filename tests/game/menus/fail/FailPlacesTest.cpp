#include "game/foundation/startup/GameManager.h"
#include "game/menus/fail/FailPlaces.h"
#include "game/popups/framework/PopUpManager.h"
#include "support/BoardTest.h"

namespace vintral {
namespace {

using FailPlacesTest = BoardTest;

TEST_F(FailPlacesTest, WithUnlimitedLivesTheFirstEventWithSomethingToLoseOpensItsPopupInPlaceOfLeaving) {
    PopUpManager& popUps = *PopUpManager::Instance();
    std::vector<std::string> asked;
    const auto join = [&](std::string_view row, bool hasStakes) {
        EventFailPopUp.Join(row, popUps, [&, row, hasStakes](bool isRetry) {
            asked.push_back(fmt::format("{} {}", row, isRetry));
            return hasStakes;
        });
    };
    join("SkyRaceManager", true);
    join("ButtonQuestManager", true);
    join("LeagueManager.Streak", false);

    popUps.OpenUnlimitedFailFlow(true);
    EXPECT_EQ(asked, (std::vector<std::string>{"LeagueManager.Streak true", "ButtonQuestManager true"}));
    EXPECT_FALSE(*GameManager::RetryRequested) << "the level is left only from the event's popup";
}

}  // namespace
}  // namespace vintral
