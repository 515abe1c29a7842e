/*
 * `Step` finds the timers that are due and hands their ticks to workers. The list and the queued
 * work share each timer's state, so it outlives the `SecondTimer` itself.
 */
#include "engine/core/SecondTimer.h"

#include <atomic>
#include <mutex>

#include "engine/core/Static.h"
#include "engine/core/Threads.h"
#include "engine/core/Time.h"

namespace engine {

struct SecondTimer::State {
    std::function<void()> tick;
    double nextTickAt = 0;
    std::atomic<bool> stopped = false;
    // Recursive, so that a tick can call `Stop` on its own timer.
    std::recursive_mutex ticking;
};

namespace {
Static<std::vector<std::shared_ptr<SecondTimer::State>>> timers;
}

SecondTimer::SecondTimer(std::function<void()> tick) : _state(std::make_shared<State>()) {
    _state->tick = std::move(tick);
    _state->nextTickAt = Time::Real() + 1;
    timers->push_back(_state);
}

void SecondTimer::Stop() {
    // Set before the lock is taken, so that a running batch ends after its current tick.
    _state->stopped = true;
    const std::lock_guard waitForTick(_state->ticking);
}

void SecondTimer::Step() {
    std::erase_if(*timers, [](const auto& timer) { return timer->stopped.load(); });
    for (const auto& timer : *timers) {
        // With the next tick at 10 and the time at 12.3, three ticks are due and the next is at
        // 13.
        const int due = static_cast<int>(std::floor(Time::Real() - timer->nextTickAt)) + 1;
        if (due <= 0) continue;
        timer->nextTickAt += due;
        Threads::RunOnWorker([timer, due] {
            const std::lock_guard lock(timer->ticking);
            for (int n = 0; n < due && !timer->stopped; ++n) timer->tick();
        });
    }
}

}  // namespace engine
