/*
 * Ties keys to what they open. SetLockModel locks a row and hands its keys to bobbins in grid
 * cells and to other rows, while the lock counts each key given. A row that carries a key
 * remembers its target through one of the setters, which all end in TakeKey, and MoveContainsKey
 * later sends the key to that target. A key given to a hidden row gets its colour only when the
 * row is shown or the key leaves.
 */
#include "game/board/bobbins/BobbinModel.h"
#include "game/board/bobbins/BobbinParent.h"
#include "game/board/fabrics/KnotManager.h"
#include "game/board/grid/GridCell.h"
#include "game/board/grid/GridManager.h"
#include "game/foundation/materials/MaterialManager.h"
#include "game/foundation/pool/PoolManager.h"
#include "game/mechanics/chain/ChainPoints.h"
#include "game/mechanics/locks/KeyModel.h"
#include "game/mechanics/locks/LockModel.h"
#include "game/mechanics/locks/LockedSlotParent.h"

namespace vintral {

void KnotsParent::SetLockModel(const fabric::LockAndKeyMode& lockAndKeyMode) {
    const int materialId = lockAndKeyMode.materialId;
    // Tested before anything changes, so a row with an unknown colour stays unlocked and gives out
    // no keys.
    if (!IsLockColorId(materialId)) {
        Log::Error("[KnotsParent] The lock of row {} has the unknown colour {}; skipped.", currentIndex, materialId);
        return;
    }
    _isLocked = true;
    // The lock must exist before the keys are given, as both GiveKeyToCell and GiveKeyToRow count
    // them on it.
    _lockModel = PoolManager::Instance()->GetLockModel();
    _lockModel->Init(MaterialManager::Instance()->GetLockMaterial(materialId));
    _lockModel->SetLockedKnotsParent(this);
    Attach(_lockModel->node, {0.35f, -0.033f, 0.075f});
    _lockModel->node.SetLocalScale({1.1f, 1, 1.1f});

    for (const int cellIndex : lockAndKeyMode.cellsWithKeyIndexes) GiveKeyToCell(cellIndex, materialId);
    const std::vector<int>& handlerIndexes = lockAndKeyMode.knotHandlerIndexes;
    for (int i = 0; i < Count(lockAndKeyMode.knotsParentWithKeyIndexes); ++i) {
        // The two lists are matched by position. With rows 2 and 4 but only fabric 1 listed, row 2
        // of fabric 1 gets a key; row 4 gets fabric -1, which GiveKeyToRow reports and skips.
        GiveKeyToRow(HasIndex(handlerIndexes, i) ? handlerIndexes[i] : -1, lockAndKeyMode.knotsParentWithKeyIndexes[i],
                     materialId);
    }
    lockMode.color = static_cast<LockColor>(materialId);
    node.name = "LockModeActive";
}

void KnotsParent::GiveKeyToCell(int cellIndex, int materialId) {
    const GridManager::Cells& cells = GridManager::Instance()->GetAllGridCells();
    // An index out of range, a missing cell and a cell without a bobbin all end in the one error
    // below.
    const Ref<GridCell> cell = HasIndex(cells, cellIndex) ? cells[cellIndex] : nullptr;
    const Ref<BobbinParent> bobbin = cell ? cell->GetBobbinParent() : nullptr;
    if (!bobbin) {
        Log::Error("[KnotsParent] No bobbin in cell {} to carry a key of row {}; skipped.", cellIndex, currentIndex);
        return;
    }
    const Ref<KeyModel> key = PoolManager::Instance()->GetKeyModel();
    key->Init(MaterialManager::Instance()->GetKeyMaterial(materialId), true, 0);
    bobbin->SetIsKeyCell(true, nullptr, nullptr, cell, nullptr, nullptr);
    bobbin->SetIsKnotKey(_lockModel);
    bobbin->GetBobbinModel()->SetKeyModel(key, false);
    // Counted only once the bobbin is found, so the lock does not wait for a key that was skipped.
    _lockModel->IncreaseCellWithKeyCount();
    lockMode.gridCellsWithKey.push_back(cell);
}

void KnotsParent::GiveKeyToRow(int handlerIndex, int rowIndex, int materialId) {
    const FabricList& handlers = KnotManager::Instance()->GetKnotHandlersAsStored();
    // The fabric is checked first, because the second test already reads its rows.
    if (!HasIndex(handlers, handlerIndex) || !HasIndex(handlers[handlerIndex]->GetKnotParents(), rowIndex)) {
        Log::Error("[KnotsParent] No row {} in fabric {} to carry a key; skipped.", rowIndex, handlerIndex);
        return;
    }
    const Ref<KnotsParent> carrier = handlers[handlerIndex]->GetKnotParents()[rowIndex];
    // The link runs both ways: this row lists its carriers for DisabledLockMode, and the carrier
    // keeps this row as the target of its key.
    lockMode.knotsParentsWithKey.push_back(carrier);
    _lockModel->IncreaseCellWithKeyCount();
    carrier->SetIsKeyKnot(this, materialId);
}

void KnotsParent::SetIsKeyCell(Ref<GridCell> lockedCell) {
    _lockedCell = lockedCell;
    SetCurrentLockedBobbinParent(lockedCell->GetBobbinParent());
    // A cell may have no bobbin, in which case nothing is marked as locked. Its lockMode, however,
    // is read without a test and must be set.
    if (_currentLockedBobbinParent) _currentLockedBobbinParent->SetIsLocked(true);
    TakeKey(static_cast<int>(lockedCell->lockMode->color));
}

void KnotsParent::SetIsKeyKnot(Ref<KnotsParent> lockedKnotsParent, int materialId) {
    _lockedKnotsParent = lockedKnotsParent;
    TakeKey(materialId);
}

void KnotsParent::SetIsKeySlot(Ref<LockedSlotParent> lockedSlotParent) {
    _lockedSlotParent = lockedSlotParent;
    _isSlotKey = true;
    TakeKey(lockedSlotParent->GetColorId());
}

void KnotsParent::SetChainPointsKey(Ref<ChainPoints> chainPoints, int materialId, Ref<KeyModel> keyModel) {
    _chainPoints = chainPoints;
    _isChainPointsKey = true;
    // TakeKey comes first because it creates _keyModel, which then takes over the targets of the
    // key passed in.
    TakeKey(materialId);
    _keyModel->target = keyModel->target;
    _keyModel->targetEnd = keyModel->targetEnd;
}

void KnotsParent::TakeKey(int materialId) {
    _isContainsKey = true;
    // Fetches the key model, so it must run before InitKey uses it.
    SetKeyPosition();
    if (node.ActiveSelf()) {
        InitKey(materialId, 0);
    } else {
        // SetActiveTrue picks this colour up when the row is shown; -1 means that no key has been
        // put off.
        _activeKeyMaterialId = materialId;
    }
}

void KnotsParent::SetKeyPosition() {
    _keyModel = PoolManager::Instance()->GetKeyModel();
    Attach(_keyModel->node, {0.35f, 0.2f, 0.25f});
    _keyModel->node.SetLocalEuler({0, 45, 0}).SetLocalScale(0.8f);
}

void KnotsParent::InitKey(int materialId, float idleDelay) {
    // The delay is 0, except for a put-off key in a row that came out of a garage, which gets
    // KeyDelayAfterGarage.
    _keyModel->Init(MaterialManager::Instance()->GetKeyMaterial(materialId), false, idleDelay);
}

void KnotsParent::MoveContainsKey() {
    _isContainsKey = false;
    // A booster can take knots from a row that has never been shown.
    if (_activeKeyMaterialId != -1) InitKey(_activeKeyMaterialId, 0);
    // The first target that fits gets the key, in the order slot, chain, row, bobbin. Only the
    // slot flag is cleared on use.
    if (std::exchange(_isSlotKey, false)) {
        _lockedSlotParent->Unlock(_keyModel);
    } else if (_isChainPointsKey) {
        _chainPoints->Cut(_keyModel);
    } else if (_lockedKnotsParent) {
        // The locked row must have its lock by now; SetLockModel sees to that by creating it
        // before it hands out keys.
        _lockedKnotsParent->GetLockModel()->UnlockRowOrPark(_keyModel);
    } else if (const Ref<BobbinParent> locked = _currentLockedBobbinParent) {
        // The bobbin is looked up when the key leaves, so one set since then by
        // SetCurrentLockedBobbinParent is the one unlocked, together with the cell remembered by
        // SetIsKeyCell.
        locked->GetBobbinModel()->GetLockModel()->Unlock(_keyModel, _lockedCell, locked);
    }
}

}  // namespace vintral
