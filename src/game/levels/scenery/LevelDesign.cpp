/*
 * Turns the design record into a camera position and into locked slots whose keys are carried by
 * bobbins and fabric rows. LockModeDataControl first strips the record of entries that cannot be
 * used, then builds one lock for each that is left and gives keys to cells. LockedSlotKnotsControl
 * must come after it, because it pairs locks and entries by index to give keys to rows.
 */
#include "game/levels/scenery/LevelDesign.h"

#include "engine/render/Camera.h"
#include "game/board/bobbins/BobbinParent.h"
#include "game/board/fabrics/KnotHandler.h"
#include "game/board/fabrics/KnotManager.h"
#include "game/board/grid/GridCell.h"
#include "game/board/grid/GridManager.h"
#include "game/board/slots/SlotManager.h"
#include "game/foundation/pool/PoolManager.h"
#include "game/mechanics/locks/KeyModel.h"
#include "game/mechanics/locks/LockModel.h"
#include "game/mechanics/locks/LockedSlotParent.h"

namespace vintral {
namespace {

using Entry = LevelDesignData::LockModeOfSlotData;

// Indexes come from the level's record and may lie outside the list. Null lets the caller log the
// entry and skip it.
template <class T>
Ref<T> AtOrNone(const std::vector<Ref<T>>& list, int index) {
    return HasIndex(list, index) ? list[index] : nullptr;
}

void GiveKeyToCell(LevelDesign::LockModeOfSlot& lock, int cellIndex) {
    const Ref<GridCell> cell = AtOrNone(GridManager::Instance()->GetInitialGridCells(), cellIndex);
    if (!cell || !cell->bobbinParent) {
        return Log::Error("[LevelDesign] Cell {} cannot carry a key of slot {}; skipped.", cellIndex, lock.slotIndex);
    }
    cell->bobbinParent->SetIsKeyCell(true, {}, {}, cell, {}, lock.lockedSlotParent);
    lock.gridCellsWithKey.push_back(cell);
}

void GiveKeyToRow(LevelDesign::LockModeOfSlot& lock, int handlerIndex, int rowIndex) {
    // The record counts fabrics in their stored order, which need not be the order they stand in
    // after a shuffle.
    const Ref<KnotHandler> fabric = AtOrNone(KnotManager::Instance()->GetKnotHandlersAsStored(), handlerIndex);
    const Ref<KnotsParent> row = fabric ? AtOrNone(fabric->GetKnotParents(), rowIndex) : nullptr;
    if (!row) {
        return Log::Error("[LevelDesign] Fabric {} has no row {} for a key of slot {}; skipped.", handlerIndex,
                          rowIndex, lock.slotIndex);
    }
    lock.knotsParentsWithKey.push_back(row);
    // Counted only once the row is known to exist, so a skipped row adds nothing to the lock's
    // count.
    lock.lockedSlotParent->lockModel->IncreaseCellWithKeyCount();
    row->SetIsKeySlot(lock.lockedSlotParent);
}

void DestroyKeysBelow(const Node& carrier) {
    for (const auto& key : carrier.GetAllInChildren<KeyModel>(Inactive::Include)) key->node.Destroy();
}

}  // namespace

void LevelDesign::SetCamera() const {
    if (cameraSize == 0) return;
    Camera& camera = *Camera::Main();
    camera.node.SetPosition(cameraPosition).SetEuler(cameraEulerAngles);
    camera.orthographicSize = cameraSize;
}

// Keeps entries whose slots exist, have a valid lock colour and strictly ascend. With five slots,
// entries for 1, 3, 3, 2 leave 1 and 3. Starting from -1 also drops negative slots, and a dropped
// entry does not move the bar for the next one.
void LevelDesign::DropImpossibleLocks() const {
    const int slotCount = Count(SlotManager::Instance()->GetSlots());
    int lastIndex = -1;
    std::vector<Entry> possible;
    for (const Entry& entry : GetData()->lockModeOfSlotsData) {
        if (entry.slotIndex > lastIndex && entry.slotIndex < slotCount && IsLockColorId(entry.materialId)) {
            possible.push_back(entry);
            lastIndex = entry.slotIndex;
        } else {
            Log::Error("[LevelDesign] Slot {} cannot take lock {}; skipped.", entry.slotIndex, entry.materialId);
        }
    }
    // The record itself is replaced, so that its entries and lockModeOfSlots keep the same
    // indexes.
    GetData()->lockModeOfSlotsData = std::move(possible);
}

void LevelDesign::LockModeDataControl() {
    DropImpossibleLocks();
    lockModeOfSlots.clear();
    for (const Entry& entry : GetData()->lockModeOfSlotsData) {
        LockModeOfSlot lock{.slotIndex = entry.slotIndex, .color = static_cast<LockColor>(entry.materialId)};
        lock.lockedSlotParent = PoolManager::Instance()->GetLockedSlotParent();
        // Each earlier lock has taken one slot out of the row, so the index shrinks by the locks
        // already built: slots 1 and 3 of the record become 1 and 2.
        lock.lockedSlotParent->Init(entry.slotIndex - Count(lockModeOfSlots), entry.materialId);
        for (const int cellIndex : entry.cellsWithKeyIndexes) GiveKeyToCell(lock, cellIndex);
        lockModeOfSlots.push_back(std::move(lock));
    }
}

void LevelDesign::LockedSlotKnotsControl() {
    for (int i = 0; i < Count(lockModeOfSlots); ++i) {
        const Entry& entry = GetData()->lockModeOfSlotsData.at(i);
        // Fabric and row indexes belong together in pairs. If one list is longer, its surplus is
        // ignored.
        const int pairs = std::min(Count(entry.knotHandlerIndexes), Count(entry.cellsWithKeyKnotsParentIndexes));
        for (int j = 0; j < pairs; ++j) {
            GiveKeyToRow(lockModeOfSlots[i], entry.knotHandlerIndexes[j], entry.cellsWithKeyKnotsParentIndexes[j]);
        }
    }
}

// The carriers are reached through the lock lists, so keys and locks are destroyed before the
// lists are emptied.
void LevelDesign::DisableLockModeOfSlot() {
    for (const LockModeOfSlot& lock : lockModeOfSlots) {
        for (const Ref<GridCell>& cell : lock.gridCellsWithKey) DestroyKeysBelow(cell->node);
        for (const Ref<KnotsParent>& row : lock.knotsParentsWithKey) DestroyKeysBelow(row->node);
        if (lock.lockedSlotParent) lock.lockedSlotParent->node.Destroy();
    }
    lockModeOfSlots.clear();
    GetData()->lockModeOfSlotsData.clear();
}

}  // namespace vintral
