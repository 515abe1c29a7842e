#include "engine/ui/NodeParts.h"

#include <typeinfo>

namespace engine::ui {
namespace {

/// For final classes, where it is far quicker than a dynamic_cast that fails.
template <class T>
void TakeIfExactly(const Component& component, const T*& slot) {
    if (&typeid(component) == &typeid(T)) slot = static_cast<const T*>(&component);
}

}  // namespace

NodeParts::NodeParts(const Node& node) {
    for (const Component* component : node.Components()) {
        if (!component->IsEnabled()) continue;
        TakeIfExactly(*component, canvas);
        TakeIfExactly(*component, group);
        TakeIfExactly(*component, mask);
        TakeIfExactly(*component, holeMask);
        TakeIfExactly(*component, oneSided);
    }
}

}  // namespace engine::ui
