#pragma once

#include "game/landing/IMainMenuLandingStep.h"

namespace vintral {

/// Starts the meter's star after a win, or its drain after a loss.
class RainbowYarnLandingAnimStep final : public LandingStep {
public:
    RainbowYarnLandingAnimStep() : LandingStep("RainbowYarn Landing Anim", AnimationTimeout) {}
    bool IsEligible(const MainMenuLandingContext& context) const override;
    Routine Execute(MainMenuLandingContext& context) override;
};

/// Waits for a star that has yet to set off to land in the meter.
class RainbowYarnStarCollectWaitStep final : public LandingStep {
public:
    RainbowYarnStarCollectWaitStep() : LandingStep("RainbowYarn Star Collect Wait", AnimationTimeout) {}
    bool IsEligible(const MainMenuLandingContext& context) const override;
    Routine Execute(MainMenuLandingContext& context) override;
};

/// Waits until the activation screen has come and gone.
class RainbowYarnRewardUIStep final : public LandingStep {
public:
    RainbowYarnRewardUIStep() : LandingStep("RainbowYarn Reward UI") {}
    bool IsEligible(const MainMenuLandingContext& context) const override;
    Routine Execute(MainMenuLandingContext& context) override;
};

/// Introduces the rainbow yarn with its popup, and the info panel after that.
class RainbowYarnTutorialPopupStep final : public LandingStep {
public:
    RainbowYarnTutorialPopupStep() : LandingStep("Rainbow Yarn Tutorial Popup") {}
    bool IsEligible(const MainMenuLandingContext& context) const override;
    Routine Execute(MainMenuLandingContext& context) override;
};

}  // namespace vintral
