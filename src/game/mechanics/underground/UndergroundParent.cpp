/*
 * Runs an area of cells that lies hidden below the board. Apply copies the level record and sinks
 * the node, then SetGridCells creates the hidden cells and claims the board cells above them as
 * targets. That must have happened by OnStart, which fits the lid to the targets and starts Cover.
 * After a short delay, Cover hides the cells below, and puts the area on the pending list if
 * nothing on its targets is in the way.
 */
#include "game/mechanics/underground/UndergroundParent.h"

#include "engine/json/Record.h"
#include "game/board/bobbins/BobbinModel.h"
#include "game/board/bobbins/BobbinParent.h"
#include "game/board/grid/GridCell.h"
#include "game/board/grid/GridManager.h"
#include "game/board/grid/GridModel.h"
#include "game/board/grid/links/Mount.h"
#include "game/foundation/materials/MaterialManager.h"
#include "game/foundation/pool/PoolManager.h"
#include "game/levels/format/LevelContext.h"
#include "game/mechanics/LevelMechanicManager.h"
#include "game/mechanics/underground/UndergroundModel.h"

namespace vintral {
namespace {

constexpr float Depth = -1.3f;
/// Time for the obstacles on its own cells to start.
constexpr float CoverDelay = 0.1f;
constexpr float LevelTestStencilDelay = 0.2f;

}  // namespace

Ref<UndergroundParent> UndergroundParent::Build(Node& parent) {
    return Assemble<UndergroundParent>(parent, "UndergroundParent", [](UndergroundParent& area, Node& node) {
        area.undergroundModel = UndergroundModel::Build(node);
    });
}

void UndergroundParent::Members(JsonMembers& members) {
    LevelObjectData::Members(members);
    members.All("cellPositions, targetCellIndexList", cellPositions, targetCellIndexList);
}

void UndergroundParent::Apply(const LevelObjectData& data) {
    // The cast is unchecked, so the data passed in must really be an UndergroundParent record.
    const auto& record = static_cast<const UndergroundParent&>(data);
    LevelMechanicManager::Instance()->AddUndergroundParent(this);
    cellPositions = record.cellPositions;
    targetCellIndexList = record.targetCellIndexList;
    node.SetParent(GridManager::Instance()->node);
    // Runs before the height is set, so that Depth has the last word on y while x and z are kept.
    LevelObjectData::Apply(data);
    // Obstacles tell by their height that they are being built underground, so it cannot wait for the first frame.
    node.SetLocalPosition({node.LocalPosition().x, Depth, node.LocalPosition().z});
}

void UndergroundParent::AddData() {
    // Positions are collected afresh, so calling this again does not double them. Inactive cells
    // are included too.
    cellPositions.clear();
    for (const auto& cell : node.GetAllInChildren<GridCell>(Inactive::Include)) {
        cellPositions.push_back(cell->node.LocalPosition());
    }
    LevelMechanicManager& mechanics = *LevelMechanicManager::Instance();
    if (!Contains(mechanics.GetUndergroundParents(), Ref<UndergroundParent>(this)))
        mechanics.AddUndergroundParent(this);
}

void UndergroundParent::SetGridCells() {
    SetGridCellsForGame();
    GetTargetCells();
    if (Count(childGridCells) > Count(targetGridCells)) {
        Log::Error("[UndergroundParent] {} cells lie under only {} targets; the rest never rise.",
                   Count(childGridCells), Count(targetGridCells));
    }
}

void UndergroundParent::SetGridCellsForGame() {
    for (const Vec3& position : cellPositions) {
        const Ref<GridCell> cell = PoolManager::Instance()->GetGridCell();
        cell->node.name = "Cell_underground";
        Mount(cell, node, position);
        childGridCells.push_back(cell);
        // Hidden cells join the grid's list like ordinary ones; RemoveGridCell takes them out
        // again.
        GridManager::Instance()->AddGridCell(cell);
    }
}

void UndergroundParent::GetTargetCells() {
    const GridManager::Cells& cells = GridManager::Instance()->GetAllGridCells();
    std::ranges::sort(targetCellIndexList);
    targetGridCells.clear();
    // The loop walks the old list while accepted indices go back into the emptied member, so both
    // target lists stay the same length and in the same order. From 7, 3, 3 the sort makes 3, 3,
    // 7; the second 3 is skipped because its cell was claimed a moment ago, leaving 3, 7.
    for (const int index : std::exchange(targetCellIndexList, {})) {
        // The range check comes first, because the other two tests read the cell at that index.
        if (!HasIndex(cells, index) || cells[index]->IsLowered() || cells[index]->GetUndergroundParent()) {
            Log::Error("[UndergroundParent] Skipping target {}: it is no free cell of the grid.", index);
            continue;
        }
        targetCellIndexList.push_back(index);
        targetGridCells.push_back(cells[index]);
        cells[index]->SetUndergroundParent(this);
    }
}

void UndergroundParent::RemoveGridCell() {
    // The cells leave the grid's list but stay in childGridCells, so the area still holds them.
    for (const Ref<GridCell>& cell : childGridCells) {
        Remove(GridManager::Instance()->GetAllGridCells(), cell);
        if (cell->bobbinParent) cell->bobbinParent->GetBobbinModel()->SetQuestionMaterialControl(cell->bobbinParent);
    }
}

void UndergroundParent::OnStart() {
    LevelMechanicManager::Instance()->SetUndergroundParentIsActive();
    FindCornersAndSetUndergroundModel();
    StartRoutine(Cover());
}

Routine UndergroundParent::Cover() {
    co_await Seconds(CoverDelay);
    for (const Ref<GridCell>& target : targetGridCells) target->gridModel->SetDisabledMeshForUndergroundMode();
    // An area without targets passes this test as well, since none_of is true for an empty list.
    if (std::ranges::none_of(targetGridCells, [](const auto& target) { return target->HasShownBobbin(); })) {
        LevelMechanicManager::Instance()->AddPendingUndergroundParent(this);
    }
    // The cells stay active until the delay is over, because components on inactive nodes would
    // not get their start.
    for (const Ref<GridCell>& cell : childGridCells) {
        cell->node.SetActive(false);
        if (cell->bobbinParent) cell->bobbinParent->GetBobbinModel()->SetColliderEnabledOrDisabled(false);
    }
    if (!IsLevelTestMode()) co_return;
    co_await Seconds(LevelTestStencilDelay);
    MaterialManager::Instance()->GroundStencilEnableControl();
}

void UndergroundParent::FindCornersAndSetUndergroundModel() {
    // Taking the minimum and maximum of an empty list is undefined, so without targets the lid is
    // left as built, inactive.
    if (targetGridCells.empty()) return;
    // Pairs compare x first, then negated z, so the minimum is the leftmost cell with the highest
    // z. For a block with x from 2 to 3 and z from 4 to 5, the keys (2, -5) and (3, -4) pick the
    // cells at (2, 5) and (3, 4). This finds the corners of a filled rectangle.
    const auto [topLeft, bottomRight] = std::ranges::minmax(targetGridCells, {}, [](const Ref<GridCell>& cell) {
        return std::pair(cell->node.LocalPosition().x, -cell->node.LocalPosition().z);
    });
    undergroundModel->Init(*topLeft, *bottomRight);
}

}  // namespace vintral
