#pragma once

#include <optional>

#include "game/landing/IMainMenuLandingStep.h"
#include "game/landing/MainMenuLandingContext.h"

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
    Routine RunSequence();
    Routine RunSteps(MainMenuLandingContext& context, const LandingSteps& steps);
    Routine RunWithTimeout(IMainMenuLandingStep& step, MainMenuLandingContext& context);
    static Routine StepWrapper(IMainMenuLandingStep& step, MainMenuLandingContext& context);

    // The sequence's context and steps are the runner's, not its routine's: when the runner goes with its scene, the
    // routines are stopped in the order they began, and the step's routine, stopped after the sequence's, still
    // refers to both.
    std::optional<MainMenuLandingContext> _context;
    LandingSteps _steps;
    RoutineHandle _running;
    RoutineHandle _step;
    bool _isRunning = false;
};

}  // namespace vintral
