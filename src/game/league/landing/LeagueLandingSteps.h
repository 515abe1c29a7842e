#pragma once

#include "game/landing/IMainMenuLandingStep.h"

namespace vintral {

/// Opens the unlock or the play-one-level popup, as the league's button asked when the menu opened, once an app run,
/// and lasts until it closes.
class LeagueForcePopupShowStep final : public LandingStep {
public:
    LeagueForcePopupShowStep() : LandingStep("League Force Popup") {}

    bool IsEligible(const MainMenuLandingContext& context) const override;
    Routine Execute(MainMenuLandingContext& context) override;
    void Cancel(MainMenuLandingContext& /*context*/) override { _cancelRequested = true; }

private:
    template <class Popup>
    Routine ShowPopup(Ref<Popup> popup);

    bool _cancelRequested = false;
};

}  // namespace vintral
