#pragma once

#include "game/board/grid/BobbinColor.h"
#include "game/levels/format/LevelObjectData.h"

namespace vintral {

class ChainPoints;
class GridCell;

/// A rope chain as the level file stores it. It has a placement of its own: `p`, `r` and `s` are not applied.
class ChainPointsData final : public LevelObjectData {
public:
    static Ref<ChainPointsData> Build(Node& parent);

    /// The posts, in the chain's own space.
    Vec3 firstChainPointPosition{0};
    Vec3 firstChainScale{1};
    Vec3 secondChainPointPosition{0};
    Vec3 secondChainScale{1};
    Vec3 chainPointsPosition{0};
    Vec3 chainPointsEuler{0};
    /// Counts only when the lists name no carrier.
    int cellWithKeyIndex = -1;
    std::vector<int> cellsWithKeyIndexes;
    /// Rows, paired with the fabrics in `indexesKnotHandler`.
    std::vector<int> knotsParentsWithKeyIndexes;
    std::vector<int> indexesKnotHandler;
    LockColor color = LockColor::Yellow;
    Ref<ChainPoints> chainPoints;

    void Members(JsonMembers& members) override;
    void Apply(const LevelObjectData& data) override;
    void Save() override;
    /// Rewrites the row lists from the chain's carrier rows.
    void SetKnotParentsWithKey();
    static std::vector<Ref<GridCell>> GetGridCells();
};

}  // namespace vintral
