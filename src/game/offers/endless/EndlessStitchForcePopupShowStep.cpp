/*
 * Sets up the landing step from the manager's usual hooks, pointing it at the popup in the landing
 * context and replacing how the reason is taken. Taking a reason also clears it, so each request
 * is answered once.
 */
#include "game/offers/endless/EndlessStitchForcePopupShowStep.h"

#include "game/landing/MainMenuLandingContext.h"
#include "game/offers/endless/EndlessStitchManager.h"
#include "game/offers/endless/EndlessStitchPopup.h"

namespace vintral {
namespace {

ForcedPopupHooks EndlessStitchHooks() {
    ForcedPopupHooks hooks = ManagerForcedPopupHooks<EndlessStitchManager>(
        [](const MainMenuLandingContext& context) -> Ref<PopUpBase> { return context.EndlessStitchPopup; });
    // The first unlock's popup marks the popup seen as its reason is taken.
    hooks.takeReason = [] {
        // The stored reason is None after this call, so asking twice gives true, then false,
        // unless a new request came in between.
        const auto reason = EndlessStitchManager::ConsumeAutoPopupForNextLanding();
        if (reason == EndlessStitchManager::ForcePopupReason::FirstUnlock) {
            if (const Ref<EndlessStitchManager> manager = EndlessStitchManager::Instance())
                manager->SetHasSeenPopup(true);
        }
        return reason != EndlessStitchManager::ForcePopupReason::None;
    };
    return hooks;
}

}  // namespace

EndlessStitchForcePopupShowStep::EndlessStitchForcePopupShowStep()
    : ForcedPopupStep("Endless Stitch Force Popup", EndlessStitchHooks()) {}

}  // namespace vintral
