#pragma once

#include "engine/scene/Node.h"

namespace engine {

/// The first child that Destroy has not been called on. DestroyChildren leaves the children in place until the end of
/// the step, so a child added straight after it is not the first child yet.
inline Node* FirstLiveChild(const Node& parent) {
    for (Node* child : parent.Children()) {
        if (!child->IsDoomed()) return child;
    }
    return nullptr;
}

}  // namespace engine
