#pragma once

#include "game/landing/IMainMenuLandingStep.h"

namespace vintral {

/// Shows the follow-us invitation by itself when its manager has asked for it.
class FollowUsForcePopupShowStep final : public LandingStep {
public:
    FollowUsForcePopupShowStep() : LandingStep("Follow Us Force Popup") {}

    bool IsEligible(const MainMenuLandingContext& context) const override;
    Routine Execute(MainMenuLandingContext& context) override;
};

}  // namespace vintral
