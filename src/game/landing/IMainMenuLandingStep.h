#pragma once

#include "game/Game.h"

namespace vintral {

struct MainMenuLandingContext;

/// One thing that may be shown when the player arrives at the main menu. It is made for one landing.
class IMainMenuLandingStep {
public:
    virtual ~IMainMenuLandingStep() = default;

    /// For the log.
    virtual std::string Name() const = 0;
    virtual float TimeoutSeconds() const = 0;
    /// Asked once, at its turn, so it sees what the steps before it have done.
    virtual bool IsEligible(const MainMenuLandingContext& context) const = 0;
    /// The step lasts as long as this routine.
    virtual Routine Execute(MainMenuLandingContext& context) = 0;
};

class IMainMenuLandingStepCancellable {
public:
    virtual ~IMainMenuLandingStepCancellable() = default;

    /// Its time is up. Its routine is stopped straight afterwards, which unwinds the routine's locals.
    virtual void Cancel(MainMenuLandingContext& context) = 0;
};

/// The base of most steps. Override Cancel only to take down something that the routine has left on the screen.
class LandingStep : public IMainMenuLandingStep, public IMainMenuLandingStepCancellable {
public:
    /// The time-outs of a step that waits for the player, and of one that waits for an animation.
    static constexpr float PlayerTimeout = 999;
    static constexpr float AnimationTimeout = 10;

    std::string Name() const final { return _name; }
    float TimeoutSeconds() const final { return _timeoutSeconds; }
    void Cancel(MainMenuLandingContext& /*context*/) override {}

protected:
    explicit LandingStep(std::string name, float timeoutSeconds = PlayerTimeout)
        : _name(std::move(name)), _timeoutSeconds(timeoutSeconds) {}

private:
    std::string _name;
    float _timeoutSeconds;
};

using LandingSteps = std::vector<std::unique_ptr<IMainMenuLandingStep>>;

}  // namespace vintral
