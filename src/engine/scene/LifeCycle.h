#pragma once

#include "engine/scene/Node.h"

namespace engine {

/// Owns the tree of nodes and decides when each component's handlers run. Only the engine calls it.
class LifeCycle {
public:
    static Node& World();
    static Node& KeptRoot();

    static void Attached(Component& component);
    static void BeginBuild();
    static void EndBuild();
    /// Runs whichever of OnCreate, OnEnable and OnDisable the component is due.
    static void Refresh(Component& component);
    /// After a node's own flag or its parent has changed.
    static void RefreshActive(Node& node);

    static void Doom(Node& node);
    static void Doom(Component& component);
    static void DestroyNow(Node& node);

    static void RunStarts();
    static void RunUpdates();
    static void RunLateUpdates();
    static void DestroyDoomed();

    static void TellPause(bool paused);
    static void TellFocus(bool focused);
    static void TellQuit();
    static void TellTriggerEnter(Node& node, BoxCollider& other);

    static void DestroyWorld();
    /// Frees everything with no handler run.
    static void DiscardWorld();

private:
    static void PropagateActive(Node& node, std::vector<Component*>& changed);
    static void Retire(const std::vector<Component*>& components);
    static void StopRoutines(Component& component);
    static void RefreshInOrder(std::vector<Component*> components);
    static void MarkDestroyed(Node& node, std::vector<Component*>& components);
    static void RunOnUpdaters(bool Component::*wanted, void (Component::*handler)());
    static void TellCreated(const std::function<void(Component&)>& tell);
};

}  // namespace engine
