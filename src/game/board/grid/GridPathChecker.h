#pragma once

#include "game/Game.h"
#include "game/foundation/Singleton.h"

namespace vintral {

class GridCell;

/// Searches for a way over free cells, in straight steps only. The start cell itself may be occupied.
class GridPathChecker final : public Singleton<GridPathChecker> {
public:
    using Cells = std::vector<Ref<GridCell>>;

    bool IsPathAvailableToAnyTarget(Ref<GridCell> startGrid, const Cells& targetGrids) const;
    bool IsPositionWalkable(int x, int y) const;
    /// The cells in the order in which the search visits them; empty when it reaches no target.
    Cells FindPathToTargets(Ref<GridCell> startGrid, const Cells& targetGrids) const;
    /// A route from the start to the nearest target; empty when there is none.
    Cells FindShortestPath(Ref<GridCell> startGrid, const Cells& targetGrids) const;
    Cells GetValidNeighbors(Ref<GridCell> grid) const;
    /// Straight steps to the nearest target, whatever is in the way.
    static float GetDistance(Ref<GridCell> grid, const Cells& targetGrids);
};

}  // namespace vintral
