#pragma once

#include "game/landing/IMainMenuLandingStep.h"

namespace vintral {

class LeagueTournamentView;

/// Opens the tournament screen on a finished tournament's result, online, and lasts until the screen has closed and
/// what the claim showed after it (the reward screen and the league points) is over.
class LeagueForceResultViewShowStep final : public LandingStep {
public:
    LeagueForceResultViewShowStep() : LandingStep("League Force Result View") {}

    bool IsEligible(const MainMenuLandingContext& context) const override;
    Routine Execute(MainMenuLandingContext& context) override;
    void Cancel(MainMenuLandingContext& context) override;

private:
    /// The screen that eligibility found; the routine works on it.
    mutable Ref<LeagueTournamentView> _tournamentView;
    bool _cancelled = false;
};

}  // namespace vintral
