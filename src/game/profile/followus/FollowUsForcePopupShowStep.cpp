#include "game/profile/followus/FollowUsForcePopupShowStep.h"

#include "game/landing/LandingFrames.h"
#include "game/profile/followus/FollowUsManager.h"
#include "game/profile/followus/FollowUsPopUp.h"

namespace vintral {

bool FollowUsForcePopupShowStep::IsEligible(const MainMenuLandingContext& /*context*/) const {
    return FollowUsManager::Instance() &&
           *FollowUsManager::ForcePopupForNextLanding != FollowUsManager::ForcePopupReason::None;
}

Routine FollowUsForcePopupShowStep::Execute(MainMenuLandingContext& /*context*/) {
    if (FollowUsManager::ConsumeAutoPopupForNextLanding() == FollowUsManager::ForcePopupReason::None) co_return;
    // The popup is made when it opens; until then there is none, which counts as closed.
    auto popup = std::make_shared<Ref<FollowUsPopUp>>();
    // Made apart from the co_await: GCC 12 destroys the lambdas' captures twice inside a co_await expression.
    const Routine show = landing::ShowForcedPopup(
        [popup] {
            if (const auto manager = FollowUsManager::Instance()) *popup = manager->InstantiateAndOpenPopUp();
        },
        [popup] { return *popup && (*popup)->IsOpen(); });
    co_await show;
}

}  // namespace vintral
