#pragma once

#include <string>
#include <vector>

#include "game/landing/IMainMenuLandingStep.h"

namespace vintral {

/// The steps of a landing, made anew from the steps that are joined to their order. Their order decides what the
/// player sees first.
LandingSteps MakeLandingSteps();
/// Joins the steps of the landing itself, which are no feature's, for as long as `owner` lives.
void JoinOwnLandingSteps(engine::Owner owner);

/// For scenarios: from now on no landing makes a later feature's step, except those of the rows named, so that a
/// feature that ships on a scenario's date keeps its popups out of a landing that the scenario is not about. The
/// first half's steps are always made. Nothing calls it in the game, and a restart of the app lets every step back.
void HoldBackLaterLandingSteps(std::vector<std::string> kept);

}  // namespace vintral
