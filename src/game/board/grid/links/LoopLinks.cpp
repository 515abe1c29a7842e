/*
 * Moves bobbins between cells joined by a loop. LoopInit leaves a cell's bobbin with its loop
 * target, and LoopMove on the target then takes it in. If none arrives, the cell is freed and its
 * pipe, hatch, broken boxes, pins and conveyor get their turn in that order.
 */
#include "game/board/bobbins/BobbinMovement.h"
#include "game/board/bobbins/BobbinParent.h"
#include "game/board/grid/GridCell.h"
#include "game/board/grid/links/Mount.h"
#include "game/foundation/pool/PoolManager.h"
#include "game/mechanics/loop/LoopMechanicArrow.h"

namespace vintral {

void GridCell::SetIsLoopCell(bool isLoop, Ref<GridCell> loopCell) {
    _isLoopCell = isLoop;
    _loopCell = isLoop ? loopCell : nullptr;
    if (!isLoop) return;
    const Ref<LoopMechanicArrow> arrow = PoolManager::Instance()->GetLoopMechanicArrow();
    Mount(arrow, node, {0, 0.061f, 0});
    arrow->LookTargetLoopCell(loopCell);
}

void GridCell::LoopInit() {
    if (bobbinParent) _loopCell->_loopBobbinParent = bobbinParent;
}

void GridCell::LoopMove() {
    if (const Ref<BobbinParent> arriving = _loopBobbinParent) {
        arriving->GetBobbinMovement()->MoveForLoopCell(this, arriving);
        _isOccupied = _isLoopModeAvailable = true;
        return;
    }
    _isLoopModeAvailable = false;
    // Must come before PipeControl, which refuses to feed a loop cell that is still occupied.
    SetIsOccupied(false);
    PipeControl();
    if (!HatchControl(true)) BreakNeighborBrokenBoxes();
    if (_isPinParentCell) {
        // Held pins end the turn, so the belt does not move either.
        if (ArePinsHeld()) return;
        OpenPins();
    }
    if (bobbinParent) ConveyorControl(false);
}

void GridCell::BobbinParentControlForLoopMechanic() {
    if (bobbinParent && !node.GetInChildren<BobbinParent>() && GetIsOccupied()) SetIsOccupied(false);
}

}  // namespace vintral
