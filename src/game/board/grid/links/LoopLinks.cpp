#include "game/board/bobbins/BobbinMovement.h"
#include "game/board/bobbins/BobbinParent.h"
#include "game/board/grid/GridCell.h"

namespace vintral {

void GridCell::SetIsLoopCell(bool isLoop, Ref<GridCell> loopCell) {
    _isLoopCell = isLoop;
    _loopCell = isLoop ? loopCell : nullptr;
    // TODO(mechanics): if (isLoop) Mount the pool's GetLoopMechanicArrow() at y 0.061; LookTargetLoopCell(loopCell).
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
    SetIsOccupied(false);
    PipeControl();
    if (!HatchControl(true)) BreakNeighborBrokenBoxes();
    if (_isPinParentCell) {
        if (ArePinsHeld()) return;
        OpenPins();
    }
    if (bobbinParent) ConveyorControl(false);
}

void GridCell::BobbinParentControlForLoopMechanic() {
    if (bobbinParent && !node.GetInChildren<BobbinParent>() && GetIsOccupied()) SetIsOccupied(false);
}

}  // namespace vintral
