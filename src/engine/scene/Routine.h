#pragma once

#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>
#include <utility>

namespace engine {

/// What a suspended routine waits for. Made by the functions below and given to `co_await`.
class Wait {
public:
    enum class Kind { Step, EndOfFrame, GameTime, RealTime, Condition };

    explicit Wait(Kind kind, float seconds = 0, std::function<bool()> isOver = {})
        : kind(kind), seconds(seconds), isOver(std::move(isOver)) {}

    bool await_ready() const { return kind == Kind::Condition && isOver(); }
    void await_suspend(std::coroutine_handle<> routine);
    void await_resume() const {}

    Kind kind;
    float seconds;
    std::function<bool()> isOver;
};

Wait NextStep();
Wait EndOfFrame();
/// Timed waits last at least one step and carry no remainder.
Wait Seconds(float seconds);
Wait RealSeconds(float seconds);
/// Goes on at once when the condition already holds. Capture by reference or `this`: the routine's locals outlive the
/// wait, and GCC 12 destroys a lambda's by-value captures twice inside a `co_await` expression.
Wait Until(std::function<bool()> condition);
Wait While(std::function<bool()> condition);

/// A procedure spread over steps. Start one with Component::StartRoutine, or `co_await` it inside another.
/// Take parameters by value, and make it a named function: a lambda's captures would be gone after the first wait.
class [[nodiscard]] Routine {
public:
    struct promise_type {
        struct ReturnToCaller : std::suspend_always {
            std::coroutine_handle<> await_suspend(std::coroutine_handle<promise_type> done) const noexcept {
                return done.promise().caller;
            }
        };

        Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
        std::suspend_always initial_suspend() const noexcept { return {}; }
        ReturnToCaller final_suspend() const noexcept { return {}; }
        void return_void() const {}
        void unhandled_exception() { error = std::current_exception(); }

        std::coroutine_handle<> caller = std::noop_coroutine();
        std::exception_ptr error;
    };

    Routine(Routine&& other) noexcept : _frame(std::exchange(other._frame, {})) {}
    ~Routine() {
        if (_frame) _frame.destroy();
    }

    bool await_ready() const { return false; }
    std::coroutine_handle<> await_suspend(std::coroutine_handle<> caller) const {
        _frame.promise().caller = caller;
        return _frame;
    }
    void await_resume() const {
        if (_frame.promise().error) std::rethrow_exception(_frame.promise().error);
    }

private:
    friend class RoutineRunner;
    explicit Routine(std::coroutine_handle<promise_type> frame) : _frame(frame) {}

    std::coroutine_handle<promise_type> _frame;
};

/// A started routine. Stale and empty handles are harmless; `co_await` waits for its end.
class RoutineHandle {
public:
    RoutineHandle() = default;

    bool IsRunning() const;
    explicit operator bool() const { return IsRunning(); }
    void Stop() const;
    Wait operator co_await() const;

private:
    friend class RoutineRunner;
    explicit RoutineHandle(uint64_t id) : _id(id) {}

    uint64_t _id = 0;
};

}  // namespace engine
