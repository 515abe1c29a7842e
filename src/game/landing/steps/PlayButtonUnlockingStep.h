#pragma once

#include "game/landing/IMainMenuLandingStep.h"

namespace vintral {

/// Ends the landing after a won level with a flourish of the Play button.
class PlayButtonUnlockingStep final : public IMainMenuLandingStep {
public:
    explicit PlayButtonUnlockingStep(float delaySeconds) : _delaySeconds(std::max(delaySeconds, 0.0f)) {}

    static void OnLevelCompleted() { _animCanPlay = true; }

    std::string Name() const override { return "Play Button Unlocking Step"; }
    float TimeoutSeconds() const override { return _delaySeconds + 2; }
    bool IsEligible(const MainMenuLandingContext& context) const override;
    Routine Execute(MainMenuLandingContext& context) override;

private:
    static inline Static<bool> _animCanPlay{false};
    float _delaySeconds;
};

}  // namespace vintral
