/*
 * Shows the offer to remove adverts while a reason waits, unless the player owns it already or is
 * in an ad-free period.
 */
#include "game/landing/steps/NoAdsForcePopupShowStep.h"

#include "game/ads/AdTerms.h"
#include "game/ads/NoAdsManager.h"
#include "game/landing/LandingFrames.h"
#include "game/popups/framework/PopUpManager.h"
#include "game/popups/general/NoAdsPopUp.h"

namespace vintral {

bool NoAdsForcePopupShowStep::IsEligible(const MainMenuLandingContext& /*context*/) const {
    const Ref<PopUpManager> popups = PopUpManager::Instance();
    return popups && popups->noAdsPopUp && !AdTerms::OwnsNoAds() && !AdTerms::IsAdFreePeriod() &&
           *NoAdsManager::ForcePopupForNextLanding != NoAdsManager::ForcePopupReason::None;
}

Routine NoAdsForcePopupShowStep::Execute(MainMenuLandingContext& context) {
    // Taken before the first wait, so a landing cut short during the coins does not ask again.
    NoAdsManager::ConsumeAutoPopupForNextLanding();
    co_await landing::AfterEarnedCoins(context);
    const auto open = [] {
        PopUpManager::Instance()->OpenOrCloseNoAdsPopUp(true, false);
        // Stamped inside the opener, so the time is recorded only when this step opens the popup.
        NoAdsManager::StampForcePopupShown();
    };
    co_await landing::ShowForcedPopup(open, [] { return PopUpManager::Instance()->noAdsPopUp->IsOpen(); });
}

}  // namespace vintral
