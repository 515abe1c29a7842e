/*
 * Drives components through their handlers by comparing flags with the state of the tree. Refresh
 * is the centre: attaching, the end of a build, a change of activity and destruction all lead to
 * it, and it runs what is due. A newly enabled component waits in `starting` for RunStarts, which
 * moves it to `updating` for the update passes. Destruction runs the handlers first, then ends the
 * lifetimes that references watch, and frees the memory only in DestroyDoomed. Flags are set
 * before the handler they stand for, since handlers may call back into this code.
 */
#include "engine/scene/LifeCycle.h"

#include <typeinfo>

#include <cxxabi.h>

#include "engine/core/Fault.h"
#include "engine/core/Lists.h"
#include "engine/core/Static.h"
#include "engine/scene/Assemble.h"
#include "engine/scene/RoutineRunner.h"

namespace engine {
namespace {

struct State {
    std::unique_ptr<Node> world;
    Ref<Node> keptRoot;

    int buildDepth = 0;
    std::vector<Ref<Component>> building;
    // A component waits on `starting` until its OnStart and is on `updating` after it. `_listed`
    // tells that it is on one of them, which keeps it from being added twice.
    std::vector<Ref<Component>> starting;
    std::vector<Ref<Component>> updating;

    std::vector<Ref<Node>> doomedNodes;
    std::vector<Ref<Component>> doomedComponents;
    /// Destroyed, yet kept until the step ends: a handler further up the stack may still be running on one.
    std::vector<std::unique_ptr<Object>> remains;
};
Static<State> state;

/// As Guarded, and the report says where the fault arose.
template <class Handler>
void RunHandler(const Component& component, Handler&& handler) {
    try {
        handler();
    } catch (const std::exception& error) {
        // The demangled name is allocated with malloc, so it has to be released with free.
        const std::unique_ptr<char, void (*)(void*)> type(
            abi::__cxa_demangle(typeid(component).name(), nullptr, nullptr, nullptr), std::free);
        ReportFault(
            std::runtime_error(std::string(error.what()) + " in " + type.get() + " on " + component.node.Path()));
    }
}

std::vector<Component*> StillAlive(const std::vector<Ref<Component>>& components) {
    std::vector<Component*> alive;
    for (const Ref<Component>& component : components) {
        if (component) alive.push_back(component.Get());
    }
    return alive;
}

void EndLifetimes(const Node& node) {
    node.Life().End();
    for (const Component* component : node.Components()) component->Life().End();
    for (const Node* child : node.Children()) EndLifetimes(*child);
}

}  // namespace

BuildScope::BuildScope() {
    LifeCycle::BeginBuild();
}

BuildScope::~BuildScope() {
    LifeCycle::EndBuild();
}

Node& LifeCycle::World() {
    if (!state->world) state->world.reset(new Node("", nullptr));
    return *state->world;
}

Node& LifeCycle::KeptRoot() {
    if (!state->keptRoot) state->keptRoot = World().AddChild("");
    return *state->keptRoot;
}

void LifeCycle::Attached(Component& component) {
    if (state->buildDepth == 0) return Refresh(component);
    component._building = true;
    state->building.emplace_back(component);
}

void LifeCycle::BeginBuild() {
    ++state->buildDepth;
}

void LifeCycle::EndBuild() {
    if (--state->buildDepth > 0) return;
    // Takes the list out first, so a build begun by one of the handlers below fills a new one.
    std::vector<Component*> built = StillAlive(std::exchange(state->building, {}));
    // All flags are cleared before any handler runs, as Refresh ignores a component that is still
    // building and a handler may enable another one of this build.
    for (Component* component : built) component->_building = false;
    // Nothing is due on an inactive node. PropagateActive collects these components when the node
    // becomes active.
    std::erase_if(built, [](const Component* component) { return !component->node._active; });
    RefreshInOrder(std::move(built));
}

void LifeCycle::RefreshInOrder(std::vector<Component*> components) {
    const auto order = [](const Component* component) { return component->CreateOrder(); };
    // The order itself serves as the test: any value but 0 counts as true, so the sort is skipped
    // when all are 0.
    if (std::any_of(components.begin(), components.end(), order)) SortBy(components, order);
    for (Component* component : components) Refresh(*component);
}

void LifeCycle::Refresh(Component& component) {
    if (component._building) return;
    if (component.node._active && !component._created && !component._destroyed) {
        // Set before the handler, so that a Refresh from inside OnCreate does not run it again.
        component._created = true;
        RunHandler(component, [&] { component.OnCreate(); });
    }

    // Worked out after OnCreate, which may have disabled the component or deactivated its node.
    const bool running = component.IsActiveAndEnabled();
    // Stores the new state and leaves if nothing changed, so OnEnable and OnDisable alternate.
    if (std::exchange(component._running, running) == running) return;
    if (!running) return RunHandler(component, [&] { component.OnDisable(); });

    // Switching off and on again within a step finds the component still listed and adds no second
    // entry.
    if (!std::exchange(component._listed, true)) {
        (component._started ? state->updating : state->starting).emplace_back(component);
    }
    RunHandler(component, [&] { component.OnEnable(); });
}

void LifeCycle::PropagateActive(Node& node, std::vector<Component*>& changed) {
    const bool active = node._activeSelf && !node._destroyed && (!node._parent || node._parent->_active);
    // Where a node's activity stays the same, nothing below it can change either, so the subtree
    // is skipped.
    if (std::exchange(node._active, active) == active) return;
    // Handlers run only after the whole subtree has its new flags, parents before children unless
    // CreateOrder says otherwise.
    changed.insert(changed.end(), node._components.begin(), node._components.end());
    for (Node* child : node._children) PropagateActive(*child, changed);
}

void LifeCycle::RefreshActive(Node& node) {
    std::vector<Component*> changed;
    PropagateActive(node, changed);
    if (!node._active) {
        // Routines end before the first OnDisable runs.
        for (Component* component : changed) StopRoutines(*component);
    }
    RefreshInOrder(std::move(changed));
}

void LifeCycle::StopRoutines(Component& component) {
    if (std::exchange(component._hasRoutines, false)) RoutineRunner::StopAll(component);
}

void LifeCycle::Doom(Node& node) {
    if (!std::exchange(node._doomed, true)) state->doomedNodes.emplace_back(node);
}

void LifeCycle::Doom(Component& component) {
    state->doomedComponents.emplace_back(component);
}

void LifeCycle::MarkDestroyed(Node& node, std::vector<Component*>& components) {
    node._destroyed = node._doomed = true;
    node._active = false;
    for (Component* component : node._components) {
        // A component destroyed on its own earlier has had its OnDestroy and must not get another.
        if (!component->_destroyed) components.push_back(component);
    }
    for (Node* child : node._children) MarkDestroyed(*child, components);
}

void LifeCycle::Retire(const std::vector<Component*>& components) {
    // Marks the whole group first. From here IsActiveAndEnabled is false for all of them, so
    // Refresh can only disable, and no handler can bring one back.
    for (Component* component : components) component->_destroyed = true;
    for (Component* component : components) {
        StopRoutines(*component);
        Refresh(*component);
    }
    // A separate pass, so every OnDisable of the group comes before the first OnDestroy.
    for (Component* component : components) {
        if (component->_created) RunHandler(*component, [&] { component->OnDestroy(); });
    }
}

void LifeCycle::DestroyNow(Node& node) {
    if (node._destroyed) return;
    std::vector<Component*> components;
    MarkDestroyed(node, components);
    // References into the subtree stay true until all its handlers have run.
    Retire(components);
    EndLifetimes(node);
    // The parent gives up the node and `remains` becomes its owner. A node without a parent, such
    // as the world, is not handed over.
    if (Node* parent = std::exchange(node._parent, nullptr)) {
        Remove(parent->_children, &node);
        state->remains.emplace_back(&node);
    }
}

void LifeCycle::DestroyDoomed() {
    // Handlers run here may doom more, so this repeats until both lists stay empty.
    while (!state->doomedNodes.empty() || !state->doomedComponents.empty()) {
        for (const Ref<Component>& doomed : std::exchange(state->doomedComponents, {})) {
            Component* component = doomed.Get();
            // Doomed twice, or already gone along with its node.
            if (!component) continue;
            Retire({component});
            component->Life().End();
            Remove(component->node._components, component);
            state->remains.emplace_back(component);
        }
        for (const Ref<Node>& node : std::exchange(state->doomedNodes, {})) {
            if (node) DestroyNow(*node);
        }
    }
    // Emptied into a local, so the destructors run after the shared list has been cleared.
    const auto freed = std::exchange(state->remains, {});
}

void LifeCycle::RunStarts() {
    std::vector<Component*> starting = StillAlive(std::exchange(state->starting, {}));
    SortBy(starting, [](const Component* component) { return component->StartOrder(); });
    for (Component* component : starting) {
        // One that was disabled before its start gives up its place here, and Refresh puts it back
        // on `starting` when it is enabled again.
        component->_listed = component->_running;
        if (!component->_running) continue;
        component->_started = true;
        state->updating.emplace_back(component);
        RunHandler(*component, [&] { component->OnStart(); });
    }
}

void LifeCycle::RunOnUpdaters(bool Component::*wanted, void (Component::*handler)()) {
    // By index, since a handler may enable more components. Those wait for the next pass.
    for (size_t i = 0, count = state->updating.size(); i < count; ++i) {
        Component* component = state->updating[i].Get();
        // The default OnUpdate and OnLateUpdate clear the wanted flag, so a component without its
        // own is called once and then passed over.
        if (component && component->_running && component->*wanted) {
            RunHandler(*component, [&] { (component->*handler)(); });
        }
    }
}

void LifeCycle::RunUpdates() {
    RunOnUpdaters(&Component::_updates, &Component::OnUpdate);
}

void LifeCycle::RunLateUpdates() {
    RunOnUpdaters(&Component::_lateUpdates, &Component::OnLateUpdate);
    // Entries are removed only here, after both passes, so the indices in RunOnUpdaters hold while
    // handlers run. A disabled component loses its place and gets a new one from Refresh.
    std::erase_if(state->updating, [](const Ref<Component>& component) {
        if (!component) return true;
        component->_listed = component->_running && (component->_updates || component->_lateUpdates);
        return !component->_listed;
    });
}

void LifeCycle::TellCreated(const std::function<void(Component&)>& tell) {
    for (const Ref<Component>& component : World().GetAllInChildren<Component>(Inactive::Include)) {
        if (component && component->_created) RunHandler(*component, [&] { tell(*component); });
    }
}

void LifeCycle::TellPause(bool paused) {
    TellCreated([&](Component& component) { component.OnPause(paused); });
}

void LifeCycle::TellFocus(bool focused) {
    TellCreated([&](Component& component) { component.OnFocus(focused); });
}

void LifeCycle::TellQuit() {
    TellCreated([](Component& component) { component.OnQuit(); });
}

void LifeCycle::TellTriggerEnter(Node& node, BoxCollider& other) {
    // Goes through a copy, since a handler may add components to the node.
    for (Component* component : Snapshot(node._components)) {
        if (!component->_destroyed) RunHandler(*component, [&] { component->OnTriggerEnter(other); });
    }
}

void LifeCycle::DestroyWorld() {
    // DestroyNow takes each root off the list of children, hence the copy. The world node itself
    // stays.
    for (Node* root : Snapshot(World()._children)) DestroyNow(*root);
    DestroyDoomed();
}

void LifeCycle::DiscardWorld() {
    // References go empty before anything is freed, so destructors do not find half-destroyed
    // objects through them.
    if (state->world) EndLifetimes(*state->world);
    // The state is fresh again before the old one is destroyed at the end of this function, and
    // World makes a new tree when next asked.
    const State discarded = std::exchange(*state, {});
}

}  // namespace engine
