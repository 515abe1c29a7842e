#pragma once

#include "game/Game.h"
#include "game/board/grid/BobbinColor.h"

namespace vintral {

class ConveyorCellFinder;
class GridCell;

/// One cell's piece of a belt. It pulls the bobbin behind it in, or pushes its own off the belt's end, and passes the
/// step on backwards.
class ConveyorController final : public Component {
public:
    /// Inactive. It carries towards its own +z.
    static Ref<ConveyorController> Build(Node& parent);

    void Init(Ref<GridCell> currentCell, Direction direction);
    Ref<GridCell> GetForwardCell() const { return _forwardCell; }
    void SetForwardCell(Ref<GridCell> cell) { _forwardCell = cell; }
    Ref<GridCell> GetBackwardCell() const { return _backwardCell; }
    void SetBackwardCell(Ref<GridCell> cell) { _backwardCell = cell; }
    Direction GetCurrentDirection() const { return _currentDirection; }
    /// A bobbin is sliding because of this piece.
    bool GetIsMoving() const { return _isMoving; }
    void SetIsMoving(bool isMoving) { _isMoving = isMoving; }

    /// Pulls the bobbin behind onto this piece's cell.
    void MoveControl();
    /// Pushes this piece's bobbin onto the cell in front.
    void MoveControlForEndCellOfTheConveyor(Ref<GridCell> endCell, bool isDifferentDirection);
    /// After a slide, the cells that it has emptied wake their hatches and break their boxes.
    void HatchControl();
    void BrokenBoxControl();
    /// Looks for its neighbours again, after an underground area has risen.
    void EnabledControl();

private:
    void OnStart() override;
    /// At a corner, tells the piece in front that this one feeds it.
    void CellControl();
    void PullBobbinFromBehind();
    void PassStepBack(GridCell& cell) const;
    std::vector<Ref<GridCell>> CellsInReach() const;
    static void PinControl(GridCell& gridCell);
    /// True when the belt goes on behind the cell.
    static bool ReturnControl(const GridCell& cell);

    Ref<GridCell> _forwardCell;
    Ref<GridCell> _backwardCell;
    Ref<GridCell> _currentCell;
    Direction _currentDirection = Direction::Left;
    bool _isMoving = false;
    std::vector<Ref<ConveyorCellFinder>> conveyorCellFinders;
};

}  // namespace vintral
