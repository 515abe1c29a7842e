#pragma once

#include "game/landing/IMainMenuLandingStep.h"

namespace vintral {

/// Opens the calendar once when the daily puzzle first unlocks, and on the way back from a solved day whose chest is
/// due, so that it is paid. It lasts until the calendar closes, or until a reward screen that it opened has closed.
class DailyPuzzleCalendarForceShowStep final : public LandingStep {
public:
    DailyPuzzleCalendarForceShowStep() : LandingStep("Daily Puzzle Calendar Force Show") {}

    bool IsEligible(const MainMenuLandingContext& context) const override;
    Routine Execute(MainMenuLandingContext& context) override;
    void Cancel(MainMenuLandingContext& context) override;

private:
    bool _cancelRequested = false;
};

}  // namespace vintral
