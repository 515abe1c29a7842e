#include "game/board/grid/GridCell.h"

namespace vintral {

void GridCell::SetFlipGate() {
    flipGateMode.ownerCell = this;
    // TODO(mechanics): _activeFlipGateParent = the pool's GetFlipGateParentPrefab(); Mount it on the cell; Init(this).
}

void GridCell::CloseForFlipGate() {
    if (!HoldsAnyBobbin()) _isOccupied = true;
    _isLocked = true;
    isAvailable = false;
    ++_blockerCount;
}

void GridCell::OpenForFlipGate() {
    if (_blockerCount > 0) --_blockerCount;
    if (_blockerCount < 1) _isLocked = false;
    if (!HoldsAnyBobbin()) SetIsOccupied(false);
}

void CellModes::FlipGateMode::OnFlipGateEdited() const {
    if (ownerCell) ownerCell->RebuildFlipGate();
}

void GridCell::RebuildFlipGate() {
    RemoveFlipGate();
    if (flipGateMode.isActive) SetFlipGate();
}

void GridCell::RemoveFlipGate() {
    if (!_activeFlipGateParent) return;
    // TODO(mechanics): OpenForFlipGate() on its leftCells, then rightCells; RemoveActiveFlipGateParent; node.Destroy().
    _activeFlipGateParent = nullptr;
}

}  // namespace vintral
