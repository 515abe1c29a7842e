#pragma once

#include "game/landing/IMainMenuLandingStep.h"

namespace vintral {

// The two steps for goods that were bought outside the purchase flow. The goods have been granted already.

/// Rolls their counters back as the menu appears, so that the goods are seen to arrive.
class PrepareRescueTargetsStep final : public IMainMenuLandingStep {
public:
    std::string Name() const override { return "Prepare Rescue Targets"; }
    float TimeoutSeconds() const override { return 1; }
    bool IsEligible(const MainMenuLandingContext& context) const override;
    Routine Execute(MainMenuLandingContext& context) override;
};

/// Shows them, once.
class RescuePurchaseStep final : public LandingStep {
public:
    RescuePurchaseStep() : LandingStep("Rescue Purchase Popup") {}

    bool IsEligible(const MainMenuLandingContext& context) const override;
    Routine Execute(MainMenuLandingContext& context) override;
};

}  // namespace vintral
