/*
 * Three steps tie the streak's shelf into the home screen's landing: one starts the star, one
 * waits for its reward to show, one runs the introduction. They keep no state of their own; each
 * asks the shelf in the context, and the wait step becomes eligible after the first has started a
 * star sequence.
 */
#include "game/events/streak/ConsecutiveWinLandingSteps.h"

#include "game/events/streak/ConsecutiveWinMainMenuUIController.h"
#include "game/events/streak/ConsecutiveWinManager.h"
#include "game/landing/LandingFrames.h"
#include "game/landing/MainMenuLandingContext.h"

namespace vintral {
namespace {

bool IsShelfShown(const MainMenuLandingContext& context) {
    return context.ConsecutiveWin && context.ConsecutiveWin->IsActiveAndEnabled() &&
           context.ConsecutiveWin->IsUIActive();
}

}  // namespace

bool ConsecutiveWinLandingAnimStep::IsEligible(const MainMenuLandingContext& context) const {
    return IsShelfShown(context) && context.ConsecutiveWin->HasLandingAnimToPlay();
}

Routine ConsecutiveWinLandingAnimStep::Execute(MainMenuLandingContext& context) {
    const auto shelf = context.ConsecutiveWin;
    // Where no star can fly, the shelf raises the gate inside the start call itself, so the event
    // goes along with the starter.
    return landing::RunToGate(shelf->OnLandingGateReached,
                              [shelf] { return shelf->StartPendingStarAnimIfAny(landing::AnimationDelay); });
}

bool ConsecutiveWinStarCollectWaitStep::IsEligible(const MainMenuLandingContext& context) const {
    const auto shelf = context.ConsecutiveWin;
    return IsShelfShown(context) && shelf->HasLandingAnimToPlay() && shelf->HasLandingAnimStarted();
}

Routine ConsecutiveWinStarCollectWaitStep::Execute(MainMenuLandingContext& context) {
    const auto shelf = context.ConsecutiveWin;
    // The second argument covers rewards applied before the wait begins, whose event will not be
    // raised again.
    return landing::WaitForEvent(shelf->OnLandingRewardsApplied, shelf->IsLandingRewardsApplied());
}

bool ConsecutiveWinFirstUnlockPopupStep::IsEligible(const MainMenuLandingContext& context) const {
    if (!IsShelfShown(context)) return false;
    const Ref<ConsecutiveWinManager> streak = ConsecutiveWinManager::Instance();
    return streak && streak->ShouldShowSystem() && !ConsecutiveWinManager::HasSeenEventPopup();
}

Routine ConsecutiveWinFirstUnlockPopupStep::Execute(MainMenuLandingContext& context) {
    const auto shelf = context.ConsecutiveWin;
    // The latch exists before the popup opens, so an early finish still counts. The lift below
    // stays in force until this routine ends.
    const landing::Latch finished(shelf->OnFirstUnlockSequenceFinished);
    shelf->SetLandingReason(ConsecutiveWinMainMenuUIController::LandingStepReason::FirstUnlock);
    const landing::BlockerLift lift(context);
    shelf->ShowFirstUnlockPopupFromLanding();
    co_await finished;
}

}  // namespace vintral
