#pragma once

#include "game/landing/IMainMenuLandingStep.h"

namespace vintral {

/// The steps of a landing, made anew from the steps that are joined to their order. Their order decides what the
/// player sees first.
LandingSteps MakeLandingSteps();
/// Joins the steps of the landing itself, which are no feature's, for as long as `owner` lives.
void JoinOwnLandingSteps(engine::Owner owner);

}  // namespace vintral
