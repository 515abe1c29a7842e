#pragma once

#include "game/landing/IMainMenuLandingStep.h"

namespace vintral {

/// Opens the path view at once when a passed or failed step waits to be played on it, and lasts until it closes.
class SkyRacePendingRunViewStep final : public LandingStep {
public:
    SkyRacePendingRunViewStep() : LandingStep("SkyRace Pending RunView") {}

    bool IsEligible(const MainMenuLandingContext& context) const override;
    Routine Execute(MainMenuLandingContext& context) override;
};

/// Opens the stage popup for the reason that the race recorded, and lasts until it closes.
class SkyRacePopupLandingStep final : public LandingStep {
public:
    SkyRacePopupLandingStep() : LandingStep("SkyRace Popup Landing Step") {}

    bool IsEligible(const MainMenuLandingContext& context) const override;
    Routine Execute(MainMenuLandingContext& context) override;
};

}  // namespace vintral
