#pragma once

#include "game/landing/IMainMenuLandingStep.h"

namespace vintral {

/// Lets the menu slide into place before anything is shown over it.
class InitialLandingDelayStep final : public IMainMenuLandingStep {
public:
    explicit InitialLandingDelayStep(float delaySeconds) : _delaySeconds(std::max(delaySeconds, 0.0f)) {}

    std::string Name() const override { return "Initial Landing Delay"; }
    float TimeoutSeconds() const override { return _delaySeconds + 0.5f; }
    bool IsEligible(const MainMenuLandingContext& context) const override;
    Routine Execute(MainMenuLandingContext& context) override;

private:
    float _delaySeconds;
};

}  // namespace vintral
