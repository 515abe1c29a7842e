/*
 * Searches for a path between a cell and the top grids, then opens or closes the cell's bobbin to
 * match. Both review methods let a closed zipper bag and a lock overrule the search, and finish in
 * MarkOpen or in one of the closing helpers. IsPathAvailableToAnyTarget reuses an earlier
 * isAvailable, while the general control clears it first and so searches each time.
 */
#include "game/board/bobbins/BobbinManager.h"
#include "game/board/bobbins/BobbinModel.h"
#include "game/board/bobbins/BobbinParent.h"
#include "game/board/grid/GridCell.h"
#include "game/board/grid/GridManager.h"
#include "game/board/grid/GridPathChecker.h"
#include "game/mechanics/LevelMechanicManager.h"
#include "game/mechanics/ice/IceParent.h"

namespace vintral {
namespace {

/// Only a flip gate can close a path again.
bool CanPathsClose() {
    return LevelMechanicManager::Instance()->GetActiveFlipGateParentCount() > 0;
}

}  // namespace

bool GridCell::SearchPath() {
    return GridPathChecker::Instance()->IsPathAvailableToAnyTarget(this, GridManager::Instance()->GetTopGrids());
}

// Once _isOpenCell is set, the answer is true without a search while there are 0 active flip
// gates; with 1 or more, the search runs again.
bool GridCell::GetIsPathAvailableToAnyTarget() {
    return (_isOpenCell && !CanPathsClose()) || SearchPath();
}

bool GridCell::OnlyAvailableControl() {
    isAvailable = SearchPath();
    return isAvailable;
}

void GridCell::IsPathAvailableToAnyTarget(bool isAvailableSetForceFalse, bool zipperBagControl) {
    if (!bobbinParent) {
        ReviewEmptyCell();
        return;
    }
    // Clearing isAvailable makes the next step search afresh instead of repeating the old answer.
    if (GetIsZipperBagCell() || (isAvailableSetForceFalse && GetIsOccupied())) isAvailable = false;

    bool isOpen = isAvailable || SearchPath();
    if (isOpen && _compassCount > 0) bobbinParent->GetBobbinModel()->CloseQuestionMaterialCompassControl();
    if (zipperBagControl && IsZipperBagClosed()) isOpen = false;
    if (isOpen) OpenWickerBox();
    // The lock comes last because it must win over everything above. It also marks the cell
    // occupied, so a locked cell takes the closing branch below.
    if (HoldIfLocked()) isOpen = false;
    // Emptying a box re-checks the board, which may have freed this very cell.
    if (!bobbinParent) return;

    if (!GetIsOccupied()) {
        // The exchange clears the flag as it reads it, so the key is handed over once. An
        // unreachable cell skips the exchange and keeps its key for later.
        if (isOpen && std::exchange(_isKeyCell, false)) bobbinParent->KeyControl(nullptr);
    } else if (!isOpen) {
        CloseUnreachableBobbin(isAvailableSetForceFalse);
    } else if (MarkOpen()) {
        const Ref<BobbinParent> bobbin = bobbinParent;
        bobbin->GetBobbinModel()->OpenBobbin(bobbin, true, !zipperBagControl);
        bobbin->BlockerControl();
        if (!_isLoopCell) bobbin->HyperactiveBobbinControl();
    }
}

void GridCell::IsPathAvailableToAnyTargetGeneralControl() {
    isAvailable = false;
    bool isOpen = SearchPath() && !IsZipperBagClosed() && !_isWickerBox;
    if (HoldIfLocked()) isOpen = false;

    const Ref<BobbinParent> bobbin = bobbinParent;
    if (HasShownBobbin()) bobbin->GetBobbinModel()->SetBobbinParent(bobbin);
    if (!isOpen) {
        if (bobbin) CloseBobbinForLostPath();
    } else if (MarkOpen()) {
        bobbin->GetBobbinModel()->OpenBobbin(bobbin, true, false);
        BobbinManager::Instance()->AddTouchableBobbinParent(bobbin);
        if (!_isLoopCell) bobbin->HyperactiveBobbinControl();
    }
}

void GridCell::ReviewEmptyCell() {
    // A count of -1 falls through here just as 0 does.
    if (_blockerCount > 0) {
        _isOccupied = true;
        isAvailable = false;
    } else if (_isConveyorCell) {
        SetIsOccupied(false);
    }
}

bool GridCell::HoldIfLocked() {
    if (!_isLocked) return false;
    isAvailable = false;
    _isOccupied = true;
    return true;
}

bool GridCell::MarkOpen() {
    isAvailable = true;
    _isOpenCell = true;
    // A hidden bobbin is let go here, so the result is false and the callers have nothing to open.
    if (bobbinParent && !HasShownBobbin()) SetIsOccupied(false);
    return HasShownBobbin();
}

void GridCell::CloseUnreachableBobbin(bool isForced) {
    isAvailable = false;
    BobbinManager::Instance()->RemoveTouchableBobbinParent(bobbinParent);
    BobbinModel& model = *bobbinParent->GetBobbinModel();
    // A forced close ignores whether the model was open, and leaves the question material alone.
    if (isForced) {
        model.CloseBobbinModel(false);
        return;
    }
    if (model.GetIsOpen()) {
        model.SetIsOpen(false);
        model.CloseBobbinModel(false);
    }
    model.SetQuestionMaterialControl(bobbinParent);
}

void GridCell::CloseBobbinForLostPath() {
    BobbinManager::Instance()->RemoveTouchableBobbinParent(bobbinParent);
    BobbinModel& model = *bobbinParent->GetBobbinModel();
    // For a model that is closed already, the ice blend shape is not touched either.
    if (model.GetIsClose()) return;
    model.SetIsOpen(false);
    model.CloseBobbinModel(false);
    if (bobbinParent->GetIsIceBobbin()) bobbinParent->GetIceParent()->CloseBlendShape();
}

}  // namespace vintral
