#pragma once

#include "game/Game.h"

namespace vintral {

class BobbinParent;
class GridCell;
class MovingObstacleRayControl;
class SlinkyParent;

/// A slinky's place on the board. It blocks one cell, walks into a neighbour that a tap has freed, and goes straight on
/// while the cells ahead are empty.
class MovingObstacleParent final : public Component {
public:
    enum class CellDirection { Left, Right, Up, Down, Same };

    /// Inactive.
    static Ref<MovingObstacleParent> Build(Node& parent);
    static CellDirection GetDirection(const GridCell& currentCell, const GridCell& targetCell);

    void Init(Ref<GridCell> gridCell, bool isUnderground);
    void OpenForUnderground();

    /// Looks at its four neighbours again.
    void StartRayControl();
    /// True for one of its neighbours.
    bool GridCellControl(Ref<GridCell> gridCell) const { return Contains(_targetCells, gridCell); }
    /// How many neighbours held a bobbin at the last look, and the last of those bobbins.
    int GetTotalBobbinParentCount() const { return _totalBobbinParentCount; }
    Ref<BobbinParent> GetLastBobbinParent() const { return _lastBobbinParent; }

    void MoveNewGridCell(Ref<GridCell> gridCell);
    /// Turns a walk that is under way towards that neighbour.
    void ChangeCurrentDirection(Ref<GridCell> gridCell);
    /// Takes the next step of a walk, if there is room for one.
    bool IsMoveContinue();
    bool GetIsMoving() const;
    /// Removes the obstacle for good.
    void DisabledForStuckControl();

private:
    friend class MovingObstacleRayControl;

    void AddTargetCell(Ref<GridCell> gridCell) { AddUnique(_targetCells, gridCell); }
    Ref<GridCell>& Neighbour(CellDirection side);
    void LeaveCell();
    static void BlockerControl(GridCell& gridCell);
    /// Heads that way, and gives the turn that the coils make.
    Vec3 RotateEffect(CellDirection direction);

    std::vector<Ref<GridCell>> _targetCells;
    Ref<GridCell> _currentCell;
    int _totalBobbinParentCount = 0;
    Ref<BobbinParent> _lastBobbinParent;
    Ref<SlinkyParent> slinkyParent;
    Ref<MovingObstacleRayControl> movingObstacleRayControl;
    Ref<GridCell> leftCell;
    Ref<GridCell> upCell;
    Ref<GridCell> rightCell;
    Ref<GridCell> downCell;
    CellDirection _currentDirection = CellDirection::Left;
};

}  // namespace vintral
