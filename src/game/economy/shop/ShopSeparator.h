#pragma once

#include "game/Game.h"

namespace vintral {

/// The heading of a section of the shop. It shows while any of its cards does.
class ShopSeparator final : public Component {
public:
    void Refresh() {
        const auto isShowing = [](const Ref<Node>& card) { return card && card->IsActive(); };
        node.SetActive(std::any_of(observedObjects.begin(), observedObjects.end(), isShowing));
    }

    void SetObservedObjects(std::vector<Ref<Node>> objects, bool refresh) {
        observedObjects = std::move(objects);
        if (refresh) Refresh();
    }

private:
    std::vector<Ref<Node>> observedObjects;
};

}  // namespace vintral
