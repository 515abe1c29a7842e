/*
 * Shows the name popup during a landing on the home screen if a request is pending. IsEligible
 * only looks at the pending reason; Execute takes it, which clears it, then opens the popup.
 */
#include "game/profile/names/NameInputForcePopupShowStep.h"

#include "game/landing/LandingFrames.h"
#include "game/landing/MainMenuLandingContext.h"
#include "game/profile/ProfilePopUps.h"
#include "game/profile/names/NameInputPopup.h"
#include "game/profile/names/NameInputRequestManager.h"

namespace vintral {

bool NameInputForcePopupShowStep::IsEligible(const MainMenuLandingContext& context) const {
    const Ref<NameInputRequestManager> manager = NameInputRequestManager::Instance();
    // Reads the reason without taking it, so the check can be repeated and Execute still finds it.
    return context.NameInputPopup && manager && manager->IsInitialized() &&
           *NameInputRequestManager::ForcePopupForNextLanding != NameInputRequestManager::ForcePopupReason::None;
}

Routine NameInputForcePopupShowStep::Execute(MainMenuLandingContext& /*context*/) {
    // Taking the reason also marks the current level as asked at, so the manager schedules nothing
    // more at this level until the app restarts.
    if (NameInputRequestManager::ConsumeAutoPopupForNextLanding() == NameInputRequestManager::ForcePopupReason::None) {
        co_return;
    }
    co_await landing::ShowForcedPopup(
        [] {
            if (const auto popups = ProfilePopUps::Instance()) popups->OpenNameInputPopupInvoluntary();
        },
        [] {
            const auto popups = ProfilePopUps::Instance();
            return popups && popups->nameInputPopup && popups->nameInputPopup->IsOpen();
        });
}

}  // namespace vintral
