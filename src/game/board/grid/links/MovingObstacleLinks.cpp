/*
 * Takes a moving obstacle from the pool, shows it on the cell and, after its Init, marks the cell
 * locked and occupied and adds a blocker.
 */
#include "game/board/grid/GridCell.h"
#include "game/board/grid/links/Mount.h"
#include "game/foundation/pool/PoolManager.h"
#include "game/mechanics/slinky/MovingObstacleParent.h"

namespace vintral {

void GridCell::SetMovingObstacleMode() {
    _movingObstacleParent = PoolManager::Instance()->GetMovingObstacleParent();
    Mount(_movingObstacleParent, node);
    _movingObstacleParent->Init(this, IsLowered());
    movingObstacleMode.isActive = _isLocked = _isOccupied = _isSlinkyActive = true;
    ++_blockerCount;
}

}  // namespace vintral
