#pragma once

#include <concepts>
#include <coroutine>
#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/core/Cancellation.h"
#include "engine/core/Ref.h"

/// Work that finishes later with a result or a failure, on the main thread.
///
///     Task<int> Board::CountAsync(CancellationToken token) {
///         co_await Delay(0.5, token);
///         co_return co_await server.FetchAsync();
///     }
///
/// A task starts at once and runs to its first wait. What awaits it goes on inside the call that settles it, or at
/// once when it is already settled. Delays count game time. A task dies with its owner, as a routine does: the object
/// of a member function, else an Object, an Owner or a Ref given as its first argument. When the owner is destroyed,
/// the task is unwound at its wait, in the next step at the latest, and what awaits it fails with Canceled. A task
/// with no owner runs until it ends, so `this` of a plain class must outlive it.
namespace engine {

template <class T = void>
class Task;

namespace detail {

/// The outcome of a task, shared by the task, its completion source and what awaits it.
struct TaskStateBase {
    bool IsDone() const { return done; }
    /// Runs what waits, once. False when the state was already settled.
    bool Settle(std::exception_ptr failure);
    void Then(std::function<void()> continuation);

    bool done = false;
    std::exception_ptr error;
    std::vector<std::function<void()>> continuations;
    /// The state that this one waits for, kept while this one can still be awaited.
    std::shared_ptr<const void> upstream;
};

template <class T>
struct TaskState : TaskStateBase {
    std::optional<T> value;
};

template <>
struct TaskState<void> : TaskStateBase {};

/// Resumes a task's frame if it still exists and its owner lives.
void ResumeTask(uint64_t id);
uint64_t AddTask(std::coroutine_handle<> frame, std::optional<Owner> owner);
void RemoveTask(uint64_t id);
[[noreturn]] void ThrowEmptyTask();

/// Calls `action` once game time has moved on by `seconds`; the id removes it.
uint64_t AddGameTimer(double seconds, std::function<void()> action);
void RemoveGameTimer(uint64_t id);

template <class First>
std::optional<Owner> OwnerOf(const First& first) {
    if constexpr (std::same_as<First, Owner>)
        return first;
    else if constexpr (std::derived_from<First, Object>)
        return Owner(first);
    else if constexpr (requires {
                           first.Life();
                           Owner(first);
                       })
        return Owner(first);
    else
        return std::nullopt;
}

struct TaskPromiseBase {
    TaskPromiseBase() = default;
    template <class First, class... Rest>
    explicit TaskPromiseBase(const First& first, const Rest&...) : owner(OwnerOf(first)) {}

    std::suspend_never initial_suspend() const noexcept { return {}; }
    std::suspend_never final_suspend() const noexcept { return {}; }

    std::optional<Owner> owner;
    uint64_t id = 0;
};

template <class T>
struct TaskPromise;

struct TaskAccess {
    template <class T>
    static Task<T> Make(std::shared_ptr<TaskState<T>> state) {
        return Task<T>(std::move(state));
    }
};

/// Makes `co_await task` inside a task wait for its outcome.
template <class T>
struct TaskAwaiter {
    bool await_ready() const noexcept { return state->IsDone(); }
    template <std::derived_from<TaskPromiseBase> Promise>
    void await_suspend(std::coroutine_handle<Promise> frame) const {
        state->Then([id = frame.promise().id] { ResumeTask(id); });
    }
    T await_resume() const {
        if (state->error) std::rethrow_exception(state->error);
        if constexpr (!std::is_void_v<T>) return *state->value;
    }

    std::shared_ptr<TaskState<T>> state;
};

}  // namespace detail

/// A handle on work that ends with a `T` or a failure. Copies share one outcome; dropping them does not stop the work.
template <class T>
class [[nodiscard]] Task {
public:
    using promise_type = detail::TaskPromise<T>;

    /// No work: awaiting it throws.
    Task() = default;

    static Task FromError(std::exception_ptr failure) {
        Task task(std::make_shared<detail::TaskState<T>>());
        task._state->Settle(std::move(failure));
        return task;
    }
    template <class Error>
    static Task FromError(Error error) {
        return FromError(std::make_exception_ptr(std::move(error)));
    }
    template <class Value>
    requires(!std::is_void_v<T> && std::convertible_to<Value, T>) static Task FromResult(Value&& value) {
        Task task(std::make_shared<detail::TaskState<T>>());
        task._state->value.emplace(std::forward<Value>(value));
        task._state->Settle(nullptr);
        return task;
    }
    static Task Completed() requires std::is_void_v<T> {
        Task task(std::make_shared<detail::TaskState<T>>());
        task._state->Settle(nullptr);
        return task;
    }

    bool IsValid() const { return _state != nullptr; }
    bool IsDone() const { return _state && _state->IsDone(); }
    bool IsSucceeded() const { return IsDone() && !_state->error; }
    /// Cancelled ones included.
    bool IsFailed() const { return IsDone() && _state->error; }
    bool IsCanceled() const;
    /// Nothing unless it failed.
    std::exception_ptr Error() const { return IsDone() ? _state->error : nullptr; }
    /// The value of a task that succeeded; throws its failure, or std::logic_error while it runs.
    decltype(auto) Result() const {
        if (!IsDone()) throw std::logic_error("The task has not finished");
        if (_state->error) std::rethrow_exception(_state->error);
        if constexpr (!std::is_void_v<T>) return static_cast<const T&>(*_state->value);
    }

    /// The same outcome, or Canceled with `token` as soon as it is cancelled. The work itself goes on.
    Task WithCancellation(CancellationToken token) const;
    /// Nobody awaits it: a failure other than a cancellation is logged.
    void Forget() const;

    detail::TaskAwaiter<T> operator co_await() const {
        if (!_state) detail::ThrowEmptyTask();
        return {_state};
    }

private:
    friend struct detail::TaskAccess;
    explicit Task(std::shared_ptr<detail::TaskState<T>> state) : _state(std::move(state)) {}

    std::shared_ptr<detail::TaskState<T>> _state;
};

namespace detail {

template <class T>
struct TaskPromiseOf : TaskPromiseBase {
    using TaskPromiseBase::TaskPromiseBase;

    Task<T> get_return_object() {
        id = AddTask(std::coroutine_handle<TaskPromise<T>>::from_promise(static_cast<TaskPromise<T>&>(*this)), owner);
        return TaskAccess::Make(state);
    }
    void unhandled_exception() { state->Settle(std::current_exception()); }
    /// A frame destroyed before it returned belonged to an owner that is gone.
    ~TaskPromiseOf() {
        RemoveTask(id);
        state->Settle(std::make_exception_ptr(Canceled({}, "The task's owner is gone.")));
    }

    std::shared_ptr<TaskState<T>> state = std::make_shared<TaskState<T>>();
};

template <class T>
struct TaskPromise : TaskPromiseOf<T> {
    using TaskPromiseOf<T>::TaskPromiseOf;
    template <std::convertible_to<T> Value>
    void return_value(Value&& value) {
        this->state->value.emplace(std::forward<Value>(value));
        this->state->Settle(nullptr);
    }
};

template <>
struct TaskPromise<void> : TaskPromiseOf<void> {
    using TaskPromiseOf<void>::TaskPromiseOf;
    void return_void() { state->Settle(nullptr); }
};

}  // namespace detail

/// A task that is settled by hand. The first settle wins; later ones return false and change nothing. Main thread
/// only: a worker hands its outcome over with Threads::PostToMain.
template <class T = void>
class CompletionSource {
public:
    CompletionSource() : _state(std::make_shared<detail::TaskState<T>>()) {}

    Task<T> GetTask() const { return detail::TaskAccess::Make(_state); }
    bool IsDone() const { return _state->IsDone(); }

    template <class... Value>
    requires(sizeof...(Value) == (std::is_void_v<T> ? 0 : 1)) bool SetResult(Value&&... value) {
        if (_state->IsDone()) return false;
        if constexpr (!std::is_void_v<T>) _state->value.emplace(std::forward<Value>(value)...);
        return _state->Settle(nullptr);
    }
    bool SetError(std::exception_ptr failure) { return _state->Settle(std::move(failure)); }
    template <std::derived_from<std::exception> Error>
    bool SetError(Error error) {
        return SetError(std::make_exception_ptr(std::move(error)));
    }
    bool SetCanceled(CancellationToken token = {}) { return SetError(Canceled(std::move(token))); }

private:
    std::shared_ptr<detail::TaskState<T>> _state;
};

/// Settles after that many seconds of game time, which stands still at a time scale of 0; no time at all settles at
/// once. A cancelled token fails it with Canceled.
Task<> Delay(double seconds, CancellationToken token = {});
/// Settles in the first step in which the condition holds, or at once when it already does. The condition is asked
/// once a step while the task is awaited or kept; a condition that throws fails the task. Capture by reference or
/// `this`, as for Until: GCC 12 destroys a lambda's by-value captures twice inside a `co_await` expression.
Task<> WaitUntil(std::function<bool()> condition, CancellationToken token = {});

/// For the host.
namespace Tasks {

/// Unwinds the tasks whose owners are gone, then runs due delays and conditions.
void Step();
/// Unwinds every task without resuming what awaits it: the app is ending.
void DropAll();
int RunningCount();

}  // namespace Tasks

template <class T>
bool Task<T>::IsCanceled() const {
    if (!IsFailed()) return false;
    try {
        std::rethrow_exception(_state->error);
    } catch (const Canceled&) {
        return true;
    } catch (...) {
        return false;
    }
}

template <class T>
Task<T> Task<T>::WithCancellation(CancellationToken token) const {
    if (!_state) detail::ThrowEmptyTask();
    if (IsDone() || !token.CanBeCancelled()) return *this;
    auto next = std::make_shared<detail::TaskState<T>>();
    auto watch = std::make_shared<CancellationRegistration>(
        token.OnCancel([weak = std::weak_ptr(next)](const CancellationToken& fired) {
            if (const auto state = weak.lock()) state->Settle(std::make_exception_ptr(Canceled(fired)));
        }));
    next->upstream = _state;
    _state->Then([from = std::weak_ptr(_state), to = std::weak_ptr(next), watch] {
        watch->Reset();
        const auto state = from.lock();
        const auto next = to.lock();
        if (!state || !next || next->IsDone()) return;
        if constexpr (!std::is_void_v<T>) {
            if (!state->error) next->value = state->value;
        }
        next->Settle(state->error);
    });
    return Task(next);
}

void ForgetTask(std::shared_ptr<detail::TaskStateBase> state);

template <class T>
void Task<T>::Forget() const {
    if (_state) ForgetTask(_state);
}

}  // namespace engine
