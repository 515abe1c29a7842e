/*
 * Keeps the cells in two views, a grid addressed by x and y and a flat list in index order, and
 * answers questions about them. The path checks walk the flat list and leave the test to the
 * cells, whose isAvailable flag carries the result over to later checks and taps.
 */
#include "game/board/grid/GridManager.h"

#include "game/board/grid/GridCell.h"
#include "game/board/grid/GridManagerData.h"
#include "game/board/grid/GridModel.h"
#include "game/board/slots/SlotManager.h"

namespace vintral {

Ref<GridManagerData> GridManager::GetData() {
    if (!data) data = node.Get<GridManagerData>();
    return data;
}

// The x test has to come first, since gridCells[x] may be read only when x is in range.
Ref<GridCell> GridManager::GetGridCell(int x, int y) const {
    return HasIndex(gridCells, x) && HasIndex(gridCells[x], y) ? gridCells[x][y] : nullptr;
}

void GridManager::SetGridCell(int x, int y, Ref<GridCell> gridCell) {
    if (HasIndex(gridCells, x) && HasIndex(gridCells[x], y)) gridCells[x][y] = gridCell;
}

void GridManager::AddGridCell(Ref<GridCell> gridCell) {
    AddUnique(_listOfAllGridCells, gridCell);
}

void GridManager::RemoveGridCell(Ref<GridCell> gridCell, bool isSetActiveFalse) {
    // The cell stays in the lists, so the indexes of the others don't shift. Being occupied and
    // locked is what makes GetEmptyAndUnlockedCells pass it over.
    gridCell->SetIsOccupied(true);
    gridCell->SetIsLocked(true);
    if (isSetActiveFalse) gridCell->gridModel->node.SetActive(false);
}

GridManager::Cells GridManager::GetEmptyAndUnlockedCells(int target, Ref<GridCell> targetCell) {
    Cells found;
    for (const Ref<GridCell>& cell : _listOfAllGridCells) {
        if (cell->GetIsLocked() || cell->bobbinParent || cell->GetBlockerCount() != 0 || cell == targetCell) continue;
        if (!cell->GetIsOccupied() && !cell->GetLoopBobbinParent()) found.push_back(cell);
    }
    const Vec3 origin = targetCell->node.Position();
    SortBy(found, [&](const Ref<GridCell>& cell) { return glm::distance(cell->node.Position(), origin); });
    // With a target of 5 and 3 cells found, 3 are returned; a negative target gives none instead
    // of a huge size.
    found.resize(std::clamp(target, 0, Count(found)));
    return found;
}

void GridManager::IsPathAvailableToAnyTargetControl() {
    // Walks a copy, so the loop stays valid even if a cell's check changes the list.
    for (const Ref<GridCell>& cell : Snapshot(_listOfAllGridCells)) {
        if (!cell->isAvailable) cell->IsPathAvailableToAnyTarget(false, true);
    }
}

void GridManager::IsPathAvailableToAnyTargetGeneralControl() {
    for (const Ref<GridCell>& cell : Snapshot(_listOfAllGridCells)) cell->IsPathAvailableToAnyTargetGeneralControl();
}

void GridManager::RecheckAllCells() {
    // Must come first, because the check that follows skips cells still marked available.
    SetAllAvailableFalse();
    IsPathAvailableToAnyTargetControl();
}

void GridManager::SetAllAvailableFalse() {
    for (const Ref<GridCell>& cell : _listOfAllGridCells) cell->isAvailable = false;
}

bool GridManager::FailureControlForPaintBrush() const {
    return SlotManager::Instance()->FailureControlForPaintBrush();
}

}  // namespace vintral
