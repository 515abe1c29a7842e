/*
 * Builds locks with their keys, and chains. A lock record passes through SingleKeyLock, then Lock,
 * and later RowKeys; each handles one way of naming keys and finds what the earlier ones left in
 * the cell's lockMode. RowKeys needs the fabrics to exist, so it runs in a pass of its own.
 */
#include "game/board/bobbins/BobbinModel.h"
#include "game/board/bobbins/BobbinParent.h"
#include "game/board/fabrics/KnotManager.h"
#include "game/board/grid/GridCell.h"
#include "game/board/grid/ObstacleBuilder.h"
#include "game/foundation/materials/MaterialManager.h"
#include "game/foundation/pool/PoolManager.h"
#include "game/mechanics/locks/LockModel.h"

namespace vintral {
namespace {

Ref<LockModel> MakeLock(LockColor color) {
    const Ref<LockModel> lock = PoolManager::Instance()->GetLockModel();
    lock->Init(MaterialManager::Instance()->GetLockMaterial(static_cast<int>(color)));
    return lock;
}

}  // namespace

GridCell& ObstacleBuilder::LockedCell(const GridLayout::LockAndKeyMode& record) const {
    GridCell& cell = Cell(record.currentCellIndex);
    // Checked before the colour is written, so a record with an unknown colour leaves the cell's
    // lock data alone.
    Require(IsLockColorId(record.materialId), "there is no lock colour", record.materialId);
    cell.lockMode->color = static_cast<LockColor>(record.materialId);
    return cell;
}

void ObstacleBuilder::SingleKeyLock(const GridLayout::LockAndKeyMode& record) const {
    // Records with a key list, or with -1 for no single key, are not errors here; they are left to
    // the other passes without a log entry.
    if (!record.cellsWithKeyIndexes.empty() || record.cellWithKeyIndex == -1) return;
    // Fetched before LockedCell, which already writes to the cell.
    GridCell& keyCell = Cell(record.cellWithKeyIndex);
    GridCell& cell = LockedCell(record);
    cell.lockMode->gridCellWithKey = keyCell;
    // The single key joins the list as well, which tells RowKeys that this lock has another key.
    AddUnique(cell.lockMode->gridCellsWithKey, Ref<GridCell>(keyCell));
    keyCell.bobbinParent->SetIsKeyCell(true, nullptr, cell, nullptr, MakeLock(cell.lockMode->color), nullptr);
    cell.SetIsLocked(true);
}

void ObstacleBuilder::Lock(const GridLayout::LockAndKeyMode& record) const {
    const Cells keyCells = CellsAt(record.cellsWithKeyIndexes);
    GridCell& cell = LockedCell(record);
    // A key may come from the list, from the SingleKeyLock pass or from fabric rows. If the single
    // key's cell was bad, that pass stored nothing, so the record fails here and the cell is not
    // locked.
    const bool hasKey =
        !keyCells.empty() || cell.lockMode->gridCellWithKey || !record.cellsWithKeyKnotsParentIndexes.empty();
    Require(hasKey, "there is no key for cell", record.currentCellIndex);
    // All listed key cells share one lock: three keys make one lock and three SetIsKeyCell calls.
    // Without a list none is taken from the pool.
    const Ref<LockModel> lock = keyCells.empty() ? nullptr : MakeLock(cell.lockMode->color);
    for (const Ref<GridCell>& keyCell : keyCells) {
        cell.lockMode->gridCellsWithKey.push_back(keyCell);
        keyCell->bobbinParent->SetIsKeyCell(true, nullptr, cell, keyCell, lock, nullptr);
    }
    cell.SetIsLocked(true);
}

void ObstacleBuilder::RowKeys(const GridLayout::LockAndKeyMode& record) const {
    if (record.cellsWithKeyKnotsParentIndexes.empty()) return;
    GridCell& cell = LockedCell(record);
    // Should the rows not exist, a lock that has no other key must not stay shut for ever.
    if (cell.lockMode->gridCellsWithKey.empty()) cell.SetIsLocked(false);

    const FabricList& fabrics = KnotManager::Instance()->GetKnotHandlersAsStored();
    // All rows are looked up before one is tied, so a bad index halfway leaves no row marked as a
    // key. The two index lists run in parallel: fabrics {0, 2} with rows {3, 1} mean row 3 of
    // fabric 0 and row 1 of fabric 2.
    RowList rows;
    for (int i = 0; i < Count(record.cellsWithKeyKnotsParentIndexes); ++i) {
        Require(HasIndex(record.knotHandlerIndexes, i), "no fabric is named for key row", i);
        const int fabric = record.knotHandlerIndexes[i];
        const int row = record.cellsWithKeyKnotsParentIndexes[i];
        Require(HasIndex(fabrics, fabric), "there is no fabric", fabric);
        Require(HasIndex(fabrics[fabric]->GetKnotParents(), row), "there is no row", row);
        rows.push_back(fabrics[fabric]->GetKnotParents()[row]);
    }

    Require(static_cast<bool>(cell.bobbinParent), "there is no bobbin on cell", record.currentCellIndex);
    BobbinModel& model = *cell.bobbinParent->GetBobbinModel();
    // A lock already on the bobbin is kept, so that the rows add to its count; two rows raise it
    // by 2.
    if (!model.GetLockModel()) model.SetLockModel(MakeLock(cell.lockMode->color));
    for (const Ref<KnotsParent>& row : rows) {
        cell.lockMode->knotsParentsWithKey.push_back(row);
        model.GetLockModel()->IncreaseCellWithKeyCount();
        row->SetIsKeyCell(cell);
    }
    // Shuts the cell again if it was opened above, now that its rows are known to exist.
    cell.SetIsLocked(true);
}

void ObstacleBuilder::LinkedChain(const GridLayout::ChainLinkedMode& record) const {
    GridCell& cell = Cell(record.currentCellIndex);
    cell.chainMode.cellsLinkedToChain = CellsAt(record.cellIds);
    cell.SetMainChain();
}

void ObstacleBuilder::BlockChain(const GridLayout::BlockChainMode& record) const {
    GridCell& cell = CellWithBobbin(record.currentCellIndex);
    // A bad index throws before the assignment, so the cell keeps its former targets.
    cell.blockChainBobbinMode.targetCells = CellsAt(record.cellIndexes);
    cell.SetBlockChainBobbin();
}

}  // namespace vintral
