#include "game/board/bobbins/BobbinModel.h"
#include "game/board/bobbins/BobbinParent.h"
#include "game/board/fabrics/KnotManager.h"
#include "game/board/grid/GridCell.h"
#include "game/board/grid/GridManager.h"

namespace vintral {

void KnotsParent::SetLockModel(const fabric::LockAndKeyMode& lockAndKeyMode) {
    const int materialId = lockAndKeyMode.materialId;
    if (!IsLockColorId(materialId)) {
        Log::Error("[KnotsParent] The lock of row {} has the unknown colour {}; skipped.", currentIndex, materialId);
        return;
    }
    _isLocked = true;
    // TODO(mechanics): _lockModel = pool GetLockModel(); Init(GetLockMaterial(materialId)); SetLockedKnotsParent(this).
    // TODO(mechanics): Attach(_lockModel->node, {0.35f, -0.033f, 0.075f}), zero angles, scale {1.1f, 1, 1.1f}.

    for (const int cellIndex : lockAndKeyMode.cellsWithKeyIndexes) GiveKeyToCell(cellIndex, materialId);
    const std::vector<int>& handlerIndexes = lockAndKeyMode.knotHandlerIndexes;
    for (int i = 0; i < Count(lockAndKeyMode.knotsParentWithKeyIndexes); ++i) {
        GiveKeyToRow(HasIndex(handlerIndexes, i) ? handlerIndexes[i] : -1, lockAndKeyMode.knotsParentWithKeyIndexes[i],
                     materialId);
    }
    lockMode.color = static_cast<LockColor>(materialId);
    node.name = "LockModeActive";
}

void KnotsParent::GiveKeyToCell(int cellIndex, [[maybe_unused]] int materialId) {
    const GridManager::Cells& cells = GridManager::Instance()->GetAllGridCells();
    const Ref<GridCell> cell = HasIndex(cells, cellIndex) ? cells[cellIndex] : nullptr;
    const Ref<BobbinParent> bobbin = cell ? cell->GetBobbinParent() : nullptr;
    if (!bobbin) {
        Log::Error("[KnotsParent] No bobbin in cell {} to carry a key of row {}; skipped.", cellIndex, currentIndex);
        return;
    }
    // TODO(mechanics): key = pool GetKeyModel(), under the bobbin's model at {0, 0.437f, 0}; Init(key material, true,
    // 0).
    // TODO(mechanics): bobbin->SetIsKeyCell(true, {}, {}, cell, {}, {}); bobbin->SetIsKnotKey(_lockModel).
    // TODO(mechanics): bobbin->GetBobbinModel()->SetKeyModel(key, false); _lockModel->IncreaseCellWithKeyCount().
    lockMode.gridCellsWithKey.push_back(cell);
}

void KnotsParent::GiveKeyToRow(int handlerIndex, int rowIndex, int materialId) {
    const FabricList& handlers = KnotManager::Instance()->GetKnotHandlers();
    if (!HasIndex(handlers, handlerIndex) || !HasIndex(handlers[handlerIndex]->GetKnotParents(), rowIndex)) {
        Log::Error("[KnotsParent] No row {} in fabric {} to carry a key; skipped.", rowIndex, handlerIndex);
        return;
    }
    const Ref<KnotsParent> carrier = handlers[handlerIndex]->GetKnotParents()[rowIndex];
    lockMode.knotsParentsWithKey.push_back(carrier);
    // TODO(mechanics): _lockModel->IncreaseCellWithKeyCount().
    carrier->SetIsKeyKnot(this, materialId);
}

void KnotsParent::SetIsKeyCell(Ref<GridCell> lockedCell) {
    _lockedCell = lockedCell;
    if (const Ref<BobbinParent> bobbin = lockedCell->GetBobbinParent()) bobbin->SetIsLocked(true);
    TakeKey(static_cast<int>(lockedCell->lockMode->color));
}

void KnotsParent::SetIsKeyKnot(Ref<KnotsParent> lockedKnotsParent, int materialId) {
    _lockedKnotsParent = lockedKnotsParent;
    TakeKey(materialId);
}

void KnotsParent::SetIsKeySlot(Ref<LockedSlotParent> lockedSlotParent) {
    _lockedSlotParent = lockedSlotParent;
    _isSlotKey = true;
    TakeKey(0);  // TODO(mechanics): the colour is lockedSlotParent->GetColorId().
}

void KnotsParent::SetChainPointsKey(Ref<ChainPoints> chainPoints, int materialId, Ref<KeyModel> /*keyModel*/) {
    _chainPoints = chainPoints;
    _isChainPointsKey = true;
    TakeKey(materialId);
    // TODO(mechanics): _keyModel takes `target` and `targetEnd` from keyModel.
}

void KnotsParent::TakeKey(int materialId) {
    _isContainsKey = true;
    SetKeyPosition();
    if (node.ActiveSelf()) {
        InitKey(materialId, 0);
    } else {
        _activeKeyMaterialId = materialId;
    }
}

void KnotsParent::SetKeyPosition() {
    // TODO(mechanics): _keyModel = pool GetKeyModel(); Attach(its node, {0.35f, 0, 0.25f}), angles {0, 45, 0}, scale
    // 0.8f.
}

void KnotsParent::InitKey(int /*materialId*/, float /*idleDelay*/) {
    // TODO(mechanics): _keyModel->Init(MaterialManager::Instance()->GetKeyMaterial(materialId), false, idleDelay).
}

void KnotsParent::MoveContainsKey() {
    _isContainsKey = false;
    if (std::exchange(_isSlotKey, false)) {
        // TODO(mechanics): _lockedSlotParent->Unlock(_keyModel).
    } else if (_isChainPointsKey) {
        // TODO(mechanics): _chainPoints->Cut(_keyModel).
    } else if (_lockedKnotsParent) {
        if (_lockedKnotsParent->GetKnotHandler()->GetFirstKnotsParent() == _lockedKnotsParent) {
            // TODO(mechanics): _lockedKnotsParent->GetLockModel()->UnlockKnotsParent(_keyModel).
        } else {
            // TODO(mechanics): LevelMechanicManager::Instance()->AddPendingKeyModel(_keyModel, _lockedKnotsParent).
        }
    } else if (_currentLockedBobbinParent || _lockedCell->GetBobbinParent()) {
        // TODO(mechanics): that bobbin's model's GetLockModel()->Unlock(_keyModel, _lockedCell,
        // _currentLockedBobbinParent).
    }
}

}  // namespace vintral
