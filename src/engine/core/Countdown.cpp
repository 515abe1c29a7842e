/*
 * Drives countdowns from one list that owns their states, while handles only refer to them weakly.
 * The static Step brings each state up to the real clock, then drops those that ended or lost
 * their owner. Cancelling merely marks a state, so the list does not change under a running
 * callback.
 */
#include "engine/core/Countdown.h"

#include "engine/core/Fault.h"
#include "engine/core/Lists.h"
#include "engine/core/Static.h"
#include "engine/core/Time.h"

namespace engine {

struct Countdown::State {
    bool IsActive() const { return !ended && owner.IsAlive(); }
    bool IsCounting() const { return IsActive() && !pausedAt; }

    void Step() {
        if (!IsCounting()) return;
        // Capped so that the last update reports the exact length: 3 seconds, first stepped at
        // 3.2, reports 3.
        const double elapsed = std::min(Time::Real() - startedAt, seconds);
        if (onUpdate) Guarded([&] { onUpdate(static_cast<float>(elapsed)); });
        // The update callback may have cancelled or paused this countdown, so its state is checked
        // again before completion.
        if (elapsed < seconds || !IsCounting()) return;
        // Set before the callback, so a handle used inside it already reads as inactive.
        ended = true;
        if (onComplete) Guarded(onComplete);
    }

    Owner owner;
    double seconds;
    Action onComplete;
    std::function<void(float)> onUpdate;
    double startedAt = Time::Real();
    std::optional<double> pausedAt;
    bool ended = false;
};

namespace {
Static<std::vector<std::shared_ptr<Countdown::State>>> countdowns;
}

Countdown Countdown::Start(Owner owner, double seconds, Action onComplete, std::function<void(float)> onUpdate) {
    countdowns->push_back(std::make_shared<State>(State{owner, seconds, std::move(onComplete), std::move(onUpdate)}));
    Countdown handle;
    handle._state = countdowns->back();
    return handle;
}

void Countdown::Cancel() const {
    if (const auto state = _state.lock()) state->ended = true;
}

void Countdown::Pause() const {
    const auto state = _state.lock();
    if (state && !state->pausedAt) state->pausedAt = Time::Real();
}

void Countdown::Resume() const {
    const auto state = _state.lock();
    if (!state || !state->pausedAt) return;
    // Shifts the start by the length of the pause: started at 10, paused at 12 and resumed at 20,
    // it counts from 18 and still has 2 seconds elapsed.
    state->startedAt += Time::Real() - *state->pausedAt;
    state->pausedAt.reset();
}

bool Countdown::IsActive() const {
    const auto state = _state.lock();
    return state && state->IsActive();
}

void Countdown::Step() {
    for (const auto& countdown : Snapshot(*countdowns)) countdown->Step();
    std::erase_if(*countdowns, [](const auto& countdown) { return !countdown->IsActive(); });
}

}  // namespace engine
