/*
 * Supplies the landing step with the hooks that open the coin rush's popup and tell whether it is
 * still up. The popup comes from the landing context, which the main button fills in, and the
 * other hooks are made for ProgressOfferManager.
 */
#include "game/offers/coinrush/ProgressOfferForcePopupShowStep.h"

#include "game/landing/MainMenuLandingContext.h"
#include "game/offers/coinrush/ProgressOfferInfoPanel.h"
#include "game/offers/coinrush/ProgressOfferManager.h"
#include "game/offers/coinrush/ProgressOfferPopup.h"

namespace vintral {
namespace {

ForcedPopupHooks CoinRushHooks() {
    ForcedPopupHooks hooks = ManagerForcedPopupHooks<ProgressOfferManager>(
        [](const MainMenuLandingContext& context) -> Ref<PopUpBase> { return context.ProgressOfferPopup; });
    // The first close shows the rules.
    hooks.isStillShowing = [](const Ref<PopUpBase>& popup) {
        const Ref<ProgressOfferPopup> coinRush = popup.As<ProgressOfferPopup>();
        // A popup of another type, or one without its rules panel, counts as closed.
        return coinRush && coinRush->InfoPanel() && coinRush->InfoPanel()->node.IsActive();
    };
    return hooks;
}

}  // namespace

ProgressOfferForcePopupShowStep::ProgressOfferForcePopupShowStep()
    : ForcedPopupStep("Progress Offer Force Popup", CoinRushHooks()) {}

}  // namespace vintral
