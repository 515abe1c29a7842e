#pragma once

#include "game/landing/IMainMenuLandingStep.h"

namespace vintral {

/// The steps of a landing, made anew. Their order decides what the player sees first.
LandingSteps MakeLandingSteps();

}  // namespace vintral
