#include "game/board/bobbins/BobbinModel.h"
#include "game/board/bobbins/BobbinParent.h"
#include "game/board/grid/GridCell.h"

namespace vintral {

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
    const Ref<BobbinParent> locked = lockedCell->GetBobbinParent();
    const Ref<BobbinModel> lockedModel = locked->GetBobbinModel();
    if (!lockedModel->GetLockModel()) lockedModel->SetLockModel(lockModel);
    // TODO(mechanics): lockedModel->GetLockModel()->IncreaseCellWithKeyCount();
    MarkKeyCellIfHidden(lockedCell);
    locked->SetIsLocked(true);
    // TODO(mechanics): key = the pool's GetKeyModel(); bobbinModel->SetKeyModel(key, true);
    // key->Init(GetKeyMaterial(lockedCell->lockMode->color), true, 0).
}

void BobbinParent::CarryKeyForSlot(Ref<LockedSlotParent> lockedSlotParent, Ref<GridCell> lockedCell) {
    // TODO(mechanics): lockedSlotParent->lockModel->IncreaseCellWithKeyCount();
    if (lockedCell) MarkKeyCellIfHidden(lockedCell);
    // TODO(mechanics): key = the pool's GetKeyModel(); bobbinModel->SetKeyModel(key, true);
    // key->Init(GetKeyMaterial(lockedSlotParent->colorId), true, 0).
    SetIsSlotKey(lockedSlotParent);
}

/// A hidden bobbin is never tapped, so its cell hands the key over instead.
void BobbinParent::MarkKeyCellIfHidden(Ref<GridCell> lockedCell) {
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
    if (activeCell) _activeCell = activeCell;
    if (!_isKeyCell) return;
    if (_isSlotKey) return UnlockSlotKey();
    if (_isKnotKey) return UnlockKnotKey();
    // TODO(mechanics): if (_chainPoints) return _chainPoints->Cut(bobbinModel->GetKeyModel());
    if (!_lockedCell || !_lockedCell->GetBobbinParent()) return;

    const Ref<GridCell> namedKeyCell = _lockedCell->lockMode->gridCellWithKey;
    const Ref<BobbinModel> lockedModel = _lockedCell->GetBobbinParent()->GetBobbinModel();
    lockedModel->UnlockLockModel(namedKeyCell ? namedKeyCell : _activeCell, _lockedCell);
    if (namedKeyCell) _isKeyCell = false;
}

void BobbinParent::UnlockSlotKey() {
    _isSlotKey = false;
    // TODO(mechanics): _lockedSlotParent->Unlock(bobbinModel->GetKeyModel());
}

void BobbinParent::UnlockKnotKey() {
    _isKnotKey = false;
    // TODO(mechanics): when the row of _lockModelForKnot is its handler's GetFirstKnotsParent(),
    // _lockModelForKnot->UnlockKnotsParent(key), else LevelMechanicManager::AddPendingKeyModel(key, row); key is
    // bobbinModel->GetKeyModel().
}

}  // namespace vintral
