#pragma once

#include "game/landing/IMainMenuLandingStep.h"

namespace vintral {

/// Opens the endless stitch's popup when the endless stitch has asked for it, and waits until it is closed.
class EndlessStitchForcePopupShowStep final : public LandingStep {
public:
    EndlessStitchForcePopupShowStep() : LandingStep("Endless Stitch Force Popup") {}

    bool IsEligible(const MainMenuLandingContext& context) const override;
    Routine Execute(MainMenuLandingContext& context) override;
};

}  // namespace vintral
