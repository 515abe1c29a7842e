#pragma once

#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Mask.h"

namespace engine::ui {

/// The enabled components of one node that drawing and hit-testing both heed.
struct NodeParts {
    explicit NodeParts(const Node& node);

    bool IsTurnedAway() const { return oneSided && !oneSided->FacesPlayer(); }
    /// Its subtree belongs to another turn than that of `current`.
    bool SortsApartFrom(const Canvas& current) const { return canvas && canvas != &current && canvas->SortsAlone(); }

    const Canvas* canvas = nullptr;
    const CanvasGroup* group = nullptr;
    const Mask* mask = nullptr;
    const HoleMask* holeMask = nullptr;
    const OneSided* oneSided = nullptr;
};

/// Calls `visit` with each enabled component of the node that is a `T`.
template <class T, class Visit>
void ForEachEnabled(const Node& node, Visit visit) {
    for (Component* component : node.Components()) {
        T* found = component->IsEnabled() ? dynamic_cast<T*>(component) : nullptr;
        if (found) visit(*found);
    }
}

}  // namespace engine::ui
