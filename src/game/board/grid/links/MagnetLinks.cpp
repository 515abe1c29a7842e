/*
 * Turns a cell into a magnet cell or back again, setting its lock and occupied state along with
 * it.
 */
#include "game/board/grid/GridCell.h"

namespace vintral {

void GridCell::SetMagnet(Ref<MagnetParent> magnet, Ref<GridCell> targetCell, bool isMagnet) {
    // A null target leaves magnetMode as it was.
    if (targetCell) magnetMode = {.isEnabled = true, .targetCell = targetCell};
    isMagnetCell = _isLocked = isMagnet;
    magnetParent = isMagnet ? magnet : nullptr;
    SetIsOccupied(isMagnet);
    _blockerCount = isMagnet ? _blockerCount + 1 : 0;
}

void GridCell::SetMagnetToNullForEditor() {
    magnetParent = nullptr;
    magnetMode = {};
    isMagnetCell = _isOccupied = _isLocked = false;
    --_blockerCount;
}

}  // namespace vintral
