/*
 * Sets up the search on one side of a compass and hands the cell it meets to the CompassParent.
 */
#include "game/mechanics/compass/CompassCellFinder.h"

#include "game/board/grid/GridCell.h"
#include "game/mechanics/compass/CompassParent.h"

namespace vintral {

Ref<CompassCellFinder> CompassCellFinder::Build(CompassParent& compass, Direction side, Vec3 localPosition) {
    return Assemble<CompassCellFinder>(compass.node, "CompassCellFinder", [&](CompassCellFinder& finder, Node& node) {
        node.SetLocalPosition(localPosition);
        finder.compassParent = compass;
        finder.targetDirection = side;
        finder.AddBox();
    });
}

// The fourth neighbour starts the sort at once. With fewer, the count stays short and
// OnWindowClosed does it; SortTargetCells ignores the repeats.
void CompassCellFinder::Record(GridCell& cell) {
    compassParent->SetNeighbour(targetDirection, cell);
    compassParent->IncreaseTargetCellsCount();
    if (compassParent->GetTargetCellCount() == CompassParent::SideCount) compassParent->SortTargetCells();
}

void CompassCellFinder::OnWindowClosed() {
    compassParent->SortTargetCells();
}

}  // namespace vintral
