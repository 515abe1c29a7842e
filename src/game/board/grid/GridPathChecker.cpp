/*
 * Runs two searches over unoccupied cells: a breadth-first flood that answers whether a target can
 * be reached, and a cost-guided search that returns a route. Both step through GetValidNeighbors,
 * so they agree on what is walkable, and an occupied target is not reached unless it is the start.
 * Nothing is kept between calls; occupancy is read from GridManager anew each time.
 */
#include "game/board/grid/GridPathChecker.h"

#include <unordered_set>

#include "game/board/grid/GridCell.h"
#include "game/board/grid/GridManager.h"

namespace vintral {
namespace {

using Cells = GridPathChecker::Cells;

// The order settles ties: it decides which neighbour enters either search first.
constexpr Vec2i Steps[] = {{0, 1}, {0, -1}, {1, 0}, {-1, 0}};

// Compares coordinates, not object identity.
bool IsTarget(const GridCell& cell, const Cells& targets) {
    return std::any_of(targets.begin(), targets.end(),
                       [&](const Ref<GridCell>& target) { return target->x == cell.x && target->y == cell.y; });
}

struct PathNode {
    Ref<GridCell> grid;
    /// Its place in the list of nodes; -1 at the start.
    int parent = -1;
    float gCost = 0;
    float hCost = 0;
    bool isClosed = false;

    float fCost() const { return gCost + hCost; }
};

/// The place of the most promising open node, or -1.
int GetLowestFCostNode(const std::vector<PathNode>& nodes) {
    // Pairs compare the total first and the remaining distance second, so of (4, 1) and (4, 3) the
    // first wins, being nearer to a target. On a full tie the node found earlier stays.
    const auto cost = [&](int i) { return std::pair(nodes[i].fCost(), nodes[i].hCost); };
    int lowest = -1;
    for (int i = 0; i < Count(nodes); ++i) {
        if (!nodes[i].isClosed && (lowest < 0 || cost(i) < cost(lowest))) lowest = i;
    }
    return lowest;
}

// Follows the parent indexes from the end to the start, whose parent of -1 stops the loop, then
// turns the list round. Both end cells are part of the path.
Cells RetracePath(const std::vector<PathNode>& nodes, int endNode) {
    Cells path;
    for (int i = endNode; i >= 0; i = nodes[i].parent) path.push_back(nodes[i].grid);
    std::reverse(path.begin(), path.end());
    return path;
}

}  // namespace

bool GridPathChecker::IsPathAvailableToAnyTarget(Ref<GridCell> startGrid, const Cells& targetGrids) const {
    return !FindPathToTargets(startGrid, targetGrids).empty();
}

bool GridPathChecker::IsPositionWalkable(int x, int y) const {
    const Ref<GridCell> cell = GridManager::Instance()->GetGridCell(x, y);
    return cell && !cell->GetIsOccupied();
}

Cells GridPathChecker::GetValidNeighbors(Ref<GridCell> grid) const {
    Cells neighbors;
    for (const Vec2i& step : Steps) {
        const Vec2i at = Vec2i(grid->x, grid->y) + step;
        if (IsPositionWalkable(at.x, at.y)) neighbors.push_back(GridManager::Instance()->GetGridCell(at.x, at.y));
    }
    return neighbors;
}

Cells GridPathChecker::FindPathToTargets(Ref<GridCell> startGrid, const Cells& targetGrids) const {
    Cells queue{startGrid};
    // Cells are marked when queued, not when visited, so a cell with several visited neighbours
    // still enters the queue once.
    std::unordered_set<const GridCell*> visited{startGrid.Get()};
    for (size_t next = 0; next < queue.size(); ++next) {
        if (IsTarget(*queue[next], targetGrids)) {
            // Cuts off the cells that were queued but not yet visited. With free cells all round
            // (0, 0) and a target at (1, 0), the result is the start, (0, 1), (0, -1) and (1, 0):
            // a visiting order, not a walkable route.
            queue.resize(next + 1);
            return queue;
        }
        for (const Ref<GridCell>& neighbor : GetValidNeighbors(queue[next])) {
            if (visited.insert(neighbor.Get()).second) queue.push_back(neighbor);
        }
    }
    return {};
}

Cells GridPathChecker::FindShortestPath(Ref<GridCell> startGrid, const Cells& targetGrids) const {
    std::vector<PathNode> nodes{{.grid = startGrid}};
    // Nodes are named by index because the vector grows during the search and would invalidate
    // pointers. The loop ends with -1 once no open node is left.
    for (int current = 0; current >= 0; current = GetLowestFCostNode(nodes)) {
        if (IsTarget(*nodes[current].grid, targetGrids)) return RetracePath(nodes, current);
        nodes[current].isClosed = true;
        for (const Ref<GridCell>& neighbor : GetValidNeighbors(nodes[current].grid)) {
            const PathNode reached{neighbor, current, nodes[current].gCost + 1, GetDistance(neighbor, targetGrids)};
            const auto known =
                std::find_if(nodes.begin(), nodes.end(), [&](const PathNode& node) { return node.grid == neighbor; });
            // A cell keeps a single node. A cheaper way replaces an open node, parent included;
            // closed ones can stay as they are, because the distance estimate changes by at most 1
            // per step of cost 1.
            if (known == nodes.end()) {
                nodes.push_back(reached);
            } else if (!known->isClosed && reached.gCost < known->gCost) {
                *known = reached;
            }
        }
    }
    return {};
}

float GridPathChecker::GetDistance(Ref<GridCell> grid, const Cells& targetGrids) {
    // Stays infinite when there are no targets. For targets (3, 1) and (0, 4) seen from (1, 1) the
    // sums are 2 and 4, so the result is 2.
    float nearest = INFINITY;
    for (const Ref<GridCell>& target : targetGrids) {
        nearest = std::min<float>(nearest, std::abs(target->x - grid->x) + std::abs(target->y - grid->y));
    }
    return nearest;
}

}  // namespace vintral
