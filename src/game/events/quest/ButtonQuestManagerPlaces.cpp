#include "game/events/quest/ButtonQuestFailPopups.h"
#include "game/events/quest/ButtonQuestLevelPanel.h"
#include "game/events/quest/ButtonQuestManager.h"
#include "game/menus/fail/FailPlaces.h"

// Where the quest joins the level's end: its panels on the win and the fail screens, and what a give-up would cost.

namespace vintral {

void ButtonQuestManager::JoinPlaces() {
    WinScreenShowsQuest.Join("ButtonQuestManager", *this, [this] { return ShouldShowSystem(); });
    FailScreenShowsQuest.Join("ButtonQuestManager", *this, [this] { return ShouldShowSystem(); });
    WinScreenViews.Join("ButtonQuestSuccessView", *this,
                        [](Node& parent) -> Ref<OutcomeView> { return ButtonQuestSuccessView::Build(parent); });
    FailScreenViews.Join("ButtonQuestFailView", *this,
                         [](Node& parent) -> Ref<OutcomeView> { return ButtonQuestFailView::Build(parent); });
    EventAtStake.Join("ButtonQuestManager", *this, [] { return ShouldShowButtonQuestFailPopup(); });
}

}  // namespace vintral
