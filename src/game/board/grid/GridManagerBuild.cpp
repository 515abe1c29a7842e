/*
 * Builds the board in stages. CreateGrid takes cells from the pool, places them by coordinate and
 * centres the board; SortListAndInitGridCells later puts them in index order, brings in the
 * underground areas, fills the cells and has the obstacles built. Init, run on start, has the
 * underground areas remove their cells and schedules the first path check. The layout names cells
 * by index, so nothing that looks one up may run before the sort.
 */
#include "game/board/grid/GridCell.h"
#include "game/board/grid/GridManager.h"
#include "game/board/grid/GridManagerData.h"
#include "game/board/grid/GridTray.h"
#include "game/board/grid/ObstacleBuilder.h"
#include "game/board/grid/Wall.h"
#include "game/foundation/pool/PoolManager.h"
#include "game/mechanics/LevelMechanicManager.h"
#include "game/mechanics/underground/UndergroundParent.h"

namespace vintral {
namespace {

/// Leaves walls, pins and chains the time to claim their cells first.
constexpr float FirstCheckDelay = 0.1f;

// Turns a missing or unknown colour into an empty cell, so a damaged layout can't cause a read
// past the end of the list. With 18 colours for 20 cells, cells 18 and 19 are logged and stay
// empty.
int CheckedColor(const GridLayout& layout, int index) {
    if (!HasIndex(layout.bobbinIds, index)) {
        Log::Error("[GridManager] Cell {} has no colour and stays empty.", index);
        return NoColor;
    }
    const int id = layout.bobbinIds[index];
    if (id == NoColor || IsColorId(id)) return id;
    Log::Error("[GridManager] Cell {} has the unknown colour {} and stays empty.", index, id);
    return NoColor;
}

}  // namespace

void GridManager::Init() {
    RemoveUndergroundCells();
    CallAfter(FirstCheckDelay, &GridManager::IsPathAvailableToAnyTargetControl);
}

void GridManager::CreateGrid() {
    const int width = GetData()->gridWidth;
    const int height = GetData()->gridHeight;
    _listOfAllGridCells.clear();
    _topGrids.clear();
    // PlaceCell writes by index, so the columns need their full size before the first cell is
    // placed.
    gridCells.assign(width, Cells(height));
    // The top row has the highest y, so going down from there fills the list in index order: with
    // 5 by 4 cells, (0, 3) is index 0 and (2, 2) is index 7.
    for (int y = height - 1; y >= 0; --y) {
        for (int x = 0; x < width; ++x) PlaceCell(PoolManager::Instance()->GetGridCell(), x, y);
    }
    node.GetInChildren<GridTray>()->SetSize({width, height});
    CenterGridManager();
}

void GridManager::PlaceCell(Ref<GridCell> cell, int x, int y) {
    cell->node.SetParent(node);
    cell->node.SetLocalPosition(Vec3(x, 0, y));
    cell->node.name = fmt::format("Cell_{}_{}", x, y);
    cell->SetPosition(x, y);
    gridCells[x][y] = cell;
    // CanLeave hands this row to the path checker as the targets to reach.
    if (y == GetData()->gridHeight - 1) _topGrids.push_back(cell);
    _listOfAllGridCells.push_back(cell);
}

void GridManager::CreateGridForEditor() {
    CreateGrid();
    AlignToFrontBorder();
    AlignMainWalls();
}

void GridManager::CenterGridManager() {
    Vec3 position = node.Position();
    // Cells are one unit apart, starting at the node itself, so a width of 5 puts the node at -2
    // and the cells from -2 to 2.
    position.x = 0.5f - GetData()->gridWidth * 0.5f;
    node.SetPosition(position);
}

void GridManager::AlignToFrontBorder() {
    Vec3 position = node.LocalPosition();
    // The top row lies gridHeight - 1 above the node. Taking that off keeps the row at the border
    // for any height; with 4 rows the node goes to -8.35.
    position.z = FrontBorderZ - (GetData()->gridHeight - 1);
    node.SetLocalPosition(position);
}

void GridManager::AlignMainWalls() {
    constexpr float WallLength = 10;
    constexpr float SideGap = 5.5f;
    constexpr float BackGap = 5.86f;
    const Vec3 board = node.LocalPosition();
    for (const Ref<Wall>& wall : Scenes::FindAll<Wall>()) {
        // The wall's present x tells which one it is: below -0.5 left, above 0.5 right, between
        // them the back wall. Walls at exactly 0.5 either way are left alone. With the board at x
        // = -2 and 5 columns, the side walls go to -7.5 and 7.5.
        const float side = wall->node.LocalPosition().x;
        if (std::abs(side) == 0.5f) continue;
        Vec3 place = wall->node.Position();
        if (side < -0.5f) {
            place.x = board.x - SideGap;
        } else if (side > 0.5f) {
            place.x = board.x + (GetData()->gridWidth - 1) + SideGap;
        } else {
            place = {0, place.y, board.z - BackGap};
        }
        const Vec3 scale = wall->node.LocalScale();
        wall->node.SetLocalScale({WallLength, scale.y, scale.z}).SetLocalPosition(place);
    }
}

void GridManager::SortListAndInitGridCells() {
    if (_listOfAllGridCells.empty()) return;
    SortBy(_listOfAllGridCells, [](const Ref<GridCell>& cell) {
        const Vec3 place = cell->node.LocalPosition();
        return std::pair(-place.z, place.x);
    });
    // Comes after the sort, so that it can't mix underground cells into the rows of the board, and
    // before InitCells, which goes by the index of each cell in the list.
    UndergroundParentControl();
    InitCells();
    ObstacleBuilder(_listOfAllGridCells).BuildAll(*GetData());
    // A copy, so LockModeKnotsControl can still resolve the layout's indexes after the working
    // list has changed.
    _initialGridCells = _listOfAllGridCells;
}

void GridManager::InitCells() {
    const GridLayout& layout = *GetData();
    for (int i = 0; i < Count(_listOfAllGridCells); ++i) {
        _listOfAllGridCells[i]->Init(CheckedColor(layout, i), Contains(layout.questionIndexes, i),
                                     Contains(layout.iceIndexes, i));
    }
}

void GridManager::LockModeKnotsControl() {
    ObstacleBuilder(_initialGridCells).TieLocksToRows(*GetData());
}

void GridManager::UndergroundParentControl() {
    for (const auto& area : LevelMechanicManager::Instance()->GetUndergroundParents()) area->SetGridCells();
}

void GridManager::RemoveUndergroundCells() {
    for (const auto& area : LevelMechanicManager::Instance()->GetUndergroundParents()) area->RemoveGridCell();
}

}  // namespace vintral
