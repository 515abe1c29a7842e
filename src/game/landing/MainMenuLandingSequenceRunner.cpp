/*
 * Runs a landing as two routines: the sequence, which picks steps in turn, and the current step,
 * which it starts, watches and stops when its time is up. Keeping the step in a routine of its own
 * is what lets the sequence outlive a step that hangs or throws. Play is locked before the first
 * step and unlocked after the last.
 */
#include "game/landing/MainMenuLandingSequenceRunner.h"

#include "engine/core/Fault.h"
#include "game/landing/LandingStepList.h"
#include "game/landing/MainMenuLandingContext.h"

namespace vintral {
namespace {

constexpr float ShortestTimeout = 0.1f;

}  // namespace

void MainMenuLandingSequenceRunner::OnCreate() {
    JoinOwnLandingSteps(*this);
}

void MainMenuLandingSequenceRunner::Run(const MainMenuLandingContext& context, LandingSteps steps) {
    // The step goes first: it refers to what the sequence owns.
    _step.Stop();
    _running.Stop();
    // Replaced after both routines have stopped, since they hold references into the old context
    // and steps.
    _context.emplace(context);
    _steps = std::move(steps);
    _running = StartRoutine(RunSequence());
}

Routine MainMenuLandingSequenceRunner::RunSequence() {
    MainMenuLandingContext& context = *_context;
    const LandingSteps& steps = _steps;
    _isRunning = true;
    context.SetPlayInteractable(false);
    // Whatever is thrown while choosing or running steps ends the sequence here, so that Play is
    // still unlocked below.
    try {
        co_await RunSteps(context, steps);
    } catch (const std::exception& error) {
        ReportFault(error);
    }
    context.SetPlayInteractable(true);
    _isRunning = false;
}

Routine MainMenuLandingSequenceRunner::RunSteps(MainMenuLandingContext& context, const LandingSteps& steps) {
    const double start = Time::Now();
    for (const auto& step : steps) {
        // Tested between steps, so it does not cut short one that is running. Returning still
        // leads to the unlocking in RunSequence.
        if (Time::Now() - start >= globalFailSafeSeconds) {
            Log::Warning("[MainMenuLanding] Global fail-safe hit ({}s). Enabling Play.", globalFailSafeSeconds);
            co_return;
        }
        // Eligibility is asked right before Execute, with no wait between, so Execute may rely on
        // what IsEligible found.
        if (step && step->IsEligible(context)) co_await RunWithTimeout(*step, context);
    }
}

/// A step that throws is logged by the engine, and has ended like any other.
Routine MainMenuLandingSequenceRunner::RunWithTimeout(IMainMenuLandingStep& step, MainMenuLandingContext& context) {
    // A step that gives 0 or less still gets 0.1 seconds.
    const float timeout = std::max(step.TimeoutSeconds(), ShortestTimeout);
    _step = StartRoutine(StepWrapper(step, context));
    for (float waited = 0; _step && waited < timeout; waited += Time::Delta()) co_await NextStep();
    if (!_step) co_return;

    Log::Warning("[MainMenuLanding] Step timeout: {} ({}s). Requesting cancel.", step.Name(), timeout);
    if (auto* cancellable = dynamic_cast<IMainMenuLandingStepCancellable*>(&step)) {
        // Cancel comes before Stop, while the routine's locals still exist, and is guarded so that
        // a throw from it cannot skip the Stop.
        Guarded([&] { cancellable->Cancel(context); });
    }
    _step.Stop();
}

Routine MainMenuLandingSequenceRunner::StepWrapper(IMainMenuLandingStep& step, MainMenuLandingContext& context) {
    co_await step.Execute(context);
}

}  // namespace vintral
