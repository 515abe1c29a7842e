/*
 * Moves a slinky from cell to cell and keeps the flags of the cells that it leaves and enters in
 * step. IsMoveContinue starts a ray check and takes the neighbour in the current direction; if
 * that has room, MoveNewGridCell makes the step and starts the next check. LevelMechanicManager
 * holds the obstacles in play, so they are added on opening and removed when they end.
 */
#include "game/mechanics/slinky/MovingObstacleParent.h"

#include "game/board/grid/GridCell.h"
#include "game/board/grid/links/Mount.h"
#include "game/mechanics/LevelMechanicManager.h"
#include "game/mechanics/slinky/MovingObstacleRayControl.h"
#include "game/mechanics/slinky/SlinkyParent.h"

namespace vintral {
namespace {

bool HasRoomForSlinky(const GridCell& cell) {
    return !cell.GetIsLoopCell() && !cell.GetIsConveyorCell() && !cell.isMagnetCell && !cell.HoldsAnyBobbin() &&
           !cell.GetIsSlinkyActive();
}

}  // namespace

MovingObstacleParent::CellDirection MovingObstacleParent::GetDirection(const GridCell& currentCell,
                                                                       const GridCell& targetCell) {
    const Vec3 step = targetCell.node.Position() - currentCell.node.Position();
    // The longer axis decides: a step of (0.9, 0, 0.2) is Right. A tie goes to z.
    if (std::abs(step.x) > std::abs(step.z)) return step.x > 0 ? CellDirection::Right : CellDirection::Left;
    // Here x is no longer than z, so z == 0 means that x is 0 too and both cells share one spot.
    if (step.z == 0) return CellDirection::Same;
    return step.z > 0 ? CellDirection::Up : CellDirection::Down;
}

void MovingObstacleParent::Init(Ref<GridCell> gridCell, bool isUnderground) {
    _currentCell = gridCell;
    Mount(movingObstacleRayControl, gridCell);
    node.SetActive(!isUnderground);
    // An underground one starts inactive and is registered later, by OpenForUnderground.
    if (!isUnderground) LevelMechanicManager::Instance()->AddMovingObstacleParent(this);
}

void MovingObstacleParent::OpenForUnderground() {
    LevelMechanicManager::Instance()->AddMovingObstacleParent(this);
    movingObstacleRayControl->Control();
}

void MovingObstacleParent::StartRayControl() {
    // Targets from the previous check would otherwise stay in the list.
    _targetCells.clear();
    movingObstacleRayControl->Control();
}

Ref<GridCell>& MovingObstacleParent::Neighbour(CellDirection side) {
    switch (side) {
        case CellDirection::Left: return leftCell;
        case CellDirection::Right: return rightCell;
        case CellDirection::Up: return upCell;
        default: return downCell;
    }
}

void MovingObstacleParent::MoveNewGridCell(Ref<GridCell> gridCell) {
    LevelMechanicManager& mechanics = *LevelMechanicManager::Instance();
    if (!node.IsActive()) {
        mechanics.RemoveMovingObstacleParent(this);
        return;
    }
    // This is the cell being left, not the left neighbour, which is leftCell. The reference keeps
    // it at hand after _currentCell has changed.
    GridCell& left = *_currentCell;
    // Comes before the magnet, pipe, hatch and pin checks, so that they find the cell already
    // released.
    LeaveCell();
    mechanics.ActiveMagnetControl(left);
    // These neighbours belonged to the old cell.
    leftCell = upCell = rightCell = downCell = nullptr;
    // Hatch and pins get their turn only when PipeControl returns false.
    if (!left.PipeControl()) {
        left.HatchControl(gridCell->isAvailable);
        BlockerControl(left);
    }

    _currentCell = gridCell;
    // The counterpart of LeaveCell: what is set or raised here is undone there, and the blocker
    // count stays balanced only if both change together.
    gridCell->SetIsSlinkyActive(true);
    gridCell->SetIsLocked(true);
    gridCell->IncreaseBlockerCount();
    gridCell->SetIsOccupied(true);
    Mount(movingObstacleRayControl, gridCell);
    slinkyParent->CirclesParentSetNull(gridCell);
    node.SetParent(gridCell->node);
    // RotateEffect also stores the direction, which IsMoveContinue follows for the next step.
    slinkyParent->Move(gridCell, RotateEffect(GetDirection(left, *gridCell)));
    StartRayControl();
}

void MovingObstacleParent::LeaveCell() {
    _currentCell->DecreaseBlockerCount();
    _currentCell->SetIsLocked(false);
    _currentCell->SetIsOccupied(false);
    _currentCell->SetIsSlinkyActive(false);
}

void MovingObstacleParent::BlockerControl(GridCell& gridCell) {
    // Only an anchor cell has pins to open, and an occupied loop cell keeps them shut.
    if (!gridCell.GetIsPinParentCell() || (gridCell.GetIsLoopCell() && gridCell.GetIsOccupied())) return;
    if (!gridCell.ArePinsHeld()) gridCell.OpenPins();
}

Vec3 MovingObstacleParent::RotateEffect(CellDirection direction) {
    // Same keeps the last real direction, so a step without length doesn't lose the heading.
    if (direction != CellDirection::Same) _currentDirection = direction;
    switch (direction) {
        case CellDirection::Left: return {0, 0, 180};
        case CellDirection::Right: return {0, 0, -180};
        case CellDirection::Up: return {180, 0, 0};
        case CellDirection::Down: return {-180, 0, 0};
        default: return {};
    }
}

void MovingObstacleParent::ChangeCurrentDirection(Ref<GridCell> gridCell) {
    // Called for the stored direction alone; the returned angles are dropped.
    RotateEffect(GetDirection(*_currentCell, *gridCell));
}

bool MovingObstacleParent::IsMoveContinue() {
    if (!node.IsActive()) return false;
    StartRayControl();
    const Ref<GridCell> next = Neighbour(_currentDirection);
    // At the edge or before a taken cell the run ends here, and the slinky stays where it is.
    if (!next || !HasRoomForSlinky(*next)) return false;
    MoveNewGridCell(next);
    return true;
}

bool MovingObstacleParent::GetIsMoving() const {
    return slinkyParent->GetIsMoving();
}

void MovingObstacleParent::DisabledForStuckControl() {
    // The coils stay in sight to collapse.
    slinkyParent->node.SetParent(_currentCell->node);
    node.SetActive(false);
    slinkyParent->Disabled();
    LevelMechanicManager::Instance()->RemoveMovingObstacleParent(this);
    // Frees the cell without the pipe, hatch and pin checks that follow a normal step.
    LeaveCell();
}

}  // namespace vintral
