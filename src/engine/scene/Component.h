#pragma once

#include "engine/core/Event.h"
#include "engine/core/MethodKey.h"
#include "engine/core/Ref.h"
#include "engine/scene/Routine.h"

namespace engine {

class Node;
class BoxCollider;

/// A behaviour on a node. Made by Node::Add; the node owns it.
class Component : public Object {
public:
    /// A class that Node::Copy may duplicate sets this to true. Its Refs into the copied subtree follow the copy.
    static constexpr bool Copyable = false;

    Node& node;

    bool IsEnabled() const { return _enabled; }
    void SetEnabled(bool enabled);
    bool IsActiveAndEnabled() const;

    /// Delayed calls use game time, fire on inactive nodes too, and die with this component.
    template <class Self, class Result>
    void CallAfter(float seconds, Result (Self::*method)()) {
        Schedule(seconds, 0, method, [self = static_cast<Self*>(this), method] { (self->*method)(); });
    }
    template <class Self, class Result>
    void CallRepeating(float firstSeconds, float intervalSeconds, Result (Self::*method)()) {
        Schedule(firstSeconds, intervalSeconds, method,
                 [self = static_cast<Self*>(this), method] { (self->*method)(); });
    }
    void CallAfter(float seconds, Action action) { Schedule(seconds, 0, {}, std::move(action)); }
    void CancelCalls(MethodKey method);
    void CancelCalls();
    bool IsCallPending(MethodKey method) const;

    /// Runs the routine at once to its first wait. It ends when the node is deactivated, and does not start on an
    /// inactive one.
    RoutineHandle StartRoutine(Routine routine);
    void StopAllRoutines();

protected:
    Component();
    Component(const Component& original);

    /// Inside the call that first makes the node active.
    virtual void OnCreate() {}
    virtual void OnEnable() {}
    /// Once, in the step after the first OnEnable.
    virtual void OnStart() {}
    virtual void OnDisable() {}
    /// Only after an OnCreate.
    virtual void OnDestroy() {}
    virtual void OnPause(bool /*paused*/) {}
    virtual void OnFocus(bool /*focused*/) {}
    virtual void OnQuit() {}
    /// `other` has entered a trigger box of this node.
    virtual void OnTriggerEnter(BoxCollider& /*other*/) {}
    /// Also on inactive nodes, and before OnCreate.
    virtual void OnParentChanged(bool /*keptWorldPose*/) {}

    /// Among components created or started together, lower goes first; equals go in build order.
    virtual int CreateOrder() const { return 0; }
    virtual int StartOrder() const { return 0; }

private:
    friend class Node;
    friend class LifeCycle;
    friend class SubtreeCopy;

    // The defaults take the component off the list, so only those that have an update are visited.
    virtual void OnUpdate() { _updates = false; }
    virtual void OnLateUpdate() { _lateUpdates = false; }

    void Schedule(float seconds, float interval, MethodKey method, Action action);

    struct Copier {
        size_t size;
        Component* (*construct)(void* memory, const Component& original);
    };
    const Copier* _copier = nullptr;
    bool _enabled = true;
    bool _building = false;
    bool _created = false;
    bool _running = false;
    bool _started = false;
    bool _destroyed = false;
    bool _updates = true;
    bool _lateUpdates = true;
    bool _listed = false;
    bool _hasRoutines = false;
};

}  // namespace engine
