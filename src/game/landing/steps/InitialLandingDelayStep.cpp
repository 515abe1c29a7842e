/*
 * Holds the landing for the configured seconds; a delay of 0, or a context marked by the Sky Race
 * step, skips it.
 */
#include "game/landing/steps/InitialLandingDelayStep.h"

#include "game/landing/MainMenuLandingContext.h"

namespace vintral {

bool InitialLandingDelayStep::IsEligible(const MainMenuLandingContext& context) const {
    return _delaySeconds > 0 && !context.DidSkyRacePendingRunViewStepExecute;
}

Routine InitialLandingDelayStep::Execute(MainMenuLandingContext& /*context*/) {
    co_await Seconds(_delaySeconds);
}

}  // namespace vintral
