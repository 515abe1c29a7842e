/*
 * Binds a forced popup step to ScheduledOfferManager and to the popup carried by the landing
 * context, so that this class adds no logic of its own.
 */
#include "game/offers/scheduled/ScheduledOfferForcePopupShowStep.h"

#include "game/landing/MainMenuLandingContext.h"
#include "game/offers/scheduled/ScheduledOfferManager.h"
#include "game/offers/scheduled/ScheduledOfferPopUp.h"

namespace vintral {

ScheduledOfferForcePopupShowStep::ScheduledOfferForcePopupShowStep()
    : ForcedPopupStep("Scheduled Offer Force Popup", ManagerForcedPopupHooks<ScheduledOfferManager>(
                                                         [](const MainMenuLandingContext& context) -> Ref<PopUpBase> {
                                                             // ScheduledOfferMainMenuButton puts its popup here
                                                             // when the landing context is assembled.
                                                             return context.ScheduledOfferPopup;
                                                         })) {}

}  // namespace vintral
