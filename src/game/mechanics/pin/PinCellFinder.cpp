/*
 * Looks for a pin's anchor cell with a box on the pin's node and hands the cell to the pin.
 */
#include "game/mechanics/pin/PinCellFinder.h"

#include "game/board/grid/GridCell.h"
#include "game/mechanics/pin/PinParent.h"

namespace vintral {

Ref<PinCellFinder> PinCellFinder::Build(PinParent& pin) {
    return Assemble<PinCellFinder>(pin.node, "PinCellFinder", [&](PinCellFinder& finder, Node&) {
        finder.pinParent = pin;
        finder.AddBox();
    });
}

void PinCellFinder::Record(GridCell& cell) {
    pinParent->SetTargetCell(cell);
    // The window is endless, so the search is ended here, once a cell is recorded.
    SetOpen(false);
}

}  // namespace vintral
