/*
 * Keeps the bobbins of the daily board in columns and sends a tapped front bobbin to a slot. The
 * grid comes either from cells already under the node, through RebuildGrid, or from CreateGrid. A
 * tap unlinks the bobbin from its cell, starts its move to the slot, closes the gap in the column
 * and then marks the new front. The knots are checked later, when the move reports its end. Cells
 * and bobbins point at one another, so both links have to change together.
 */
#include "game/daily/board/grid/DailyGridManager.h"

#include <regex>

#include "engine/render/MeshBuilder.h"
#include "engine/render/MeshRenderer.h"
#include "game/daily/board/DailyFeedback.h"
#include "game/daily/board/bobbins/DailyBobbinModel.h"
#include "game/daily/board/bobbins/DailyBobbinMovement.h"
#include "game/daily/board/bobbins/DailyBobbinParent.h"
#include "game/daily/board/grid/DailyGridCell.h"
#include "game/daily/board/knots/DailyKnotManager.h"
#include "game/daily/board/slots/DailySlot.h"
#include "game/daily/board/slots/DailySlotManager.h"

namespace vintral::DailyPuzzleSystem {
namespace {

/// From the tap that empties the grid until the completion screen opens.
constexpr float EmptyGridTimeScale = 1.25f;
constexpr float TrayMargin = 0.35f;
constexpr Color TrayWood = Color::Hex(0xe9b877);

void AddTray(Node& grid, int rows, int columns, float spacing) {
    const Vec2 size{float(columns) * spacing + TrayMargin, float(rows) * spacing + TrayMargin};
    const MeshRef tray = shapes::Plate(size, 0.3f, 0.04f, 0.02f).Build();
    // Row Rows - 1 stands at z = 0 and the others lie behind it at negative z, so the tray is
    // centred half the depth back: -1.5 for 4 rows with a spacing of 1.
    AddMesh(grid, "tray", tray, Material::Wood(TrayWood), {0, -0.03f, -float(rows - 1) * spacing / 2});
}

}  // namespace

void DailyGridManager::OnCreate() {
    RebuildGrid();
    UpdateFrontBobbins();
}

void DailyGridManager::OnDestroy() {
    // OnCellTapped may have raised the time scale, which would outlast this grid if it weren't put
    // back.
    Time::SetScale(1);
}

void DailyGridManager::RebuildGrid() {
    _allCells.clear();
    const std::vector<Ref<DailyGridCell>> cells = node.GetAllInChildren<DailyGridCell>();
    static const std::regex position(R"(\((\d+),(\d+)\))");
    int columns = 0;
    int rows = 0;
    // A first pass finds the coordinates and the grid's size; cells can be placed after that,
    // since Place needs _grid to be large enough.
    for (const Ref<DailyGridCell>& cell : cells) {
        std::smatch found;
        // A name with "(2,3)" gives x = 2 and y = 3. A name without such a pair leaves the cell
        // the coordinates it already has.
        if (std::regex_search(cell->node.name, found, position)) {
            cell->SetPosition(std::stoi(found[1]), std::stoi(found[2]));
        }
        columns = std::max(columns, cell->X() + 1);
        rows = std::max(rows, cell->Y() + 1);
    }
    _columns = cells.empty() ? 1 : columns;
    _rows = cells.empty() ? 1 : rows;
    _grid.assign(_columns, std::vector<Ref<DailyGridCell>>(_rows));
    for (const Ref<DailyGridCell>& cell : cells) {
        Place(cell);
        if (const Ref<DailyBobbinParent> bobbin = cell->node.GetInChildren<DailyBobbinParent>()) {
            cell->SetBobbinParent(bobbin);
            bobbin->SetCurrentCell(cell);
        }
    }
}

// Does no range check: _grid must already cover the cell's coordinates. If two cells share a
// place, the later one takes it in _grid, but both stay in _allCells.
void DailyGridManager::Place(Ref<DailyGridCell> cell) {
    _grid[cell->X()][cell->Y()] = cell;
    _allCells.push_back(cell);
}

void DailyGridManager::CreateGrid(int rows, int columns, float cellSpacing) {
    _columns = columns;
    _rows = rows;
    _grid.assign(columns, std::vector<Ref<DailyGridCell>>(rows));
    AddTray(node, rows, columns, cellSpacing);
    for (int y = 0; y < rows; ++y) {
        for (int x = 0; x < columns; ++x) {
            const Ref<DailyGridCell> cell = DailyGridCell::Build(node);
            cell->node.name = fmt::format("DailyGridCell ({0},{1})", x, y);
            // Centres the columns on x = 0 and puts the front row at z = 0. With a spacing of 1, 3
            // columns stand at x = -1, 0 and 1, and 4 rows at z = -3 to 0.
            cell->node.SetLocalPosition({float(x) * cellSpacing - float(columns - 1) * cellSpacing * 0.5f, 0,
                                         float(y + 1 - rows) * cellSpacing});
            cell->SetPosition(x, y);
            Place(cell);
        }
    }
}

Ref<DailyGridCell> DailyGridManager::GetCell(int x, int y) const {
    if (x < 0 || x >= _columns || y < 0 || y >= _rows || x >= Count(_grid) || y >= Count(_grid[x])) return nullptr;
    return _grid[x][y];
}

// Searches from the front row backwards and gives null for a column without bobbins.
Ref<DailyGridCell> DailyGridManager::GetFrontCell(int column) const {
    for (int row = _rows - 1; row >= 0; --row) {
        const Ref<DailyGridCell> cell = GetCell(column, row);
        if (cell && cell->IsOccupied()) return cell;
    }
    return nullptr;
}

void DailyGridManager::UpdateFrontBobbins() {
    for (int column = 0; column < _columns; ++column) {
        const Ref<DailyGridCell> front = GetFrontCell(column);
        for (int row = 0; row < _rows; ++row) {
            const Ref<DailyGridCell> cell = GetCell(column, row);
            if (!cell || !cell->IsOccupied()) continue;
            cell->SetIsFront(cell == front);
            const Ref<DailyBobbinParent> bobbin = cell->BobbinParent();
            bobbin->SetFront(cell->IsFront());
            if (cell->IsFront()) {
                bobbin->BobbinModel()->OpenBobbin();
            } else {
                bobbin->BobbinModel()->CloseBobbin();
                bobbin->BobbinModel()->SetColliderEnabled(false);
            }
        }
    }
}

int DailyGridManager::CountBobbins() const {
    return static_cast<int>(
        std::ranges::count_if(_allCells, [](const auto& cell) { return cell && cell->IsOccupied(); }));
}

void DailyGridManager::OnCellTapped(Ref<DailyGridCell> cell, Ref<DailySlotManager> slotManager) {
    // The tap is dropped before anything changes if the cell isn't an occupied front cell or, just
    // below, if no slot is available.
    if (!cell || !cell->IsOccupied() || !cell->IsFront() || !slotManager) return;
    const Ref<DailySlot> slot = slotManager->GetAvailableSlot();
    if (!slot) return;
    PlayDailyHaptic(&HapticManager::PlaySoft);

    const Ref<DailyBobbinParent> bobbin = cell->BobbinParent();
    // The links change before the move starts, so the column can close up at once instead of
    // waiting for the bobbin to land.
    cell->ClearBobbin();
    bobbin->SetCurrentCell(nullptr);
    slot->SetBobbinParent(bobbin);
    bobbin->SetCurrentSlot(slot);
    bobbin->BobbinMovement()->MoveBobbin(bobbin, slot, [bobbin, slotManager] {
        // Settling comes first, because DailyKnotManager::BobbinControl passes over bobbins that
        // aren't settled. The space check comes last, after ropes have had their chance to start.
        bobbin->MarkSettledInSlot();
        if (const Ref<DailyKnotManager> knots = DailyKnotManager::Instance()) knots->CheckAllSlotBobbins();
        if (slotManager) slotManager->CheckOutOfSpace();
    });

    // The column has to shift before the fronts are updated, or the mark would go to the cell that
    // the next bobbin is about to leave.
    ShiftColumnForward(cell->X());
    UpdateFrontBobbins();
    if (CountBobbins() == 0) Time::SetScale(EmptyGridTimeScale);
}

// Fills each gap from the front with the nearest bobbin behind it, so the order in the column is
// kept. With A, B and C in rows 0 to 2 and row 3 empty, C goes to row 3, B to 2 and A to 1.
void DailyGridManager::ShiftColumnForward(int column) {
    for (int row = _rows - 1; row >= 0; --row) {
        const Ref<DailyGridCell> target = GetCell(column, row);
        if (!target || target->IsOccupied()) continue;
        for (int behind = row - 1; behind >= 0; --behind) {
            const Ref<DailyGridCell> source = GetCell(column, behind);
            if (!source || !source->IsOccupied()) continue;
            const Ref<DailyBobbinParent> bobbin = source->BobbinParent();
            source->ClearBobbin();
            target->SetBobbinParent(bobbin);
            bobbin->SetCurrentCell(target);
            bobbin->BobbinMovement()->JumpToCell(target);
            break;
        }
    }
}

void DailyGridManager::Clear() {
    for (auto cell = _allCells.rbegin(); cell != _allCells.rend(); ++cell) {
        if (*cell) (*cell)->node.DestroyNow();
    }
    _allCells.clear();
    _grid.clear();
    // With no columns or rows, GetCell answers null for whatever place is asked for.
    _columns = 0;
    _rows = 0;
}

}  // namespace vintral::DailyPuzzleSystem
