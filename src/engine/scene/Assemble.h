#pragma once

#include "engine/scene/Node.h"

namespace engine {

/// Holds back the life-cycle handlers of components added meanwhile, until the outermost scope ends. A node that is
/// switched off before then has never been active.
class BuildScope {
public:
    BuildScope();
    BuildScope(const BuildScope&) = delete;
    ~BuildScope();
};

/// Adds a `T` to `node` and calls `wire(component, node)`. Handlers run once the references are set.
template <class T, class Wire>
Ref<T> AssembleOn(Node& node, Wire&& wire) {
    BuildScope scope;
    T& component = node.Add<T>();
    wire(component, node);
    return component;
}

/// The same on a new child of `parent`.
template <class T, class Wire>
Ref<T> Assemble(Node& parent, std::string name, Wire&& wire) {
    return AssembleOn<T>(parent.AddChild(std::move(name)), wire);
}

}  // namespace engine
