/*
 * Ties the button's token flight into the main menu landing: one step starts the queued flight and
 * goes on at the gate, the next waits until the tokens are collected. Both read the button from
 * the landing context and stand aside unless it is shown. Their Execute methods use the button
 * without a check, so each relies on its own IsEligible having passed first.
 */
#include "game/races/token/VidEdudLandingSteps.h"

namespace vintral {
namespace {

bool IsButtonShown(const MainMenuLandingContext& context) {
    const Ref<VidEdudMainButtonController>& button = context.VidEdudMainButtonController;
    return button && button->IsActiveAndEnabled() && button->IsUIActive();
}

}  // namespace

bool VidEdudLandingAnimStep::IsEligible(const MainMenuLandingContext& context) const {
    return IsButtonShown(context) && VidEdudMainButtonController::HasLandingAnimToPlay();
}

Routine VidEdudLandingAnimStep::Execute(MainMenuLandingContext& context) {
    const Ref<VidEdudMainButtonController> button = context.VidEdudMainButtonController;
    return landing::RunToGate(button->OnLandingGateReached,
                              [button] { return button && button->StartPendingAnimIfAny(landing::AnimationDelay); });
}

bool VidEdudTokenCollectWaitStep::IsEligible(const MainMenuLandingContext& context) const {
    const Ref<VidEdudMainButtonController>& button = context.VidEdudMainButtonController;
    return IsButtonShown(context) && button->IsLandingTokenExpected() && button->HasPendingAnimInFlight();
}

Routine VidEdudTokenCollectWaitStep::Execute(MainMenuLandingContext& context) {
    const Ref<VidEdudMainButtonController> button = context.VidEdudMainButtonController;
    // The collected state goes in beside the event, because the tokens can land between the
    // eligibility check and this wait.
    return landing::WaitForEvent(button->OnLandingTokenCollected, button->HasLandingTokenCollected());
}

}  // namespace vintral
