#include "game/board/grid/GridCell.h"

namespace vintral {

void GridCell::SetMovingObstacleMode() {
    // TODO(mechanics): _movingObstacleParent = the pool's GetMovingObstacleParent(); Mount; Init(this, IsLowered()).
    movingObstacleMode.isActive = _isLocked = _isOccupied = _isSlinkyActive = true;
    ++_blockerCount;
}

}  // namespace vintral
