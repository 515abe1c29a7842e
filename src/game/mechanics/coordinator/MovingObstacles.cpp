/*
 * Moves obstacles into cells that have come free, and disables some of them when they block a
 * bobbin. A freed cell is offered to the obstacles in list order. The stuck checks first have
 * resting obstacles look round again, then act on those with a single bobbin beside them. Paths
 * are checked again after obstacles are disabled for the whole board.
 */
#include "game/board/bobbins/BobbinParent.h"
#include "game/board/grid/GridCell.h"
#include "game/board/grid/GridManager.h"
#include "game/mechanics/LevelMechanicManager.h"
#include "game/mechanics/slinky/MovingObstacleParent.h"

namespace vintral {
namespace {

/// The bobbin that an obstacle at rest last saw beside it, unless it has several to choose from.
Ref<BobbinParent> OnlyBobbinBeside(MovingObstacleParent& obstacle) {
    // A moving obstacle is passed over. For one at rest, the ray check has to run before the two
    // reads below, which depend on its result.
    if (obstacle.GetIsMoving()) return nullptr;
    obstacle.StartRayControl();
    return obstacle.GetTotalBobbinParentCount() <= 1 ? obstacle.GetLastBobbinParent() : nullptr;
}

}  // namespace

void LevelMechanicManager::AddMovingObstacleParent(Ref<MovingObstacleParent> movingObstacleParent) {
    if (AddUnique(_activeMovingObstacleParents, movingObstacleParent)) ++_activeMovingObstacleParentsCount;
}

void LevelMechanicManager::RemoveMovingObstacleParent(Ref<MovingObstacleParent> movingObstacleParent) {
    if (Remove(_activeMovingObstacleParents, movingObstacleParent)) --_activeMovingObstacleParentsCount;
}

void LevelMechanicManager::MovingObstacleParentControl(Ref<GridCell> gridCell) {
    if (_activeMovingObstacleParentsCount < 1 || gridCell->HoldsAnyBobbin() || gridCell->GetIsMagnet()) return;
    // The first resting obstacle that accepts the cell takes it and ends the search, while moving
    // ones met before it are only redirected. If A is moving and B and C rest, and all three
    // accept, A changes direction, B moves in and C is not asked.
    for (const auto& obstacle : Snapshot(_activeMovingObstacleParents)) {
        if (!obstacle->GridCellControl(gridCell)) continue;
        if (!obstacle->GetIsMoving()) {
            obstacle->MoveNewGridCell(gridCell);
            return;
        }
        obstacle->ChangeCurrentDirection(gridCell);
    }
}

void LevelMechanicManager::ControlMovingObstacleForUndergroundOpen() {
    if (_activeMovingObstacleParentsCount < 1) return;
    for (const auto& obstacle : _activeMovingObstacleParents) obstacle->StartRayControl();
}

void LevelMechanicManager::StuckControlForMovingObstacle() {
    std::vector<Ref<BobbinParent>> held;
    held.reserve(_activeMovingObstacleParents.size());
    // A null is stored for obstacles with no single bobbin, so that held[i] always belongs to
    // obstacle i.
    for (const auto& obstacle : _activeMovingObstacleParents) held.push_back(OnlyBobbinBeside(*obstacle));
    if (std::ranges::none_of(held, [](const auto& bobbin) { return static_cast<bool>(bobbin); })) return;

    const auto obstacles = Snapshot(_activeMovingObstacleParents);
    for (int i = 0; i < Count(obstacles); ++i) {
        // Only obstacles that share an unavailable bobbin are disabled. For held = {b, b, c} with
        // b unavailable, the first two go and the third stays, whatever the state of c.
        const bool isShared = held[i] && std::ranges::count(held, held[i]) > 1;
        if (isShared && !held[i]->GetIsAvailable()) obstacles[i]->DisabledForStuckControl();
    }
    GridManager::Instance()->IsPathAvailableToAnyTargetControl();
}

// Frees a compass's target cell whose bobbin cannot be reached, by disabling at most one obstacle:
// the first that has this bobbin as its only one. The path check is left to the caller.
void LevelMechanicManager::StuckControlForCompassWithSlinkyMechanic(Ref<GridCell> targetCell) {
    if (!targetCell->bobbinParent || targetCell->isAvailable) return;
    for (const auto& obstacle : Snapshot(_activeMovingObstacleParents)) {
        if (OnlyBobbinBeside(*obstacle) != targetCell->bobbinParent) continue;
        obstacle->DisabledForStuckControl();
        return;
    }
}

void LevelMechanicManager::DisabledAllMovingObstacleParents() {
    if (_activeMovingObstacleParentsCount < 1) return;
    for (const auto& obstacle : Snapshot(_activeMovingObstacleParents)) obstacle->DisabledForStuckControl();
    GridManager::Instance()->IsPathAvailableToAnyTargetControl();
}

}  // namespace vintral
