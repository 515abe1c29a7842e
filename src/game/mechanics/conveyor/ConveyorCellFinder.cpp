/*
 * Finds the cells before and behind a conveyor piece and links them to its ConveyorController.
 * Accepts filters what the box meets, and Record stores the first match and shuts the box.
 */
#include "game/mechanics/conveyor/ConveyorCellFinder.h"

#include "game/board/grid/GridCell.h"
#include "game/mechanics/conveyor/ConveyorController.h"

namespace vintral {

Ref<ConveyorCellFinder> ConveyorCellFinder::Build(ConveyorController& piece, bool isForward) {
    return Assemble<ConveyorCellFinder>(piece.node, "ConveyorCellFinder", [&](ConveyorCellFinder& finder, Node& node) {
        // Local z, so the finder turns with its piece.
        node.SetLocalPosition({0, 0, isForward ? 1 : -1});
        finder.conveyorController = piece;
        finder.isForwardFounder = isForward;
        finder.AddBox();
    });
}

void ConveyorCellFinder::EnabledBoxColliderControl(bool enabled) {
    _undergroundControlIsActive = enabled;
    // A box that has stayed on would not report the cells that are in it already.
    SetOpen(false);
    if (!enabled) return;
    SetOpen(true);
    CallAfter(OpenSeconds, &ConveyorCellFinder::DisableBoxColliderControl);
}

bool ConveyorCellFinder::Accepts(GridCell& cell) const {
    if (!cell.HasShownBobbin() && !_undergroundControlIsActive) return false;
    // Behind, a belt cell counts only if it runs the same way, since a belt with another heading
    // does not feed this piece from there. In front, any heading will do.
    return isForwardFounder || !cell.GetIsConveyorCell() ||
           cell.GetActiveConveyorController()->GetCurrentDirection() == conveyorController->GetCurrentDirection();
}

void ConveyorCellFinder::Record(GridCell& cell) {
    if (isForwardFounder) {
        conveyorController->SetForwardCell(cell);
        const bool runsOn = cell.GetIsConveyorCell() &&
                            cell.conveyorMode.conveyorDirection == conveyorController->GetCurrentDirection();
        // Where the cell ahead is no belt, or a belt with another heading, it is marked as the end
        // of this run.
        if (!runsOn) cell.SetEndCellOfTheConveyor(conveyorController);
    } else {
        conveyorController->SetBackwardCell(cell);
    }
    DisableBoxColliderControl();
}

}  // namespace vintral
