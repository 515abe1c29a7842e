#pragma once

#include "game/landing/IMainMenuLandingStep.h"

namespace vintral {

class UpdatePopup;

/// Asks the player of an old version to update, before anything else.
class UpdatePopupForceShowStep final : public LandingStep {
public:
    UpdatePopupForceShowStep() : LandingStep("Update Popup") {}

    bool IsEligible(const MainMenuLandingContext& context) const override;
    Routine Execute(MainMenuLandingContext& context) override;

private:
    Ref<UpdatePopup> _popup;
};

}  // namespace vintral
