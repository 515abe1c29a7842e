/*
 * Runs an offer's forced popup as a landing step, with what differs between offers kept behind
 * hooks: IsEligible asks them, then Execute takes the reason, opens the popup and waits until the
 * offer has finished showing.
 */
#include "game/offers/common/OfferForcePopupStep.h"

#include "game/landing/LandingFrames.h"
#include "game/popups/framework/PopUpBase.h"

namespace vintral {

OfferForcePopupStep::OfferForcePopupStep(std::string name, OfferForcePopupHooks hooks)
    : LandingStep(std::move(name)), _hooks(std::move(hooks)) {}

bool OfferForcePopupStep::IsEligible(const MainMenuLandingContext& context) const {
    return _hooks.isOfferShown() && _hooks.popup(context) && _hooks.isRequested();
}

Routine OfferForcePopupStep::Execute(MainMenuLandingContext& context) {
    const Ref<PopUpBase> popup = _hooks.popup(context);
    // The popup is tested first, so that a missing one leaves the reason untaken.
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
