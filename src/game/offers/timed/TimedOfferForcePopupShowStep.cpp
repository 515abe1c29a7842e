#include "game/offers/timed/TimedOfferForcePopupShowStep.h"

#include "game/landing/LandingFrames.h"
#include "game/landing/MainMenuLandingContext.h"
#include "game/offers/timed/TimedOfferManager.h"
#include "game/offers/timed/TimedOfferSystemPopUp.h"

namespace vintral {

bool TimedOfferForcePopupShowStep::IsEligible(const MainMenuLandingContext& context) const {
    const Ref<TimedOfferManager> manager = TimedOfferManager::Instance();
    return manager && manager->IsInitialized && manager->ShouldShowOffer() && context.TimedOfferPopup &&
           *TimedOfferManager::ForcePopupForNextLanding != TimedOfferManager::ForcePopupReason::None;
}

Routine TimedOfferForcePopupShowStep::Execute(MainMenuLandingContext& context) {
    const Ref<TimedOfferSystemPopUp> popup = context.TimedOfferPopup;
    if (!popup) co_return;
    if (TimedOfferManager::ConsumeAutoPopupForNextLanding() == TimedOfferManager::ForcePopupReason::None) co_return;
    co_await landing::ShowForcedPopup(
        [popup] {
            if (popup) popup->Open();
        },
        [popup] { return popup && popup->IsOpen(); });
}

}  // namespace vintral
