#pragma once

#include <memory>

#include "engine/core/Event.h"

namespace engine {

/// A handle on a countdown in real time, which includes time spent suspended. Stale and empty handles are harmless,
/// and the callbacks may use any handle, their own too.
class Countdown {
public:
    /// `onUpdate` gets the elapsed seconds in every step, the last time just before `onComplete`. The countdown dies
    /// with its owner: one of AppOwner() or of a kept node survives scene loads.
    static Countdown Start(Owner owner, double seconds, Action onComplete, std::function<void(float)> onUpdate = {});

    void Cancel() const;
    void Pause() const;
    void Resume() const;
    /// Neither completed nor cancelled.
    bool IsActive() const;

    /// For the host.
    static void Step();

    struct State;

private:
    std::weak_ptr<State> _state;
};

}  // namespace engine
