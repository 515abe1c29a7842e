/*
 * Finds the cells and fabric rows that carry the chain's keys, hands the keys out, and opens the
 * cells underneath once the padlock is gone. Arm lays the chain at the start, waits, then finds
 * the carriers and raises the padlock's count by one for each. A released key comes back through
 * Cut, which leaves counting and timing to ChainObi; that calls OpenCells when the padlock has
 * burst. ObjectBetweenTwoPoints supplies the list of locked cells.
 */
#include "game/mechanics/chain/ChainPoints.h"

#include "game/board/bobbins/BobbinModel.h"
#include "game/board/bobbins/BobbinParent.h"
#include "game/board/fabrics/KnotHandlerData.h"
#include "game/board/fabrics/KnotManager.h"
#include "game/board/grid/GridCell.h"
#include "game/board/grid/GridManager.h"
#include "game/foundation/materials/MaterialManager.h"
#include "game/foundation/pool/PoolManager.h"
#include "game/levels/format/LevelContext.h"
#include "game/mechanics/chain/ChainObi.h"
#include "game/mechanics/chain/ChainPoint.h"
#include "game/mechanics/chain/ChainPointsData.h"
#include "game/mechanics/finders/ShutCells.h"
#include "game/mechanics/locks/KeyModel.h"
#include "game/mechanics/locks/LockModel.h"
#include "game/mechanics/zipper/ZipperBagParent.h"

namespace vintral {
namespace {

/// By then the cells are filled and the fabrics have registered.
constexpr float ArmDelay = 0.15f;

// Null for an index out of range or a cell without a shown bobbin; the caller then goes on with
// the other carriers.
Ref<GridCell> CarrierCell(int index) {
    const GridManager::Cells& cells = GridManager::Instance()->GetInitialGridCells();
    if (HasIndex(cells, index) && cells[index]->HasShownBobbin()) return cells[index];
    Log::Error("[ChainPoints] No bobbin in cell {} to carry a key; skipped.", index);
    return nullptr;
}

/// The level file does not count the rows that garages further forward have put into the fabric.
int RowsFromGarages(const KnotHandler& fabric, int storedRow) {
    if (!fabric.GetGarageIsActive()) return 0;
    int rows = 0;
    for (const auto& garage : fabric.GetData()->garageModeControls) {
        // Only garages strictly before the stored row push it back: for row 6, a garage at index 4
        // counts and one at 6 does not. Each of its knot controls adds a block of RowsInBlock
        // rows.
        if (garage.currentKnotsParentIndex < storedRow) rows += KnotsParent::RowsInBlock * Count(garage.knotControls);
    }
    return rows;
}

Ref<KnotsParent> CarrierRow(int fabricIndex, int storedRow) {
    const FabricList& fabrics = KnotManager::Instance()->GetKnotHandlersAsStored();
    // In test mode an index past the end falls back to the last fabric; -1 stays -1 and fails the
    // check below.
    if (IsLevelTestMode()) fabricIndex = std::min(fabricIndex, Count(fabrics) - 1);
    if (HasIndex(fabrics, fabricIndex)) {
        const RowList& rows = fabrics[fabricIndex]->GetKnotParents();
        // Added as long long, so that a huge stored row does not overflow before HasIndex sees it.
        const long long row = static_cast<long long>(storedRow) + RowsFromGarages(*fabrics[fabricIndex], storedRow);
        if (HasIndex(rows, row)) return rows[row];
    }
    Log::Error("[ChainPoints] No row {} in fabric {} to carry a key; skipped.", storedRow, fabricIndex);
    return nullptr;
}

}  // namespace

void ChainPoints::OnCreate() {
    if (CurrentLevelOverride().removeChainPoints) node.SetActive(false);
}

void ChainPoints::EditorInstantiate() {
    node.SetPosition(data->chainPointsPosition).SetLocalEuler(data->chainPointsEuler);
    firstChainPoint->node.SetLocalPosition(data->firstChainPointPosition).SetLocalScale(data->firstChainScale);
    secondChainPoint->node.SetLocalPosition(data->secondChainPointPosition).SetLocalScale(data->secondChainScale);
}

Routine ChainPoints::Arm() {
    chainObi->SetPositions(*firstChainPoint->point, *secondChainPoint->point);
    co_await Seconds(ArmDelay);
    SetCellWithKeyParameter();
    SetCellWithKey();
}

void ChainPoints::SetCellWithKeyParameter() {
    gridCellsWithKey.clear();
    for (const int index : data->cellsWithKeyIndexes) {
        // A cell named twice is kept once, so it gets one key and adds one to the padlock's count.
        if (const Ref<GridCell> cell = CarrierCell(index)) AddUnique(gridCellsWithKey, cell);
    }
    knotsParentsWithKey.clear();
    for (int i = 0; i < Count(data->knotsParentsWithKeyIndexes); ++i) {
        // The two lists are paired by position; a row with no partner gets fabric -1, which is
        // logged and skipped.
        const int fabric = HasIndex(data->indexesKnotHandler, i) ? data->indexesKnotHandler[i] : -1;
        if (const auto row = CarrierRow(fabric, data->knotsParentsWithKeyIndexes[i]))
            AddUnique(knotsParentsWithKey, row);
    }
    // The single index serves only when neither list gave a carrier, even if that is because their
    // entries were skipped; -1 means that there is none.
    if (!gridCellsWithKey.empty() || !knotsParentsWithKey.empty() || data->cellWithKeyIndex == -1) return;
    cellWithKey = CarrierCell(data->cellWithKeyIndex);
    if (cellWithKey) gridCellsWithKey.push_back(cellWithKey);
}

void ChainPoints::SetCellWithKey() {
    if (gridCellsWithKey.empty() && knotsParentsWithKey.empty()) return;
    const int color = static_cast<int>(data->color);
    const Node& first = firstChainPoint->node;
    const Node& second = secondChainPoint->node;
    lockModel->Init(MaterialManager::Instance()->GetLockMaterial(color), FindMiddlePoint(first, second), node.Euler().y,
                    first.LocalPosition().x == second.LocalPosition().x);

    // Two cells and one row bring the padlock's count to 3, the number that ChainObi reads at the
    // first release.
    for (const auto& cell : gridCellsWithKey) GiveKeyTo(*cell);
    for (const auto& row : knotsParentsWithKey) {
        row->SetChainPointsKey(this, color, keyModel);
        lockModel->IncreaseCellWithKeyCount();
    }
}

void ChainPoints::GiveKeyTo(GridCell& cell) {
    const Ref<KeyModel> key = PoolManager::Instance()->GetKeyModel();
    // The pooled key is aimed at this chain's padlock by copying the marks that Build gave the
    // template key.
    key->target = keyModel->target;
    key->targetEnd = keyModel->targetEnd;
    cell.bobbinParent->SetIsKeyCell(true, this, nullptr, cell, nullptr, nullptr);
    lockModel->IncreaseCellWithKeyCount();
    cell.bobbinParent->GetBobbinModel()->SetKeyModel(key, true);
    key->Init(MaterialManager::Instance()->GetKeyMaterial(static_cast<int>(data->color)), true, 0);
}

void ChainPoints::Cut(Ref<KeyModel> key) {
    // The key may be null; ChainObi then uses the template key.
    chainObi->Close(this, key);
}

void ChainPoints::OpenCells() {
    // Works on a copy, so that a change to the list during a release cannot upset the loop.
    for (const auto& cell : Snapshot(lockedEmptyCells)) {
        if (!cell || !ReleaseShutCell(*cell)) continue;
        if (const auto bag = cell->GetZipperBagParent()) bag->ControlForChainPoints();
    }
    // Asked once, after the loop, so that the answer takes in all the cells released.
    GridManager::Instance()->IsPathAvailableToAnyTargetControl();
}

Vec3 ChainPoints::FindMiddlePoint(const Node& first, const Node& second) {
    return (first.Position() + second.Position()) / 2.0f;
}

}  // namespace vintral
