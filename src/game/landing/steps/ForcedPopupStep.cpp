/*
 * Runs a feature's popup step through its hooks alone: the check looks without taking the reason,
 * and the run takes it, opens the popup, then stays until the hooks report nothing more showing.
 */
#include "game/landing/steps/ForcedPopupStep.h"

#include "game/landing/LandingFrames.h"
#include "game/popups/framework/PopUpBase.h"

namespace vintral {

ForcedPopupStep::ForcedPopupStep(std::string name, ForcedPopupHooks hooks)
    : LandingStep(std::move(name)), _hooks(std::move(hooks)) {}

bool ForcedPopupStep::IsEligible(const MainMenuLandingContext& context) const {
    return _hooks.isShown() && _hooks.popup(context) && _hooks.isRequested();
}

Routine ForcedPopupStep::Execute(MainMenuLandingContext& context) {
    const Ref<PopUpBase> popup = _hooks.popup(context);
    // The popup is looked up again and tested first, so a missing one leaves the reason untaken.
    if (!popup || !_hooks.takeReason()) co_return;
    // Made apart from the co_await: GCC 12 destroys the lambdas' captures twice inside a co_await expression.
    const Routine show = landing::ShowForcedPopup(
        [popup] {
            if (popup) popup->Open();
        },
        [popup] { return popup && popup->IsOpen(); });
    co_await show;
    while (_hooks.isStillShowing(popup)) co_await NextStep();
}

}  // namespace vintral
