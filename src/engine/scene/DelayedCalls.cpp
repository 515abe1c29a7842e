/*
 * Holds the waiting calls in one list, in the order they were added. Cancelling just marks a call
 * as over; RunDue picks the due ones, runs them by time and erases the finished ones last.
 */
#include "engine/scene/DelayedCalls.h"

#include "engine/core/Fault.h"
#include "engine/core/Lists.h"
#include "engine/core/Static.h"
#include "engine/core/Time.h"

namespace engine::DelayedCalls {
namespace {

struct Call {
    Owner owner;
    MethodKey method;
    double due;
    float interval;
    Action action;
    bool over = false;

    bool IsPending() const { return !over && owner.IsAlive(); }
};

Static<std::vector<std::unique_ptr<Call>>> calls;

}  // namespace

void Add(Owner owner, MethodKey method, float seconds, float interval, Action action) {
    calls->push_back(std::make_unique<Call>(Call{owner, method, Time::Now() + seconds, interval, std::move(action)}));
}

void Cancel(Owner owner, std::optional<MethodKey> method) {
    for (const auto& call : *calls) {
        if (call->owner == owner && (!method || call->method == *method)) call->over = true;
    }
}

bool IsPending(Owner owner, MethodKey method) {
    return std::any_of(calls->begin(), calls->end(), [&](const auto& call) {
        return call->owner == owner && call->method == method && call->IsPending();
    });
}

void RunDue() {
    const double now = Time::Now() + Time::Tolerance;
    std::vector<Call*> due;
    for (const auto& call : *calls) {
        // These pointers stay good while actions add calls, because each call has its own
        // allocation and nothing is erased before the end.
        if (call->due <= now) due.push_back(call.get());
    }
    SortBy(due, [](const Call* call) { return call->due; });
    for (Call* call : due) {
        // An earlier action in this same pass may have cancelled the call or ended its owner.
        if (!call->IsPending()) continue;
        // Settled before the action runs, so a repeating call can cancel itself from inside.
        call->over = call->interval <= 0;
        // Counts from the due time and not from now, so lateness does not add up: due at 1.0 with
        // interval 0.5 and run at 1.02, it is next due at 1.5.
        call->due += call->interval;
        Guarded(call->action);
    }
    std::erase_if(*calls, [](const auto& call) { return !call->IsPending(); });
}

}  // namespace engine::DelayedCalls
