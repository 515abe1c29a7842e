/*
 * Chooses at random the cells whose bobbins the needles will fetch. Choose works on a temporary
 * object: it gathers the pickable cells, sorts the stricter candidates into special and normal
 * ones, and draws from those. Drawn bobbins that the fabrics cannot fill are struck out and the
 * draw is repeated. If cells are still lacking, the wider reserve of pickable cells is used, and
 * the result can even then be shorter than the count.
 */
#include "game/boosters/needle/MagicNeedleTargets.h"

#include "engine/core/Random.h"
#include "game/board/bobbins/BobbinParent.h"
#include "game/board/fabrics/KnotHandler.h"
#include "game/board/fabrics/KnotManager.h"
#include "game/board/grid/GridCell.h"
#include "game/board/grid/GridManager.h"
#include "game/boosters/needle/MagicNeedleHandler.h"
#include "game/foundation/config/RemoteManager.h"

namespace vintral {
namespace {

using Cells = MagicNeedleTargets::Cells;

/// The numbers are those of the remote list.
enum class Special { Frozen, Hidden, Piped, Pinned, Key, Blocked };

constexpr int KnotsOfABobbin = 60;

bool IsWanted(Special kind) {
    return Contains(RemoteManager::Instance()->magicNeedleSpecialBobbinIDs, static_cast<int>(kind));
}

// A trait counts only when its number is on the remote list, so an empty list makes no cell
// special.
bool IsSpecial(const GridCell& cell) {
    const BobbinParent& bobbin = *cell.bobbinParent;
    return (IsWanted(Special::Frozen) && bobbin.GetIsIceBobbin()) ||
           (IsWanted(Special::Hidden) && cell.isQuestionBobbin) ||
           (IsWanted(Special::Piped) && !cell.pipeModeColors.empty()) ||
           (IsWanted(Special::Pinned) && cell.GetIsPinParentCell()) ||
           (IsWanted(Special::Key) && (cell.GetIsKeyCell() || bobbin.GetIsKeyCell())) ||
           (IsWanted(Special::Blocked) && cell.GetBlockerCount() > 0);
}

bool IsPickable(const GridCell& cell) {
    // This test comes first because the bobbin is dereferenced further down.
    if (!cell.HasShownBobbin() || cell.IsZipperBagClosed()) return false;
    if (cell.GetIsBlockChainCell() || cell.GetIsLoopCell()) return false;
    if (cell.GetBlockerCount() > 0 && !IsWanted(Special::Blocked)) return false;
    const BobbinParent& bobbin = *cell.bobbinParent;
    return !bobbin.GetIsHalfBobbin() && !bobbin.GetIsMergeBobbin() && !bobbin.GetIsLocked() &&
           !bobbin.GetIsDoubleBobbin();
}

bool IsOnBelt(const Ref<GridCell>& cell) {
    return cell->GetIsConveyorCell() || cell->GetIsEndCellOfTheConveyor();
}

int BobbinColorOf(const Ref<GridCell>& cell) {
    return cell->bobbinParent->GetBobbinId();
}

// The cell itself is counted too when it is in the list, so a result above 1 means that there is
// another of its colour.
int CountOfColor(const Cells& cells, const Ref<GridCell>& like) {
    const auto isAlike = [&](const Ref<GridCell>& cell) { return cell->GetBobbinId() == like->GetBobbinId(); };
    return static_cast<int>(std::ranges::count_if(cells, isAlike));
}

// The knots are added up over all fabrics: 25, 20 and 15 make 60 and pass, while 59 in total fail.
bool CanBeFilled(const Ref<GridCell>& cell) {
    int knots = 0;
    for (const Ref<KnotHandler>& fabric : KnotManager::Instance()->GetKnotHandlers()) {
        knots += fabric->CalculateActiveKnotCountWithForce(cell->bobbinParent, true, false);
    }
    return knots >= KnotsOfABobbin;
}

}  // namespace

Cells MagicNeedleTargets::Choose(int count) {
    MagicNeedleTargets choice;
    choice.SetAllGridCells();
    choice.FillTargetCells(count);
    return choice.targetCells;
}

void MagicNeedleTargets::SetAllGridCells() {
    SetCellLimitedAreas();
    Cells cells = GridManager::Instance()->GetAllGridCells();
    // The order matters as well as the draw: only the first belt cell met can become a candidate,
    // and the first special cell of a colour wins.
    Random::Shuffle(cells);
    for (const Ref<GridCell>& cell : cells) {
        if (!cell || !IsPickable(*cell)) continue;
        // Stuck cells are set aside as the very last reserve and never become candidates.
        if (cell->stuckModeGridCell) {
            stuckModeCells.push_back(cell);
            continue;
        }
        // Added before the stricter test, so the reserve also holds the cells that IsCandidate
        // turns down.
        requiredSelections.push_back(cell);
        if (IsCandidate(cell)) gridCells.push_back(cell);
    }
    SetSpecialAndNormalCells();
}

bool MagicNeedleTargets::IsCandidate(Ref<GridCell> cell) const {
    if (Contains(GridManager::Instance()->GetTopGrids(), cell)) return false;
    // The list is still being filled when this is asked, so at most one belt cell gets in.
    if (IsOnBelt(cell) && std::ranges::any_of(gridCells, IsOnBelt)) return false;
    return std::ranges::none_of(KnotManager::Instance()->GetKnotHandlers(), [&](const Ref<KnotHandler>& fabric) {
        return fabric->GetFirstKnotId() == BobbinColorOf(cell);
    });
}

// Collects the first two rows and both edge columns. With a width of 5 and 15 cells, these are
// indices 0 to 9, then 10 and 14.
void MagicNeedleTargets::SetCellLimitedAreas() {
    GridManager& grid = *GridManager::Instance();
    const Cells& cells = grid.GetAllGridCells();
    const int width = Count(grid.GetGridCellsCoordinates());
    const auto add = [&](int index) {
        if (HasIndex(cells, index)) AddUnique(cellLimitedAreas, cells[index]);
    };
    for (int index = 0; index < 2 * width; ++index) add(index);
    for (int rowStart = 0; rowStart < Count(cells); rowStart += width) {
        add(rowStart + width - 1);
        add(rowStart);
    }
}

void MagicNeedleTargets::SetSpecialAndNormalCells() {
    for (const Ref<GridCell>& cell : gridCells) {
        // A second special cell of a colour goes to the normal ones, where the thinning drops it
        // because its colour is already taken.
        const bool isColorTaken = std::ranges::count(specialCells, BobbinColorOf(cell), BobbinColorOf) > 0;
        (!isColorTaken && IsSpecial(*cell) ? specialCells : normalCells).push_back(cell);
    }
    ThinOutNormalCells();
}

/// Leaves one cell of each colour that no special cell has, and one away from the border where there is a choice.
void MagicNeedleTargets::ThinOutNormalCells() {
    // Cells are removed one by one and the counts follow. Of three border cells that alone share a
    // colour, two go and the third stays, unless another normal cell has a blocker; then it goes
    // too.
    for (const Ref<GridCell>& border : cellLimitedAreas) {
        if (!Contains(normalCells, border)) continue;
        const bool isAnotherBlocked = std::ranges::any_of(
            normalCells, [&](const Ref<GridCell>& cell) { return cell != border && cell->GetBlockerCount() > 0; });
        if (isAnotherBlocked || CountOfColor(normalCells, border) > 1) Remove(normalCells, border);
    }
    Cells kept;
    for (const Ref<GridCell>& cell : normalCells) {
        // With normal colours 3, 7, 3 and 5 and a special 5, the first 3 and the 7 are kept.
        if (CountOfColor(kept, cell) + CountOfColor(specialCells, cell) == 0) kept.push_back(cell);
    }
    normalCells = std::move(kept);
}

void MagicNeedleTargets::FillTargetCells(int count) {
    if (count < 1 || count > MagicNeedleHandler::MostNeedles) return Log::Error("Count must be between 1 and 3.");
    Pick(count);
    bool hasDropped = false;
    // The loop may remove freely, since it walks the targets and changes only the two source
    // lists.
    for (const Ref<GridCell>& cell : targetCells) {
        if (CanBeFilled(cell)) continue;
        hasDropped = true;
        Remove(specialCells, cell);
        Remove(normalCells, cell);
    }
    // The new draw starts from nothing, so cells that passed the test may be replaced too.
    if (hasDropped) Pick(count);
    if (Count(targetCells) < count) ForceAddTargetCells(count);
}

void MagicNeedleTargets::Pick(int count) {
    targetCells.clear();
    // Drawing from copies leaves the full lists intact for a second draw.
    Cells special = specialCells;
    Cells normal = normalCells;
    while (Count(targetCells) < count) {
        const bool prefersSpecial = RemoteManager::Instance()->magicNeedleSpecialBobbinRatio >= Random::Value();
        // With a ratio of 0.3, a draw of 0.25 prefers a special cell and 0.8 a normal one. An
        // empty pool gives way to the other, and only when both are empty does the draw stop
        // short.
        Cells& pool = (prefersSpecial && !special.empty()) || normal.empty() ? special : normal;
        if (pool.empty()) return Log::Warning("Not enough cells to fill targetCells.");
        targetCells.push_back(TakeAt(pool, Random::Range(0, Count(pool))));
    }
}

void MagicNeedleTargets::ForceAddTargetCells(int count) {
    Random::Shuffle(requiredSelections);
    // Appended after the shuffle, so stuck cells are reached only when the others do not suffice.
    // Colours may repeat here, and cells already chosen are passed over.
    requiredSelections.insert(requiredSelections.end(), stuckModeCells.begin(), stuckModeCells.end());
    for (const Ref<GridCell>& cell : requiredSelections) {
        if (Count(targetCells) < count && !cell->GetIsConveyorCell()) AddUnique(targetCells, cell);
    }
}

}  // namespace vintral
