/*
 * Moves bobbins between cells: step by step along a conveyor or loop, and out of a hatch, wicker
 * box or pipe. A conveyor or loop step claims the cell at the start but registers the bobbin there
 * only on arrival, whereas a hatch or wicker box registers it before its delayed jump. A bobbin
 * can be sent to a slot while such a move is pending; `_targetSlot` is then set, and the code that
 * finishes the move checks it before placing the bobbin. Locks, blockers and compasses decide
 * whether the cell it reaches is locked.
 */
#include "game/board/bobbins/BobbinModel.h"
#include "game/board/bobbins/BobbinMovement.h"
#include "game/board/bobbins/BobbinParent.h"
#include "game/board/bobbins/SpoolMeasures.h"
#include "game/board/grid/GridCell.h"
#include "game/board/grid/GridManager.h"
#include "game/foundation/sound/HapticManager.h"
#include "game/mechanics/conveyor/ConveyorController.h"
#include "game/mechanics/wicker/WickerBoxParent.h"
#include "game/mechanics/zipper/ZipperBagParent.h"

namespace vintral {
namespace {

bool HasBlocker(const GridCell& cell) {
    return cell.GetBlockerCount() > 0;
}

bool IsUnderCompass(const GridCell& cell) {
    return cell.GetCompassCount() > 0;
}

void RecheckZipperBag(Ref<GridCell> cell) {
    const Ref<ZipperBagParent> bag = cell->GetZipperBagParent();
    if (!bag) return;
    // The bag has to know its new cell before it checks whether that cell is available.
    bag->SetGridCell(cell);
    bag->AvailableCellControl();
}

}  // namespace

// Along a conveyor or a loop.

void BobbinMovement::StepOnto(Ref<GridCell> gridCell, Ref<BobbinParent> bobbinParent) {
    // The collider goes off for the length of the step, and the arrival callbacks turn it on
    // again. The cell counts as occupied from now on, although its bobbin is set only when the
    // tween ends.
    _bobbinParent = bobbinParent;
    bobbinParent->GetBobbinModel()->SetColliderEnabledOrDisabled(false);
    node.SetParent(gridCell->node);
    gridCell->SetIsOccupied(true);
    bobbinParent->SetCurrentCell(gridCell);
}

void BobbinMovement::JumpToNewCellForConveyor(Ref<GridCell> gridCell, Ref<BobbinParent> bobbinParent,
                                              Ref<GridCell> currentCell, Ref<ConveyorController> conveyorController) {
    conveyorController->SetIsMoving(true);
    gridCell->SetConveyorBobbinParent(bobbinParent);
    StepOnto(gridCell, bobbinParent);
    // Needs StepOnto to have run, as it reads the lock from `_bobbinParent`.
    CarryLock(gridCell, currentCell);
    if (currentCell && currentCell->GetIsEndCellOfTheConveyor()) currentCell->ConveyorControl(true);

    tween::LocalMove(node, spool::OnCell, 0.25f).Eased(Ease::InOutSine).OnComplete([=, this] {
        // The collider and the belt's moving flag are restored before the slot check, so the belt
        // is released even if the bobbin left for a slot during the step.
        bobbinParent->GetBobbinModel()->SetColliderEnabledOrDisabled(true);
        conveyorController->SetIsMoving(false);
        if (_targetSlot) return;
        gridCell->SetBobbinParent(bobbinParent);
        StopWobble(gridCell);
        // The cell has its bobbin by now, so the recheck sees the new layout; the hatch, broken
        // box and zipper bag checks follow it.
        GridManager::Instance()->RecheckAllCells();
        conveyorController->HatchControl();
        conveyorController->BrokenBoxControl();
        RecheckZipperBag(gridCell);
    });
}

// Works out the lock state of the cell being entered and of the one being left. Later assignments
// override earlier ones, so the order of the blocks matters.
void BobbinMovement::CarryLock(Ref<GridCell> gridCell, Ref<GridCell> leftCell) {
    const std::shared_ptr<LockMode> lock = _bobbinParent->GetLockMode();
    // A lock whose list of key cells is empty is treated like no lock at all.
    const bool carriesLock = lock && !lock->gridCellsWithKey.empty();
    if (carriesLock) {
        gridCell->lockMode = lock;
        for (const auto& keyCell : lock->gridCellsWithKey) {
            // The lock has moved, so each bobbin that carries one of its keys is pointed at the
            // new cell. Key cells without a bobbin are skipped.
            if (const auto carrier = keyCell->GetBobbinParent()) carrier->SetLockedCellForConveyor(gridCell);
        }
        // Either a blocker on the cell or the bobbin's own lock is enough to lock it.
        gridCell->SetIsLocked(HasBlocker(*gridCell) || _bobbinParent->GetIsLocked());
    } else if (!HasBlocker(*gridCell)) {
        gridCell->SetIsLocked(IsUnderCompass(*gridCell));
    }
    if (leftCell && !HasBlocker(*leftCell)) leftCell->SetIsLocked(!carriesLock && IsUnderCompass(*gridCell));

    // The bobbin's own flag has the last word, except under a compass or on a flip gate with a
    // blocker. A flip gate with a blocker count of 1 keeps the state set above; with a count of 0,
    // and no compass, it takes the bobbin's flag.
    const bool isGated = gridCell->GetIsFlipGateCell() && HasBlocker(*gridCell);
    if (!IsUnderCompass(*gridCell) && !isGated) gridCell->SetIsLocked(_bobbinParent->GetIsLocked());
}

void BobbinMovement::MoveForLoopCell(Ref<GridCell> gridCell, Ref<BobbinParent> bobbinParent) {
    // A bobbin that already has a slot is not pulled back onto the loop, and the cell is left
    // unclaimed.
    if (_targetSlot) return;
    StepOnto(gridCell, bobbinParent);
    gridCell->SetIsLocked(HasBlocker(*gridCell) || bobbinParent->GetIsLocked());

    tween::LocalMove(node, spool::OnCell, 0.23f).Eased(Ease::InOutSine).OnComplete([=, this] {
        bobbinParent->GetBobbinModel()->SetColliderEnabledOrDisabled(true);
        if (_targetSlot) return;
        // The bobbin becomes the cell's regular one before its loop entry is cleared, so the cell
        // is not without both in between.
        gridCell->SetBobbinParent(bobbinParent);
        gridCell->SetLoopBobbinParent(nullptr);
        GridManager::Instance()->RecheckAllCells();
        RecheckZipperBag(gridCell);
        // Read after RecheckAllCells, so that it reflects the layout with this bobbin in place.
        if (gridCell->isAvailable) bobbinParent->HyperactiveBobbinControl();
        StopWobble(gridCell);
    });
}

// Does nothing unless the spool is playing its upward animation. Otherwise it stops that and has
// the cell look for its path again.
void BobbinMovement::StopWobble(Ref<GridCell> gridCell) {
    const Ref<BobbinModel> model = _bobbinParent->GetBobbinModel();
    if (!model->GetIsBobbinsUpAnimate()) return;
    model->StopBobbinsUpAnimate();
    gridCell->IsPathAvailableToAnyTarget(true, true);
}

// Out of a hatch, a wicker box or a pipe.

void BobbinMovement::ComeOutOnto(Ref<GridCell> gridCell, Ref<BobbinParent> bobbinParent) {
    // The cell owns the bobbin from this point, before the caller's delay has passed. A compass
    // locks the cell; without one its lock state is left as it was.
    _bobbinParent = bobbinParent;
    bobbinParent->GetBobbinModel()->SetBobbinParent(bobbinParent);
    node.SetActive(true);
    gridCell->SetBobbinParent(bobbinParent);
    node.SetParent(gridCell->node);
    if (IsUnderCompass(*gridCell)) gridCell->SetIsLocked(true);
}

void BobbinMovement::JumpToNewCellForHatchMode(Ref<GridCell> gridCell, Ref<BobbinParent> bobbinParent, float duration,
                                               Ref<HatchParent> /*hatchParent*/) {
    ComeOutOnto(gridCell, bobbinParent);
    CallAfter(duration, &BobbinMovement::JumpToNewCellForHatchInvoke);
}

void BobbinMovement::JumpToNewCellForWickerBox(Ref<GridCell> gridCell, Ref<BobbinParent> bobbinParent, float duration,
                                               Ref<WickerBoxParent> wickerBoxParent) {
    // Kept in a member because the delayed method takes no arguments.
    _wickerBoxParent = wickerBoxParent;
    ComeOutOnto(gridCell, bobbinParent);
    CallAfter(duration, &BobbinMovement::JumpToNewCellForWixkerBoxInvoke);
}

// Gives back an empty Tween when the bobbin already has a slot; the haptic has played by then in
// either case.
Tween BobbinMovement::JumpOntoCell() {
    HapticManager::Instance()->PlaySoft();
    // Tapped while it waited its turn: it no longer hangs under the cell.
    if (_targetSlot) return {};
    return tween::LocalJump(node, spool::OnCell, 2, 1, 0.25f).Eased(Ease::InOutSine);
}

void BobbinMovement::JumpToNewCellForHatchInvoke() {
    JumpOntoCell();
}

void BobbinMovement::JumpToNewCellForWixkerBoxInvoke() {
    // The box reacts even if its bobbin was tapped during the delay, since the slot check comes
    // later, in JumpOntoCell.
    _wickerBoxParent->ScaleEffect();
    JumpOntoCell().OnComplete([this] { _bobbinParent->GetBobbinModel()->SetColliderEnabledOrDisabled(true); });
}

void BobbinMovement::OpenForPipe(Ref<BobbinParent> bobbinParent, bool isAvailableCell, Ref<GridCell> gridCell) {
    _bobbinParent = bobbinParent;
    const Ref<BobbinModel> model = bobbinParent->GetBobbinModel();
    // With no free way out, the spool gets its top circle and the cell is marked unavailable
    // before its path is queried.
    if (!isAvailableCell) {
        model->OpenOrCloseTopCircleModel(true);
        gridCell->isAvailable = false;
        gridCell->IsPathAvailableToAnyTarget(false, true);
    }

    node.SetActive(true);
    // Three tweens run together: centring on x and z takes 0.1 s, while growing to full size and
    // the hop take 0.2 s.
    tween::LocalMove(node, {0, node.LocalPosition().y, 0}, 0.1f).Eased(Ease::InOutSine);
    tween::Scale(node, 1, 0.2f).Eased(Ease::InOutSine);
    tween::LocalJump(node, spool::OnCell, 0.25f, 1, 0.2f).Eased(Ease::InOutSine).OnComplete([=] {
        model->SetPipeBobbin(false);
        // Path and lock are read when the hop ends, not when it starts, so a change during those
        // 0.2 s counts.
        if (gridCell->GetIsPathAvailableToAnyTarget() && !gridCell->GetIsLocked()) {
            model->OpenBobbin(bobbinParent, true, false);
        }
    });
}

}  // namespace vintral
