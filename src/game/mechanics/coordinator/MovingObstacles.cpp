#include "game/board/grid/GridCell.h"
#include "game/board/grid/GridManager.h"
#include "game/mechanics/LevelMechanicManager.h"

namespace vintral {

void LevelMechanicManager::AddMovingObstacleParent(Ref<MovingObstacleParent> movingObstacleParent) {
    if (AddUnique(_activeMovingObstacleParents, movingObstacleParent)) ++_activeMovingObstacleParentsCount;
}

void LevelMechanicManager::RemoveMovingObstacleParent(Ref<MovingObstacleParent> movingObstacleParent) {
    if (Remove(_activeMovingObstacleParents, movingObstacleParent)) --_activeMovingObstacleParentsCount;
}

void LevelMechanicManager::MovingObstacleParentControl(Ref<GridCell> gridCell) {
    if (_activeMovingObstacleParentsCount < 1 || gridCell->HoldsAnyBobbin() || gridCell->GetIsMagnet()) return;
    // TODO(mechanics): for each whose GridCellControl(gridCell) holds: ChangeCurrentDirection(gridCell) when it is
    // moving, or else MoveNewGridCell(gridCell) and stop.
}

void LevelMechanicManager::ControlMovingObstacleForUndergroundOpen() {
    if (_activeMovingObstacleParentsCount < 1) return;
    // TODO(mechanics): StartRayControl() on each of Snapshot(_activeMovingObstacleParents).
}

// TODO(mechanics): StuckControlForMovingObstacle and StuckControlForCompassWithSlinkyMechanic.

void LevelMechanicManager::DisabledAllMovingObstacleParents() {
    if (_activeMovingObstacleParentsCount < 1) return;
    // TODO(mechanics): DisabledForStuckControl() on each of Snapshot(_activeMovingObstacleParents).
    GridManager::Instance()->IsPathAvailableToAnyTargetControl();
}

}  // namespace vintral
