/*
 * Counts the covers on a cell, so that overlapping covers free it only when the last one goes.
 */
#include "game/mechanics/finders/ShutCells.h"

#include "game/board/grid/GridCell.h"
#include "game/board/grid/GridModel.h"

namespace vintral {

void ShutCell(GridCell& cell) {
    cell.SetIsOccupied(true);
    cell.SetIsLocked(true);
    cell.IncreaseBlockerCount();
    if (cell.HasShownBobbin()) cell.SetIsLockedForChainDown(true);
}

bool ReleaseShutCell(GridCell& cell) {
    // An inactive model ends the call before the count changes.
    if (!cell.gridModel->node.ActiveSelf()) return false;
    cell.DecreaseBlockerCount();
    if (cell.GetBlockerCount() > 0) return false;
    // A bobbin keeps its cell occupied, and a compass keeps it locked.
    if (!cell.HasShownBobbin()) cell.SetIsOccupied(false);
    if (cell.GetCompassCount() < 1) cell.SetIsLocked(false);
    cell.SetIsLockedForChainDown(false);
    return true;
}

}  // namespace vintral
