#include "game/offers/scheduled/ScheduledOfferForcePopupShowStep.h"

#include "game/landing/LandingFrames.h"
#include "game/landing/MainMenuLandingContext.h"
#include "game/offers/scheduled/ScheduledOfferManager.h"
#include "game/offers/scheduled/ScheduledOfferPopUp.h"

namespace vintral {

bool ScheduledOfferForcePopupShowStep::IsEligible(const MainMenuLandingContext& context) const {
    const Ref<ScheduledOfferManager> manager = ScheduledOfferManager::Instance();
    return manager && manager->IsInitialized && manager->ShouldShowSystem() && context.ScheduledOfferPopup &&
           *ScheduledOfferManager::ForcePopupForNextLanding != ScheduledOfferManager::ForcePopupReason::None;
}

Routine ScheduledOfferForcePopupShowStep::Execute(MainMenuLandingContext& context) {
    const Ref<ScheduledOfferPopUp> popup = context.ScheduledOfferPopup;
    if (!popup) co_return;
    if (ScheduledOfferManager::ConsumeAutoPopupForNextLanding() == ScheduledOfferManager::ForcePopupReason::None) {
        co_return;
    }
    co_await landing::ShowForcedPopup(
        [popup] {
            if (popup) popup->Open();
        },
        [popup] { return popup && popup->IsOpen(); });
}

}  // namespace vintral
