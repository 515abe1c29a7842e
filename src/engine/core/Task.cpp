/*
 * Keeps the coroutine frames, game timers and polled conditions behind tasks, and moves them on
 * from `Tasks::Step`. A frame is listed when its promise makes the task and is taken off by the
 * promise's destructor, whether it finished or was destroyed. Settling a state runs its
 * continuations inside the same call; an awaiting task's continuation goes through `ResumeTask`,
 * which looks its frame up by id. The lists have no locks, so all of this belongs on one thread.
 */
#include "engine/core/Task.h"

#include <algorithm>
#include <map>

#include "engine/core/Fault.h"
#include "engine/core/Log.h"
#include "engine/core/Static.h"
#include "engine/core/Time.h"

namespace engine {
namespace {

struct Frame {
    std::coroutine_handle<> handle;
    // Empty for a task without an owner, which is never orphaned. An owner that is set but not
    // alive makes the frame an orphan.
    std::optional<Owner> owner;
};

struct Timer {
    uint64_t id = 0;
    double end = 0;
    std::function<void()> action;
};

struct Poll {
    std::function<bool()> condition;
    std::shared_ptr<detail::TaskStateBase> state;
};

/// By id, which only grows, so that the oldest task comes first.
Static<std::map<uint64_t, Frame>> frames;
Static<std::vector<Timer>> timers;
Static<std::vector<Poll>> polls;
Static<uint64_t> lastId{0};
Static<bool> dropping{false};

bool IsOrphaned(const Frame& frame) {
    return frame.owner && !frame.owner->IsAlive();
}

// Does not erase the entry itself: destroying the frame runs the promise's destructor, which calls
// `RemoveTask`.
void Destroy(uint64_t id) {
    const auto found = frames->find(id);
    if (found != frames->end()) found->second.handle.destroy();
}

void UnwindOrphans() {
    // Ids are collected first, because destroying a frame erases it from the map being walked.
    // Unwinding one can also remove another, which `Destroy` then no longer finds.
    std::vector<uint64_t> orphans;
    for (const auto& [id, frame] : *frames) {
        if (IsOrphaned(frame)) orphans.push_back(id);
    }
    for (const uint64_t id : orphans) Destroy(id);
}

void RunDueTimers() {
    const double now = Time::Now() + Time::Tolerance;
    // Due timers leave the list before any action runs, since an action may resume a task that
    // adds or removes timers.
    std::vector<Timer> due;
    std::erase_if(*timers, [&](Timer& timer) {
        if (timer.end > now) return false;
        due.push_back(std::move(timer));
        return true;
    });
    // Actions run in order of their end times, and those with equal ends in the order they were
    // added.
    std::stable_sort(due.begin(), due.end(), [](const Timer& a, const Timer& b) { return a.end < b.end; });
    for (Timer& timer : due) Guarded(timer.action);
}

/// A task that nobody holds any longer cannot be awaited, and its condition may point at what is gone.
void RunPolls() {
    std::erase_if(*polls, [](const Poll& poll) { return poll.state->IsDone() || poll.state.use_count() == 1; });
    // Conditions run from a copy, because one may start another wait and so grow `polls`.
    const std::vector<Poll> asked = *polls;
    for (const Poll& poll : asked) {
        // Held by the list and by this copy of it only.
        if (poll.state->IsDone() || poll.state.use_count() <= 2) continue;
        try {
            if (poll.condition()) poll.state->Settle(nullptr);
        } catch (...) {
            poll.state->Settle(std::current_exception());
        }
    }
    std::erase_if(*polls, [](const Poll& poll) { return poll.state->IsDone(); });
}

}  // namespace

bool detail::TaskStateBase::Settle(std::exception_ptr failure) {
    if (done) return false;
    // Marked done before the continuations run, so that a nested `Settle` returns false and a
    // nested `Then` runs at once instead of joining a list already taken.
    done = true;
    error = std::move(failure);
    upstream.reset();
    for (const std::function<void()>& continuation : std::exchange(continuations, {})) Guarded(continuation);
    return true;
}

void detail::TaskStateBase::Then(std::function<void()> continuation) {
    if (done)
        Guarded(continuation);
    else
        continuations.push_back(std::move(continuation));
}

void detail::ResumeTask(uint64_t id) {
    if (*dropping) return;
    // The id may outlast its frame, so a late continuation finds nothing here rather than resuming
    // a destroyed handle.
    const auto found = frames->find(id);
    if (found == frames->end() || IsOrphaned(found->second)) return;
    found->second.handle.resume();
}

uint64_t detail::AddTask(std::coroutine_handle<> frame, std::optional<Owner> owner) {
    const uint64_t id = ++*lastId;
    frames->emplace(id, Frame{frame, owner});
    return id;
}

void detail::RemoveTask(uint64_t id) {
    frames->erase(id);
}

void detail::ThrowEmptyTask() {
    throw std::logic_error("Awaited a task that holds no work");
}

uint64_t detail::AddGameTimer(double seconds, std::function<void()> action) {
    const uint64_t id = ++*lastId;
    timers->push_back({id, Time::Now() + seconds, std::move(action)});
    return id;
}

void detail::RemoveGameTimer(uint64_t id) {
    std::erase_if(*timers, [id](const Timer& timer) { return timer.id == id; });
}

void ForgetTask(std::shared_ptr<detail::TaskStateBase> state) {
    // The continuation is stored in the state itself, so a strong pointer would form a cycle and
    // keep an unsettled state alive.
    state->Then([weak = std::weak_ptr(state)] {
        const auto settled = weak.lock();
        if (!settled || !settled->error) return;
        try {
            std::rethrow_exception(settled->error);
        } catch (const Canceled&) {
        } catch (const std::exception& error) {
            Log::Error("A task that nobody awaited failed: {}", error.what());
        }
    });
}

Task<> Delay(double seconds, CancellationToken token) {
    if (token.IsCancelled()) return Task<>::FromError(Canceled(token));
    // Written as a negation so that not a number also completes at once, like zero and negative
    // times.
    if (!(seconds > 0)) return Task<>::Completed();

    CompletionSource<> source;
    // The timer and the cancellation each have to call off the other. The shared registration
    // exists before either callback, and is filled in once the timer's id is known.
    auto watch = std::make_shared<CancellationRegistration>();
    const uint64_t timer = detail::AddGameTimer(seconds, [source, watch]() mutable {
        watch->Reset();
        source.SetResult();
    });
    *watch = token.OnCancel([source, timer](const CancellationToken& fired) mutable {
        detail::RemoveGameTimer(timer);
        source.SetCanceled(fired);
    });
    return source.GetTask();
}

Task<> WaitUntil(std::function<bool()> condition, CancellationToken token) {
    if (token.IsCancelled()) return Task<>::FromError(Canceled(token));
    try {
        if (condition()) return Task<>::Completed();
    } catch (...) {
        return Task<>::FromError(std::current_exception());
    }

    auto state = std::make_shared<detail::TaskState<void>>();
    if (token.CanBeCancelled()) {
        // The callback holds the state weakly, because `RunPolls` counts strong references to see
        // whether anyone still keeps the task.
        auto watch = std::make_shared<CancellationRegistration>(
            token.OnCancel([weak = std::weak_ptr(state)](const CancellationToken& fired) {
                if (const auto cancelled = weak.lock()) cancelled->Settle(std::make_exception_ptr(Canceled(fired)));
            }));
        state->Then([watch] { watch->Reset(); });
    }
    // From here the list holds one reference and the returned task the other. When the last task
    // copy goes, the count falls to 1 and the next step drops the poll.
    polls->push_back({std::move(condition), state});
    return detail::TaskAccess::Make(std::move(state));
}

int Tasks::RunningCount() {
    return static_cast<int>(frames->size());
}

void Tasks::Step() {
    // Orphans go first, so what awaits them fails before this step's delays and conditions run.
    UnwindOrphans();
    RunDueTimers();
    RunPolls();
}

void Tasks::DropAll() {
    // Destroying a frame settles its state with Canceled, which would resume its awaiters;
    // `ResumeTask` ignores them while this is set. The loop looks up the first frame anew each
    // time, since unwinding changes the map.
    dropping = true;
    while (!frames->empty()) Destroy(frames->begin()->first);
    timers->clear();
    polls->clear();
    dropping = false;
}

}  // namespace engine
