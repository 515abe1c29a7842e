#pragma once

#include "game/landing/IMainMenuLandingStep.h"

namespace vintral {

/// Opens the daily bonus's board when a box is due, once the manager has looked, and lasts until its flow ends.
class DailyBonusLandingStep final : public LandingStep {
public:
    static constexpr float OpenDelaySeconds = 0.15f;

    DailyBonusLandingStep() : LandingStep("Daily Bonus Landing") {}
    bool IsEligible(const MainMenuLandingContext& context) const override;
    Routine Execute(MainMenuLandingContext& context) override;
};

}  // namespace vintral
