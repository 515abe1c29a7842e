#pragma once

#include "game/landing/IMainMenuLandingStep.h"

namespace vintral {

/// The profile's one-time tutorial: a mask over the home screen's profile button, and then the page that its tap
/// opens, until the player closes it.
class FirstTimeProfileTutorialMaskStep final : public LandingStep {
public:
    /// The mask shows within this, or the tutorial waits for the next landing.
    static constexpr float MaskAppearTimeout = 2;

    FirstTimeProfileTutorialMaskStep() : LandingStep("FirstTime Profile Tutorial Mask") {}

    bool IsEligible(const MainMenuLandingContext& context) const override;
    Routine Execute(MainMenuLandingContext& context) override;
    void Cancel(MainMenuLandingContext& /*context*/) override { _cancelRequested = true; }

private:
    bool _cancelRequested = false;
};

}  // namespace vintral
