/*
 * Runs the tutorial step that sends one bobbin into a slot by a tap made in code and then points
 * the player at a booster's button. Cell lists should pass through GetValidGridCells first,
 * because the search and the colour swap dereference cells and bobbins unchecked. A null target
 * travels through to SendToSlotOrEnd, which ends the tutorial.
 */
#include "game/boosters/counted/TutorialSteps.h"

#include "game/board/bobbins/BobbinParent.h"
#include "game/board/fabrics/KnotHandler.h"
#include "game/board/fabrics/KnotManager.h"
#include "game/board/grid/BobbinColor.h"
#include "game/board/grid/GridCell.h"
#include "game/board/grid/GridManager.h"
#include "game/board/grid/TouchManager.h"
#include "game/board/grid/TutorialManager.h"
#include "game/boosters/BoosterManager.h"
#include "game/boosters/bar/BarMeasures.h"

namespace vintral::BoosterTutorial {
namespace {

constexpr float FingerY = -1080;

bool IsAtSomeFront(int colorId) {
    return std::ranges::any_of(KnotManager::Instance()->GetKnotHandlers(),
                               [&](const Ref<KnotHandler>& fabric) { return fabric->GetFirstKnotId() == colorId; });
}

// The colour is kept twice, in the bobbin and in the cell. Both are written, because
// FindTargetCell reads the cell's copy and SwapColorIds the bobbin's.
void Recolor(GridCell& cell, int colorId) {
    cell.GetBobbinParent()->SetIdAndMaterial(colorId, true);
    cell.SetBobbinId(colorId);
}

}  // namespace

Cells GetValidGridCells(const Cells& cells) {
    Cells valid = cells;
    std::erase_if(valid, [](const Ref<GridCell>& cell) {
        return !cell || !cell->GetBobbinParent() || cell->GetBobbinId() == NoColor;
    });
    return valid;
}

Ref<GridCell> FindTargetCell(const Cells& cells) {
    for (const Ref<GridCell>& cell : cells) {
        if (!IsAtSomeFront(cell->GetBobbinId())) return cell;
    }
    return nullptr;
}

// With colours 3 and 7, the 3 is saved, a becomes 7, and b then gets the saved 3. Reading a after
// its recolouring would give 7 to both.
void SwapColorIds(GridCell& a, GridCell& b) {
    const int colorOfA = a.GetBobbinParent()->GetBobbinId();
    Recolor(a, b.GetBobbinParent()->GetBobbinId());
    Recolor(b, colorOfA);
}

// Candidates must not be empty when a cell was found, since front() is then read. If the found
// cell is itself the first, the swap leaves its colour as it was.
Ref<GridCell> MoveColorToFirst(Ref<GridCell> found, const Cells& candidates) {
    if (!found) return nullptr;
    SwapColorIds(*found, *candidates.front());
    return candidates.front();
}

bool SendToSlotOrEnd(Ref<GridCell> target) {
    if (target) {
        GridManager::Instance()->OnGridTapped(target, false, false, false);
        return true;
    }
    BoosterManager::Instance()->OpenOrCloseBlackFade(false);
    BoosterManager::Instance()->TutorialDeactiveControl();
    return false;
}

void LockBoard() {
    if (BoosterManager::Instance()->GetIsTutorialTime()) TouchManager::Instance()->SetShouldUpdateWork(false);
}

void PointAtButton(int boosterID) {
    if (!BoosterManager::Instance()->GetIsTutorialTime()) return;
    const float x = BoosterBar::ButtonX(boosterID, BoosterManager::Instance()->GetRainbowYarnActive());
    TutorialManager::Instance()->SetFingerUi(x, FingerY, false);
}

void ReleaseScreen() {
    TutorialManager::Instance()->TutorialControl();
    BoosterManager::Instance()->OpenOrCloseBlackFade(false);
    TouchManager::Instance()->SetShouldUpdateWork(true);
    BoosterManager::Instance()->SetBoostersBtnInteractable(true);
}

}  // namespace vintral::BoosterTutorial
