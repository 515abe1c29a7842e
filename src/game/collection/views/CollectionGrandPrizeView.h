#pragma once

#include "game/collection/models/CollectionViewModels.h"

namespace vintral::CollectionSystem {

/// The prizes for completing the collection in a row, and after a plus sign those for doing it early.
class CollectionGrandPrizeView final : public Component {
public:
    /// Its icons shrink so that the row is no wider than `maxWidth`.
    static Ref<CollectionGrandPrizeView> Build(Node& parent, float maxWidth);

    void Set(const GrandPrizeDisplayModel& model);
    void Clear();
    void ClearEarlyComplete();

private:
    Ref<Node> AddSlot(const GrandPrizeSlotModel& slot, float size);

    float _maxWidth = 0;
    std::vector<Ref<Node>> _earlyCompleteObjects;
};

}  // namespace vintral::CollectionSystem
