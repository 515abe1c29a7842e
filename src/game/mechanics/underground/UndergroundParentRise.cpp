/*
 * Counts down the clearings of an area's targets and, once they are empty, swaps the area's own
 * cells into the board in their place. Decrease is the way in, and Rise does the swap at once, so
 * the board's lists are right before anything is seen to move. The movement then runs on delayed
 * calls: the lid opens, the cells lift, the pit is hidden and the other mechanics are told. Both
 * lists of cells and the list of target indices are matched by position.
 */
#include "game/board/bobbins/BobbinManager.h"
#include "game/board/bobbins/BobbinModel.h"
#include "game/board/bobbins/BobbinParent.h"
#include "game/board/grid/GridCell.h"
#include "game/board/grid/GridManager.h"
#include "game/foundation/sound/HapticManager.h"
#include "game/mechanics/LevelMechanicManager.h"
#include "game/mechanics/compass/CompassParent.h"
#include "game/mechanics/pipe/PipeParent.h"
#include "game/mechanics/underground/UndergroundModel.h"
#include "game/mechanics/underground/UndergroundParent.h"

namespace vintral {
namespace {

// Counted from Rise, the cells start to lift at 0.25 s, the pit is hidden at 0.25 + 0.4 = 0.65 s,
// and the mechanics are told at 0.25 + 0.5 = 0.75 s.
constexpr float LidSeconds = 0.25f;
constexpr float LiftSeconds = 0.5f;
/// By then the cells have passed the level of the ground.
constexpr float PitSeconds = 0.4f;

// The flags are cleared first because cells have changed places, and an old flag would otherwise
// outlast the path it stood for.
void ReviewBoard() {
    GridManager::Instance()->SetAllAvailableFalse();
    GridManager::Instance()->IsPathAvailableToAnyTargetGeneralControl();
}

}  // namespace

// The counter only saves work; the targets themselves decide. If it runs from 3 to 0 and the
// recount finds 2, two more calls must pass before the next look. At 0 it stays at 0, so a further
// call counts again at once.
bool UndergroundParent::Decrease() {
    _totalUndergroundCells = std::max(_totalUndergroundCells - 1, 0);
    if (_totalUndergroundCells > 0) return false;
    _totalUndergroundCells = CountFilledTargets();
    if (_totalUndergroundCells > 0) return false;
    if (IsFedByPipe()) {
        // The counter is left at 0 here, so the next call to Decrease repeats both checks.
        LevelMechanicManager::Instance()->AddPendingUndergroundParent(this);
        return false;
    }
    Rise();
    return true;
}

// Weighs targets rather than just counting them: outside a loop, a magnet cell that shows a bobbin
// adds 2, and either alone adds 1. A loop cell adds at most 1.
int UndergroundParent::CountFilledTargets() const {
    int filled = 0;
    for (const Ref<GridCell>& target : targetGridCells) {
        filled += target->GetIsLoopCell() ? target->GetIsOccupied() : target->HasShownBobbin() + target->isMagnetCell;
    }
    return filled;
}

// An empty target is not enough while its pipe still has something queued, since the target can be
// filled again.
bool UndergroundParent::IsFedByPipe() const {
    const auto hasQueue = [](const Ref<GridCell>& cell) {
        return cell->GetActivePipeParent() && cell->GetActivePipeParent()->GetCurrentCount() > 0;
    };
    return std::ranges::any_of(targetGridCells, hasQueue);
}

void UndergroundParent::Rise() {
    SinkTargets();
    _isCompletedMoveUp = true;
    undergroundModel->Open();
    // Children without a target to replace are dropped, so 5 children over 4 targets leave 4. The
    // later steps walk this shortened list too.
    childGridCells.resize(std::min(childGridCells.size(), targetGridCells.size()));
    for (int i = 0; i < Count(childGridCells); ++i) TakePlace(*childGridCells[i], targetCellIndexList[i]);
    ReviewBoard();
    CallAfter(LidSeconds, &UndergroundParent::MoveUpCells);

    LevelMechanicManager::Instance()->RemovePendingUndergroundParent(this);
    LevelMechanicManager::Instance()->ChangeCellForMagnetWithUndergroundMechanic();
}

void UndergroundParent::SinkTargets() {
    for (const Ref<GridCell>& target : targetGridCells) {
        target->SetUndergroundParent(nullptr);
        target->node.SetActive(false);
        // Having a compass is not enough: it is removed only if the target is itself the compass
        // cell. The local reference keeps it alive while the manager lets go of it.
        if (const Ref<CompassParent> compass = target->GetCompassParent(); compass && target->GetIsCompassCell()) {
            compass->Disabled();
            LevelMechanicManager::Instance()->RemoveCompassParent(compass);
        }
    }
}

void UndergroundParent::TakePlace(GridCell& cell, int targetIndex) {
    GridManager& board = *GridManager::Instance();
    cell.node.SetActive(true);
    if (cell.bobbinParent) {
        BobbinModel& model = *cell.bobbinParent->GetBobbinModel();
        if (!cell.isQuestionBobbin) model.OpenOrCloseTopCircleModel(true);
        model.SetColliderEnabledOrDisabled(true);
    }
    // The parent changes before the position is read, so that x and z are in the board's own
    // space. Rounding turns 2.98 into 3, and SetGridCell needs the resulting coordinates.
    cell.node.SetParent(board.node);
    cell.SetPosition(RoundToInt(cell.node.LocalPosition().x), RoundToInt(cell.node.LocalPosition().z));
    board.SetGridCell(cell.x, cell.y, cell);
    // The cell that was in the list is kept for a moment, because the top row is searched for it
    // next. If it is not there, the top row stays as it is.
    const Ref<GridCell> sunk = std::exchange(board.GetAllGridCells().at(targetIndex), Ref<GridCell>(cell));
    // Paths end in the top row, so a cell that rises into it has to become an exit.
    std::ranges::replace(board.GetTopGrids(), sunk, Ref<GridCell>(cell));
    cell.UndergroundOpenControl();
}

void UndergroundParent::MoveUpCells() {
    LevelMechanicManager& mechanics = *LevelMechanicManager::Instance();
    mechanics.CompassTargetCellControlForUnderground();
    HapticManager::Instance()->PlayConstant(0.25f, 0.4f, 0.25f);
    CallAfter(PitSeconds, &UndergroundParent::HapticInvoke);
    CallAfter(PitSeconds, &UndergroundParent::CloseUndergroundModel);
    for (const Ref<GridCell>& cell : childGridCells) {
        // Height 0 is the board's level, as TakePlace has made the cells children of the board.
        // The callback holds its own reference to the cell.
        tween::LocalMove(cell, Axis::Y, 0, LiftSeconds).Eased(Ease::InOutBack, 1).OnComplete([cell] {
            cell->UndergroundMoveUpControl();
        });
    }
    ReviewBoard();
    mechanics.ControlBrokenBoxForUnderground();
    CallAfter(LiftSeconds, &UndergroundParent::MoveUpMechanicControl);
}

void UndergroundParent::MoveUpMechanicControl() {
    LevelMechanicManager& mechanics = *LevelMechanicManager::Instance();
    // One conveyor cell among the risen ones is enough to have the conveyors looked at again.
    if (std::ranges::any_of(childGridCells, [](const auto& cell) { return cell->GetIsConveyorCell(); })) {
        mechanics.ControlConveyorControllerAgainForUndergroundMode();
    }
    BobbinManager::Instance()->TouchableBobbinControlForUndergroundMechanicIsOpen();
    mechanics.ControlMovingObstacleForUndergroundOpen();
}

void UndergroundParent::HapticInvoke() {
    HapticManager::Instance()->PlaySoft();
}

void UndergroundParent::CloseUndergroundModel() {
    undergroundModel->node.SetActive(false);
}

}  // namespace vintral
