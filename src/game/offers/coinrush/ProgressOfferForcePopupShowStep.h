#pragma once

#include "game/landing/IMainMenuLandingStep.h"

namespace vintral {

/// Opens the coin rush's popup when the coin rush has asked for it, and waits until it and its rules have closed.
class ProgressOfferForcePopupShowStep final : public LandingStep {
public:
    ProgressOfferForcePopupShowStep() : LandingStep("Progress Offer Force Popup") {}

    bool IsEligible(const MainMenuLandingContext& context) const override;
    Routine Execute(MainMenuLandingContext& context) override;
};

}  // namespace vintral
