#pragma once

#include <functional>
#include <memory>

namespace engine {

/// Calls `tick` on a worker thread once for every second of real time, until it is stopped or destroyed. Ticks never
/// overlap. It is made on the main thread.
class SecondTimer {
public:
    explicit SecondTimer(std::function<void()> tick);
    SecondTimer(const SecondTimer&) = delete;
    ~SecondTimer() { Stop(); }

    /// No tick runs after this has returned. Safe on any thread, and inside a tick.
    void Stop();

    /// For the host.
    static void Step();

    struct State;

private:
    std::shared_ptr<State> _state;
};

}  // namespace engine
