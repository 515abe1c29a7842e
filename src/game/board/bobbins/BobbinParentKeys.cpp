/*
 * Ties a bobbin that carries a key to what the key opens: a locked bobbin, a locked slot, a knot
 * or a chain. The setters store the target and, for cells and slots, raise the lock's count of
 * keys. KeyControl later reads that state and takes at most one route, tried in the order slot,
 * knot, chain, locked bobbin.
 */
#include "game/board/bobbins/BobbinModel.h"
#include "game/board/bobbins/BobbinParent.h"
#include "game/board/grid/GridCell.h"
#include "game/foundation/materials/MaterialManager.h"
#include "game/foundation/pool/PoolManager.h"
#include "game/mechanics/chain/ChainPoints.h"
#include "game/mechanics/locks/KeyModel.h"
#include "game/mechanics/locks/LockModel.h"
#include "game/mechanics/locks/LockedSlotParent.h"

namespace vintral {
namespace {

// Hands the key back so that the caller can add what it opens. CarryKeyForCell sets lockedBobbin
// this way, and KeyControl follows it.
Ref<KeyModel> PutKeyOn(BobbinModel& carrier, int colorId) {
    const Ref<KeyModel> key = PoolManager::Instance()->GetKeyModel();
    carrier.SetKeyModel(key, true);
    key->Init(MaterialManager::Instance()->GetKeyMaterial(colorId), true, 0);
    return key;
}

}  // namespace

// A null argument leaves the matching link as an earlier call stored it, so the links can be set
// over several calls.
void BobbinParent::SetIsKeyCell(bool value, Ref<ChainPoints> chainPoints, Ref<GridCell> lockedCell,
                                Ref<GridCell> activeCell, Ref<LockModel> lockModel,
                                Ref<LockedSlotParent> lockedSlotParent) {
    _isKeyCell = value;
    bobbinModel->SetBobbinParent(this);
    if (chainPoints) _chainPoints = chainPoints;
    if (lockedCell) CarryKeyForCell(lockedCell, lockModel);
    if (lockedSlotParent) CarryKeyForSlot(lockedSlotParent, lockedCell);
    if (activeCell) _activeCell = activeCell;
}

void BobbinParent::CarryKeyForCell(Ref<GridCell> lockedCell, Ref<LockModel> lockModel) {
    _lockedCell = lockedCell;
    // The cell must already hold its bobbin, which is used here without a check.
    const Ref<BobbinParent> locked = lockedCell->GetBobbinParent();
    const Ref<BobbinModel> lockedModel = locked->GetBobbinModel();
    // Several keys may share one lock. The first brings the lock model; a second finds it there
    // and only raises its count.
    if (!lockedModel->GetLockModel()) lockedModel->SetLockModel(lockModel);
    lockedModel->GetLockModel()->IncreaseCellWithKeyCount();
    MarkKeyCellIfHidden(lockedCell);
    locked->SetIsLocked(true);
    PutKeyOn(*bobbinModel, static_cast<int>(lockedCell->lockMode->color))->lockedBobbin = locked;
}

void BobbinParent::CarryKeyForSlot(Ref<LockedSlotParent> lockedSlotParent, Ref<GridCell> lockedCell) {
    lockedSlotParent->lockModel->IncreaseCellWithKeyCount();
    if (lockedCell) MarkKeyCellIfHidden(lockedCell);
    PutKeyOn(*bobbinModel, lockedSlotParent->GetColorId());
    SetIsSlotKey(lockedSlotParent);
}

/// A hidden bobbin is never tapped, so its cell hands the key over instead.
void BobbinParent::MarkKeyCellIfHidden(Ref<GridCell> lockedCell) {
    // The cell to mark is the one that holds the key, read from the locked cell's record, and not
    // the locked cell itself. The record may name none.
    const Ref<GridCell> keyCell = lockedCell->lockMode->gridCellWithKey;
    if (!node.ActiveSelf() && keyCell) keyCell->SetIsKeyCell(true);
}

void BobbinParent::SetIsKnotKey(Ref<LockModel> lockModel) {
    _lockModelForKnot = lockModel;
    _isKnotKey = true;
}

void BobbinParent::SetIsSlotKey(Ref<LockedSlotParent> lockedSlotParent) {
    _lockedSlotParent = lockedSlotParent;
    _isSlotKey = true;
}

void BobbinParent::KeyControl(Ref<GridCell> activeCell) {
    // Stored before the key test, so the cell is kept up to date even for a bobbin without a key.
    if (activeCell) _activeCell = activeCell;
    if (!_isKeyCell) return;
    // Slot and knot keys lower their own flag before they unlock, so a second call passes these
    // two lines instead of using the same key twice.
    if (_isSlotKey) return UnlockSlotKey();
    if (_isKnotKey) return UnlockKnotKey();
    const Ref<KeyModel> key = bobbinModel->GetKeyModel();
    if (_chainPoints) return _chainPoints->Cut(key);
    if (!_lockedCell || !key->lockedBobbin) return;

    // The lock's record names where the key began, but a belt or a loop may have moved it since.
    const Ref<GridCell> namedKeyCell = _lockedCell->lockMode->gridCellWithKey;
    // The record serves only as a fallback, for a bobbin that was never told its active cell.
    key->lockedBobbin->GetBobbinModel()->UnlockLockModel(_activeCell ? _activeCell : namedKeyCell, _lockedCell);
    if (namedKeyCell) _isKeyCell = false;
}

void BobbinParent::UnlockSlotKey() {
    _isSlotKey = false;
    _lockedSlotParent->Unlock(bobbinModel->GetKeyModel());
}

void BobbinParent::UnlockKnotKey() {
    _isKnotKey = false;
    _lockModelForKnot->UnlockRowOrPark(bobbinModel->GetKeyModel());
}

}  // namespace vintral
