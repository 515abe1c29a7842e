/*
 * Runs coroutines in slices, each lasting until the next wait. Start runs the first slice at once;
 * after that ResumeDue and ResumeEndOfFrame go through the list and continue the runs whose wait
 * is over. While a slice runs, executingRun tells Wait::await_suspend where to record what is
 * being waited for. A stopped run stays in the list, marked, until ResumeEndOfFrame removes it.
 */
#include "engine/scene/RoutineRunner.h"

#include <optional>

#include "engine/core/Fault.h"
#include "engine/core/Static.h"
#include "engine/core/Time.h"

namespace engine {
namespace {

/// One started routine, with all that it has nested.
struct Run {
    uint64_t id = 0;
    Owner owner;
    std::optional<Routine> routine;
    std::coroutine_handle<Routine::promise_type> outermost;
    // The coroutine that suspended last, which may be nested several levels inside the outermost.
    // Resuming goes straight to it.
    std::coroutine_handle<> innermost;

    Wait::Kind waitKind = Wait::Kind::Step;
    int64_t waitStep = 0;
    double waitEnd = 0;
    std::function<bool()> waitIsOver;

    bool executing = false;
    bool stopped = false;
};

// Held by pointer, so that a Run& stays valid when a routine starts another and the list grows.
Static<std::vector<std::unique_ptr<Run>>> runs;
Run* executingRun = nullptr;
// Raised before use, so ids begin at 1 and an empty handle's 0 finds no run.
uint64_t lastId = 0;

Run* FindRun(uint64_t id) {
    // Ids only grow, so the list is sorted by them.
    const auto found = std::lower_bound(runs->begin(), runs->end(), id,
                                        [](const auto& run, uint64_t wanted) { return run->id < wanted; });
    return found != runs->end() && (*found)->id == id ? found->get() : nullptr;
}

/// A routine that is on the stack goes on to its next wait, and is unwound there.
void StopRun(Run& run) {
    // Set even while the routine is executing, which is how Resume and ConditionHolds learn
    // afterwards that they have to unwind it.
    run.stopped = true;
    if (run.executing) return;
    // Moved out first, since the destructors of its locals may stop it again.
    const std::optional<Routine> unwound = std::move(run.routine);
}

void Resume(Run& run) {
    // Start can be called from inside a routine, so slices nest and the outer run has to be put
    // back.
    Run* const outer = std::exchange(executingRun, &run);
    run.executing = true;
    run.innermost.resume();
    run.executing = false;
    executingRun = outer;

    // An error in a nested routine is rethrown in the one that awaits it; one that nobody caught
    // ends up in the outermost promise. That routine is then done, so the next line unwinds it.
    if (const std::exception_ptr error = run.outermost.promise().error) Guarded([&] { std::rethrow_exception(error); });
    if (run.stopped || run.outermost.done()) StopRun(run);
}

bool ConditionHolds(Run& run) {
    // Counts as executing, so a condition that stops its own routine does not destroy the frame
    // whose locals it may be using.
    run.executing = true;
    bool holds = false;
    try {
        holds = run.waitIsOver();
    } catch (const std::exception& error) {
        ReportFault(error);
        run.stopped = true;
    }
    run.executing = false;
    if (run.stopped) StopRun(run);
    return holds && !run.stopped;
}

bool IsDue(Run& run) {
    // A wait begun in this step is not over in it, so even Seconds(0) lasts until the next step.
    if (run.stopped || run.waitStep == Time::StepCount()) return false;
    switch (run.waitKind) {
        case Wait::Kind::Step: return true;
        case Wait::Kind::GameTime: return Time::Now() + Time::Tolerance >= run.waitEnd;
        case Wait::Kind::RealTime: return Time::Real() + Time::Tolerance >= run.waitEnd;
        case Wait::Kind::Condition: return ConditionHolds(run);
        case Wait::Kind::EndOfFrame: break;
    }
    return false;
}

/// By index, since a routine may start others meanwhile. Those are left out.
template <class Visit>
void ForEachRun(Visit visit) {
    // The count is taken once and the list is indexed anew each time, so it may grow during a
    // visit but must not shrink.
    for (size_t i = 0, count = runs->size(); i < count; ++i) visit(*(*runs)[i]);
}

}  // namespace

void Wait::await_suspend(std::coroutine_handle<> routine) {
    Run& run = *executingRun;
    run.innermost = routine;
    run.waitKind = kind;
    run.waitStep = Time::StepCount();
    run.waitEnd = (kind == Kind::RealTime ? Time::Real() : Time::Now()) + seconds;
    run.waitIsOver = std::move(isOver);
}

Wait NextStep() {
    return Wait(Wait::Kind::Step);
}

Wait EndOfFrame() {
    return Wait(Wait::Kind::EndOfFrame);
}

Wait Seconds(float seconds) {
    return Wait(Wait::Kind::GameTime, seconds);
}

Wait RealSeconds(float seconds) {
    return Wait(Wait::Kind::RealTime, seconds);
}

Wait Until(std::function<bool()> condition) {
    return Wait(Wait::Kind::Condition, 0, std::move(condition));
}

Wait While(std::function<bool()> condition) {
    return Until([condition = std::move(condition)] { return !condition(); });
}

bool RoutineHandle::IsRunning() const {
    const Run* run = FindRun(_id);
    return run && !run->stopped;
}

void RoutineHandle::Stop() const {
    if (Run* run = FindRun(_id)) StopRun(*run);
}

Wait RoutineHandle::operator co_await() const {
    return While([handle = *this] { return handle.IsRunning(); });
}

RoutineHandle RoutineRunner::Start(Owner owner, Routine routine) {
    Run& run = *runs->emplace_back(std::make_unique<Run>());
    run.id = ++lastId;
    run.owner = owner;
    // The handle is copied first, because moving the routine in the next line empties its frame.
    run.innermost = run.outermost = routine._frame;
    run.routine.emplace(std::move(routine));
    // Runs up to the first wait before returning, so the handle may already belong to a finished
    // routine.
    Resume(run);
    return RoutineHandle(run.id);
}

void RoutineRunner::StopAll(Owner owner) {
    ForEachRun([&](Run& run) {
        if (run.owner == owner) StopRun(run);
    });
}

void RoutineRunner::StopEverything() {
    ForEachRun(StopRun);
}

int RoutineRunner::RunningCount(Owner owner) {
    return static_cast<int>(std::count_if(runs->begin(), runs->end(), [&](const auto& run) {
        return !run->stopped && (!owner.IsSet() || run->owner == owner);
    }));
}

void RoutineRunner::ResumeDue() {
    ForEachRun([](Run& run) {
        if (IsDue(run)) Resume(run);
    });
}

void RoutineRunner::ResumeEndOfFrame() {
    ForEachRun([](Run& run) {
        // The step is not compared here: a wait for the end of the frame ends in the same step. A
        // routine that waits so again is next resumed by the following call.
        if (!run.stopped && run.waitKind == Wait::Kind::EndOfFrame) Resume(run);
    });
    // Erased after the loop, when no visit is using an index; the remaining runs keep the order by
    // id that FindRun searches.
    std::erase_if(*runs, [](const auto& run) { return run->stopped; });
}

}  // namespace engine
