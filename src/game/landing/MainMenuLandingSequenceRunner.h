#pragma once

#include "game/landing/IMainMenuLandingStep.h"

namespace vintral {

/// Plays the steps of a landing one after another, with Play locked and the menu blocked until the last has ended.
class MainMenuLandingSequenceRunner final : public Component {
public:
    /// Abandons a sequence that is still running, and plays this one up to its first wait.
    void Run(const MainMenuLandingContext& context, LandingSteps steps);
    bool IsRunning() const { return _isRunning; }

    /// No step begins later than this into a landing.
    float globalFailSafeSeconds = 999;

private:
    void OnCreate() override;
    Routine RunSequence(MainMenuLandingContext context, LandingSteps steps);
    Routine RunSteps(MainMenuLandingContext& context, const LandingSteps& steps);
    Routine RunWithTimeout(IMainMenuLandingStep& step, MainMenuLandingContext& context);
    static Routine StepWrapper(IMainMenuLandingStep& step, MainMenuLandingContext& context);

    RoutineHandle _running;
    RoutineHandle _step;
    bool _isRunning = false;
};

}  // namespace vintral
