#include "game/landing/LandingStepList.h"

#include "game/foundation/slots/Orders.h"
#include "game/landing/steps/InitialLandingDelayStep.h"
#include "game/landing/steps/NoAdsForcePopupShowStep.h"
#include "game/landing/steps/RescueSteps.h"
#include "game/landing/steps/UpdatePopupForceShowStep.h"

namespace vintral {
namespace {

constexpr float InitialDelaySeconds = 0.85f;

}  // namespace

LandingSteps MakeLandingSteps() {
    return LandingStepOrder.Collect();
}

void JoinOwnLandingSteps(engine::Owner owner) {
    LandingStepOrder.Join("UpdatePopupForceShowStep", owner,
                          [] { return std::make_unique<UpdatePopupForceShowStep>(); });
    LandingStepOrder.Join("PrepareRescueTargetsStep", owner,
                          [] { return std::make_unique<PrepareRescueTargetsStep>(); });
    LandingStepOrder.Join("InitialLandingDelayStep", owner,
                          [] { return std::make_unique<InitialLandingDelayStep>(InitialDelaySeconds); });
    LandingStepOrder.Join("RescuePurchaseStep", owner, [] { return std::make_unique<RescuePurchaseStep>(); });
    LandingStepOrder.Join("NoAdsForcePopupShowStep", owner, [] { return std::make_unique<NoAdsForcePopupShowStep>(); });
}

}  // namespace vintral
