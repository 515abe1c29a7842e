/*
 * Places a one-cell box beside the hinge and passes the cells found there to the gate's list for
 * that side.
 */
#include "game/mechanics/flipgate/FlipGateCellFinder.h"

#include "game/board/grid/GridCell.h"
#include "game/mechanics/flipgate/FlipGateParent.h"

namespace vintral {

Ref<FlipGateCellFinder> FlipGateCellFinder::Build(FlipGateParent& gate, bool isLeft) {
    return Assemble<FlipGateCellFinder>(gate.node, "FlipGateCellFinder", [&](FlipGateCellFinder& finder, Node& node) {
        // Half a cell from the edge lies the centre of the cell next to it.
        node.SetLocalPosition({0, 0, isLeft ? -0.5f : 0.5f});
        finder.flipGateParent = gate;
        finder.isLeft = isLeft;
        finder.AddBox();
    });
}

void FlipGateCellFinder::Record(GridCell& cell) {
    if (isLeft) {
        flipGateParent->AddLeftCells(cell);
    } else {
        flipGateParent->AddRightCells(cell);
    }
}

}  // namespace vintral
