#pragma once

#include "game/landing/IMainMenuLandingStep.h"

namespace vintral {

/// Starts the league button's token flight for the last win and holds the landing until it has begun.
class LeagueLandingAnimStep final : public LandingStep {
public:
    LeagueLandingAnimStep() : LandingStep("League Landing Anim", AnimationTimeout) {}

    bool IsEligible(const MainMenuLandingContext& context) const override;
    Routine Execute(MainMenuLandingContext& context) override;
};

/// Holds the landing until the flying tokens have reached the league's button.
class LeagueTokenCollectWaitStep final : public LandingStep {
public:
    LeagueTokenCollectWaitStep() : LandingStep("League Token Collect Wait", AnimationTimeout) {}

    bool IsEligible(const MainMenuLandingContext& context) const override;
    Routine Execute(MainMenuLandingContext& context) override;
};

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

/// Starts the league's new season that the manager noted, while no tournament is joined, and then tells the player
/// with the season-reset popup; it lasts while the popup is open.
class SeasonResetStep final : public LandingStep {
public:
    SeasonResetStep() : LandingStep("Season Reset") {}

    bool IsEligible(const MainMenuLandingContext& context) const override;
    Routine Execute(MainMenuLandingContext& context) override;
    void Cancel(MainMenuLandingContext& /*context*/) override { _cancelRequested = true; }

private:
    bool _cancelRequested = false;
};

}  // namespace vintral
