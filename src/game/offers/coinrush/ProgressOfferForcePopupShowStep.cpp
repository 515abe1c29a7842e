#include "game/offers/coinrush/ProgressOfferForcePopupShowStep.h"

#include "game/landing/LandingFrames.h"
#include "game/landing/MainMenuLandingContext.h"
#include "game/offers/coinrush/ProgressOfferInfoPanel.h"
#include "game/offers/coinrush/ProgressOfferManager.h"
#include "game/offers/coinrush/ProgressOfferPopup.h"

namespace vintral {

bool ProgressOfferForcePopupShowStep::IsEligible(const MainMenuLandingContext& context) const {
    const Ref<ProgressOfferManager> manager = ProgressOfferManager::Instance();
    return manager && manager->IsInitialized && manager->ShouldShowSystem() && context.ProgressOfferPopup &&
           *ProgressOfferManager::ForcePopupForNextLanding != ProgressOfferManager::ForcePopupReason::None;
}

Routine ProgressOfferForcePopupShowStep::Execute(MainMenuLandingContext& context) {
    const Ref<ProgressOfferPopup> popup = context.ProgressOfferPopup;
    if (!popup) co_return;
    if (ProgressOfferManager::ConsumeAutoPopupForNextLanding() == ProgressOfferManager::ForcePopupReason::None) {
        co_return;
    }
    co_await landing::ShowForcedPopup(
        [popup] {
            if (popup) popup->Open();
        },
        [popup] { return popup && popup->IsOpen(); });
    // The first close shows the rules.
    while (popup && popup->InfoPanel() && popup->InfoPanel()->node.IsActive()) co_await NextStep();
}

}  // namespace vintral
