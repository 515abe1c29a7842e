/*
 * Fits the daily bonus into the landing sequence: it waits for the manager's verdict, opens the
 * board after a short delay and holds the sequence until the view reports its end.
 */
#include "game/events/dailybonus/DailyBonusLandingStep.h"

#include "game/events/dailybonus/DailyBonusMainView.h"
#include "game/events/dailybonus/DailyBonusManager.h"
#include "game/landing/LandingFrames.h"
#include "game/landing/MainMenuLandingContext.h"

namespace vintral {

bool DailyBonusLandingStep::IsEligible(const MainMenuLandingContext& /*context*/) const {
    if (DailyBonusManager::IsShownThisSession()) return false;
    const Ref<DailyBonusManager> manager = DailyBonusManager::Instance();
    // Before initialisation the answer is unknown, so the step counts as eligible and Execute asks
    // again.
    return manager && manager->IsUnlockedAndEnabled() && (!manager->IsInitialized() || manager->HasPendingBoard());
}

Routine DailyBonusLandingStep::Execute(MainMenuLandingContext& context) {
    const Ref<DailyBonusManager> manager = DailyBonusManager::Instance();
    const Ref<DailyBonusMainView> view = context.DailyBonusView;
    if (!manager || !view) co_return;
    // Both latches are set up before the checks, so an event raised ahead of its co_await still
    // counts.
    const landing::Latch evaluated(DailyBonusManager::OnPendingEvaluated);
    const landing::Latch flowCompleted(view->OnFlowCompleted);
    if (!manager->IsInitialized()) co_await evaluated;
    if (!manager->HasPendingBoard()) co_return;
    co_await Seconds(OpenDelaySeconds);
    if (!view->TryOpen()) co_return;
    co_await flowCompleted;
}

}  // namespace vintral
