#include "game/board/grid/GridCell.h"

namespace vintral {

void GridCell::SetStuckBobbin() {
    GridCell& partner = *stuckModeGridCell;
    if (partner._currentLastic) return;
    _isStuck = partner._isStuck = true;
    partner.stuckModeGridCell = this;
    // TODO(mechanics): unless set, _currentLastic = the pool's GetLastic(); Mount it on bobbinParent towards the
    // partner. Its place there is SideOf(here, partner): 0.52 to that side at height 0.185, with yaw 90 for Up and
    // Down.
}

}  // namespace vintral
