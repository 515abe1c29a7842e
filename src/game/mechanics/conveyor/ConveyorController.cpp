/*
 * Moves bobbins along a belt, one cell at a time, by working backwards from a free cell.
 * MoveControl pulls the bobbin behind into its own cell, then asks the piece behind to do the
 * same, so a gap travels up the belt. MoveControlForEndCellOfTheConveyor pushes a bobbin on into
 * the cell ahead. The finders set the links between cells, and CellControl fills in missing ones
 * shortly after the start. Block chains stop a step, while pins, pipes, hatches and boxes on the
 * cells are updated from here.
 */
#include "game/mechanics/conveyor/ConveyorController.h"

#include "game/board/bobbins/BobbinMovement.h"
#include "game/board/bobbins/BobbinParent.h"
#include "game/board/grid/GridCell.h"
#include "game/board/grid/GridModel.h"
#include "game/mechanics/LevelMechanicManager.h"
#include "game/mechanics/conveyor/ConveyorCellFinder.h"

namespace vintral {
namespace {

/// Just after the finders have closed.
constexpr float LinkRepairDelay = 2.1f;

bool IsHeldByBlockChain(const GridCell& cell) {
    return cell.GetIsBlockChainCell() || cell.GetIsBlockChainNeighbour();
}

bool IsEmpty(GridCell& cell) {
    // Asking is what makes a belt cell forget a bobbin that has moved on.
    cell.GetIsOccupied();
    return !cell.bobbinParent && !cell.GetConveyorBobbinParent();
}

}  // namespace

void ConveyorController::Init(Ref<GridCell> currentCell, Direction direction) {
    _currentCell = currentCell;
    _currentDirection = direction;
}

void ConveyorController::OnStart() {
    CallAfter(LinkRepairDelay, &ConveyorController::CellControl);
}

void ConveyorController::CellControl() {
    if (!_forwardCell || !_forwardCell->GetIsConveyorCell()) return;
    ConveyorController& next = *_forwardCell->GetActiveConveyorController();
    // At a corner the finder looks straight back and misses the piece that feeds this one from the
    // side. The feeding piece knows its forward cell, so it supplies the link; one already found
    // is kept.
    if (!next._backwardCell) next._backwardCell = _currentCell;
}

void ConveyorController::EnabledControl() {
    for (const auto& finder : conveyorCellFinders) finder->EnabledBoxColliderControl(true);
}

void ConveyorController::MoveControl() {
    if (!_backwardCell || !_backwardCell->GetIsConveyorCell() || IsHeldByBlockChain(*_backwardCell)) return;
    // A waiting bobbin is pulled in. Without one there is nothing to fill this cell, and the step
    // is passed further back.
    if (_backwardCell->bobbinParent) {
        PullBobbinFromBehind();
        return;
    }
    if (!_currentCell->bobbinParent) _currentCell->SetIsOccupied(false);
    if (_currentCell->GetIsEndCellOfTheConveyor()) {
        _currentCell->ConveyorControl(false);
    } else {
        PassStepBack(*_backwardCell);
    }
}

void ConveyorController::PullBobbinFromBehind() {
    GridCell& behind = *_backwardCell;
    // Held here because the jump below moves the bobbin on, and the cell's own reference may
    // change with it.
    const Ref<BobbinParent> bobbin = behind.bobbinParent;
    bobbin->GetBobbinMovement()->JumpToNewCellForConveyor(_currentCell, bobbin, nullptr, this);
    behind.gridModel->IncreaseConveyorMatTilingX();
    // The cell is freed, and its pins opened, only if the first call returns false. The pipe is
    // then asked again, now that the cell is free.
    if (!behind.PipeControl()) {
        behind.SetIsOccupied(false);
        PinControl(behind);
        behind.PipeControl();
    }
    // Repeats the pull one piece further back, so a row of bobbins closes up from front to back.
    if (ReturnControl(behind)) behind.GetActiveConveyorController()->MoveControl();
    if (behind.GetIsEndCellOfTheConveyor()) behind.ConveyorControl(false);
}

void ConveyorController::MoveControlForEndCellOfTheConveyor(Ref<GridCell> /*endCell*/, bool isDifferentDirection) {
    GridCell& cell = *_currentCell;
    if (!_forwardCell || IsHeldByBlockChain(cell)) return;
    const Ref<BobbinParent> bobbin = cell.bobbinParent;
    // An empty end cell has nothing to push ahead, so the step goes back along the belt.
    if (!bobbin) {
        PassStepBack(cell);
        return;
    }

    bobbin->GetBobbinMovement()->JumpToNewCellForConveyor(_forwardCell, bobbin, cell, this);
    if (!cell.PipeControl()) {
        cell.SetBobbinParentNull();
        cell.gridModel->IncreaseConveyorMatTilingX();
        PinControl(cell);
        cell.PipeControl();
    }
    // On a change of direction the pull goes on from this cell; otherwise it starts from the cell
    // ahead, whose piece then pulls from here.
    const GridCell& next = isDifferentDirection ? cell : *_forwardCell;
    if (ReturnControl(next)) {
        next.GetActiveConveyorController()->MoveControl();
    } else if (!cell.bobbinParent) {
        // Reached when no further pull follows, so the cell has to be marked free here.
        cell.SetIsOccupied(false);
    }
}

/// A step crosses gaps in the belt, until it meets a sliding bobbin or has gone all the way round a ring.
void ConveyorController::PassStepBack(GridCell& cell) const {
    const Ref<ConveyorController> piece = cell.GetActiveConveyorController();
    if (!cell.GetIsConveyorCell() || piece->_isMoving) return;
    // The tapped piece is where the step began, so meeting it again ends the round.
    if (piece != LevelMechanicManager::Instance()->GetTappedConveyorController()) cell.ConveyorControl(false);
}

bool ConveyorController::ReturnControl(const GridCell& cell) {
    const Ref<ConveyorController> piece = cell.GetActiveConveyorController();
    // True when the cell has a piece with another belt piece behind it, which MoveControl needs to
    // pull from.
    return piece && piece->_backwardCell && piece->_backwardCell->GetActiveConveyorController();
}

void ConveyorController::PinControl(GridCell& gridCell) {
    // Pins that are held stay shut even though the bobbin has left.
    if (gridCell.GetIsPinParentCell() && !gridCell.ArePinsHeld()) gridCell.OpenPins();
}

std::vector<Ref<GridCell>> ConveyorController::CellsInReach() const {
    // From front to back; missing links are dropped, so the callers can use each entry without a
    // check.
    std::vector cells{_forwardCell, _currentCell, _backwardCell};
    std::erase_if(cells, [](const Ref<GridCell>& cell) { return !cell; });
    return cells;
}

void ConveyorController::HatchControl() {
    // IsEmpty is asked afresh for each cell, so the hatch sees the belt as it stands after the
    // step.
    for (const Ref<GridCell>& cell : CellsInReach()) cell->HatchControl(IsEmpty(*cell));
}

void ConveyorController::BrokenBoxControl() {
    for (const Ref<GridCell>& cell : CellsInReach()) cell->BrokenBoxControlForConveyor(IsEmpty(*cell));
}

}  // namespace vintral
