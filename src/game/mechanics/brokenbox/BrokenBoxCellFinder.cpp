/*
 * Opens the finder again for one second, and hands each cell it records to its box as a neighbour.
 */
#include "game/mechanics/brokenbox/BrokenBoxCellFinder.h"

#include "game/board/grid/GridCell.h"
#include "game/mechanics/brokenbox/BrokenBoxParent.h"

namespace vintral {

void BrokenBoxCellFinder::ControlForUnderGround() {
    SetOpen(true);
    CallAfter(1, &BrokenBoxCellFinder::DisabledInvoke);
}

void BrokenBoxCellFinder::Record(GridCell& cell) {
    brokenBoxParent->AddTargetCell(cell);
}

}  // namespace vintral
