#pragma once

#include "game/landing/IMainMenuLandingStep.h"

namespace vintral {

/// Opens the name popup by itself when the request manager has asked for it.
class NameInputForcePopupShowStep final : public LandingStep {
public:
    NameInputForcePopupShowStep() : LandingStep("Name Input Force Popup") {}

    bool IsEligible(const MainMenuLandingContext& context) const override;
    Routine Execute(MainMenuLandingContext& context) override;
};

}  // namespace vintral
