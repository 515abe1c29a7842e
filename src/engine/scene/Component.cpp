/*
 * Ties a component to its node and passes its requests on: enabling goes to LifeCycle, timed calls
 * to DelayedCalls and routines to RoutineRunner, with the component as the owner in the last two.
 */
#include "engine/scene/Component.h"

#include "engine/core/Log.h"
#include "engine/scene/DelayedCalls.h"
#include "engine/scene/LifeCycle.h"
#include "engine/scene/RoutineRunner.h"

namespace engine {

// Node::Attaching::current must be set while a component is constructed, since the node comes from
// there.
Component::Component() : Object(Node::Attaching::current->reserved), node(Node::Attaching::current->node) {}

// The other life-cycle flags start afresh, so a copy gets its own OnCreate and OnStart.
Component::Component(const Component& original) : Component() {
    _copier = original._copier;
    _enabled = original._enabled;
}

void Component::SetEnabled(bool enabled) {
    _enabled = enabled;
    // Before OnCreate the flag is just stored; the refresh that creates the component reads it.
    if (_created) LifeCycle::Refresh(*this);
}

bool Component::IsActiveAndEnabled() const {
    return _enabled && !_destroyed && node.IsActive();
}

void Component::Schedule(float seconds, float interval, MethodKey method, Action action) {
    DelayedCalls::Add(this, method, seconds, interval, std::move(action));
}

void Component::CancelCalls(MethodKey method) {
    DelayedCalls::Cancel(this, method);
}

void Component::CancelCalls() {
    DelayedCalls::Cancel(this, std::nullopt);
}

bool Component::IsCallPending(MethodKey method) const {
    return DelayedCalls::IsPending(this, method);
}

RoutineHandle Component::StartRoutine(Routine routine) {
    if (!node.IsActive() || _destroyed) {
        Log::Info("[Routine] Not started: {} is inactive.", node.Path());
        return {};
    }
    // Set before the start, because the routine runs at once and may deactivate its own node,
    // which stops routines only where this flag is set.
    _hasRoutines = true;
    return RoutineRunner::Start(this, std::move(routine));
}

void Component::StopAllRoutines() {
    RoutineRunner::StopAll(this);
}

}  // namespace engine
