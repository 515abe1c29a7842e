#pragma once

#include "game/landing/IMainMenuLandingStep.h"

namespace vintral {

/// Claims the welcome-back gifts once the manager has measured the absence, and shows them as a grid reward.
class WelcomeBackLandingStep final : public LandingStep {
public:
    WelcomeBackLandingStep() : LandingStep("Welcome Back Landing") {}

    bool IsEligible(const MainMenuLandingContext& context) const override;
    Routine Execute(MainMenuLandingContext& context) override;
};

}  // namespace vintral
