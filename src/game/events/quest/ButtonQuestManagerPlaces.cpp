#include "game/events/quest/ButtonQuestFailPopups.h"
#include "game/events/quest/ButtonQuestLandingSteps.h"
#include "game/events/quest/ButtonQuestLevelPanel.h"
#include "game/events/quest/ButtonQuestManager.h"
#include "game/foundation/slots/Orders.h"
#include "game/menus/fail/FailPlaces.h"

// Where the quest joins the rest of the game: its panels on the win and the fail screens, what a give-up would cost,
// and its steps of the landing.

namespace vintral {

void ButtonQuestManager::JoinPlaces() {
    WinScreenShowsQuest.Join("ButtonQuestManager", *this, [this] { return ShouldShowSystem(); });
    FailScreenShowsQuest.Join("ButtonQuestManager", *this, [this] { return ShouldShowSystem(); });
    WinScreenViews.Join("ButtonQuestSuccessView", *this,
                        [](Node& parent) -> Ref<OutcomeView> { return ButtonQuestSuccessView::Build(parent); });
    FailScreenViews.Join("ButtonQuestFailView", *this,
                         [](Node& parent) -> Ref<OutcomeView> { return ButtonQuestFailView::Build(parent); });
    EventAtStake.Join("ButtonQuestManager", *this, [] { return ShouldShowButtonQuestFailPopup(); });
    LandingStepOrder.Join("ButtonQuestPendingAnimStep", *this,
                          [] { return std::make_unique<ButtonQuestPendingAnimStep>(); });
    LandingStepOrder.Join("ButtonQuestTutorialMaskStep", *this,
                          [] { return std::make_unique<ButtonQuestTutorialMaskStep>(); });
    LandingStepOrder.Join("ButtonQuestNewWindowIntroStep", *this,
                          [] { return std::make_unique<ButtonQuestNewWindowIntroStep>(); });
}

}  // namespace vintral
