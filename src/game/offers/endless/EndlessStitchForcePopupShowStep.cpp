#include "game/offers/endless/EndlessStitchForcePopupShowStep.h"

#include "game/landing/LandingFrames.h"
#include "game/landing/MainMenuLandingContext.h"
#include "game/offers/endless/EndlessStitchManager.h"
#include "game/offers/endless/EndlessStitchPopup.h"

namespace vintral {

bool EndlessStitchForcePopupShowStep::IsEligible(const MainMenuLandingContext& context) const {
    const Ref<EndlessStitchManager> manager = EndlessStitchManager::Instance();
    return manager && manager->IsInitialized && manager->ShouldShowSystem() && context.EndlessStitchPopup &&
           *EndlessStitchManager::ForcePopupForNextLanding != EndlessStitchManager::ForcePopupReason::None;
}

Routine EndlessStitchForcePopupShowStep::Execute(MainMenuLandingContext& context) {
    const Ref<EndlessStitchPopup> popup = context.EndlessStitchPopup;
    if (!popup) co_return;
    const auto reason = EndlessStitchManager::ConsumeAutoPopupForNextLanding();
    if (reason == EndlessStitchManager::ForcePopupReason::None) co_return;
    if (reason == EndlessStitchManager::ForcePopupReason::FirstUnlock) {
        if (const Ref<EndlessStitchManager> manager = EndlessStitchManager::Instance()) manager->SetHasSeenPopup(true);
    }
    co_await landing::ShowForcedPopup(
        [popup] {
            if (popup) popup->Open();
        },
        [popup] { return popup && popup->IsOpen(); });
}

}  // namespace vintral
