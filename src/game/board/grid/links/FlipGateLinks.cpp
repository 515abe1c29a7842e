/*
 * Builds a flip gate on its owner cell, closes and opens cells for it, and rebuilds it after an
 * edit. Closing adds a blocker and opening takes one away, so a cell unlocks only when no other
 * blocker is left.
 */
#include "game/board/grid/GridCell.h"
#include "game/foundation/pool/PoolManager.h"
#include "game/mechanics/LevelMechanicManager.h"
#include "game/mechanics/flipgate/FlipGateParent.h"

namespace vintral {

void GridCell::SetFlipGate() {
    flipGateMode.ownerCell = this;
    _activeFlipGateParent = PoolManager::Instance()->GetFlipGateParentPrefab();
    _activeFlipGateParent->node.SetParent(node, false);
    _activeFlipGateParent->Init(this);
}

void GridCell::CloseForFlipGate() {
    // The empty cell is marked occupied to keep it shut; OpenForFlipGate frees it again if it
    // still holds no bobbin.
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
    // The mode knows its cell only after SetFlipGate has stored it, so earlier edits do nothing.
    if (ownerCell) ownerCell->RebuildFlipGate();
}

void GridCell::RebuildFlipGate() {
    RemoveFlipGate();
    if (flipGateMode.isActive) SetFlipGate();
}

void GridCell::RemoveFlipGate() {
    if (!_activeFlipGateParent) return;
    _activeFlipGateParent->OpenAllCells();
    LevelMechanicManager::Instance()->RemoveActiveFlipGateParent(_activeFlipGateParent);
    _activeFlipGateParent->node.Destroy();
    _activeFlipGateParent = nullptr;
}

}  // namespace vintral
