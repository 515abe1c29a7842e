#pragma once

#include <array>

#include "game/Game.h"
#include "game/board/grid/BobbinColor.h"

namespace vintral {

class CompassCellFinder;
class CompassSprite;
class GridCell;

/// A dial on a cell of its own that locks its neighbours, all but the one it points at. Every tap turns it clockwise.
class CompassParent final : public Component {
public:
    static constexpr int SideCount = 4;

    /// Inactive.
    static Ref<CompassParent> Build(Node& parent);

    void Init(Direction compassModeStartDirection, Ref<GridCell> currentCell, bool isUnderground);
    /// A finder has met the neighbour on that side.
    void SetNeighbour(Direction side, Ref<GridCell> cell);
    void IncreaseTargetCellsCount() { ++_targetCellsCount; }
    int GetTargetCellCount() const { return _targetCellsCount; }
    /// Puts the neighbours in turning order and takes up play, once.
    void SortTargetCells();

    void ChangeArrow();
    /// Opens that neighbour and locks the others.
    void TargetCellCompassControl(Ref<GridCell> targetCell);
    /// True when a neighbour holds a locked bobbin.
    bool FailControl() const;
    /// Removes the compass for good.
    void Disabled();

    void OpenOrCloseCompassCellFinders(bool isOpen);
    /// Leaves the markers lying on their cells, whatever becomes of the compass.
    void SetNullSpriteRenderer();
    /// Swaps sunk neighbours for the cells that rose in their place.
    void TargetCellControlForUnderground();

private:
    /// Hides the marker that would lie beyond the top row.
    void HasHigherZ();
    /// Up, right, down, left: the order of the markers.
    std::array<Ref<GridCell>, SideCount> Neighbours() const { return {upCell, rightCell, downCell, leftCell}; }

    Ref<Node> compassModel;
    Ref<Node> compassArrow;
    std::vector<Ref<CompassCellFinder>> compassCellFinders;
    std::vector<Ref<CompassSprite>> spriteRenderers;
    Ref<GridCell> leftCell;
    Ref<GridCell> rightCell;
    Ref<GridCell> upCell;
    Ref<GridCell> downCell;
    /// In turning order; a missing neighbour keeps its place.
    std::vector<Ref<GridCell>> targetCells;
    std::vector<int> targetGridCellsIndexes;
    Direction startDirection = Direction::Left;
    float currentArrowAngle = 0;
    int _currentCellIndex = 0;
    int _targetCellsCount = 0;
    Ref<GridCell> _currentCell;
    bool notAgainSort = false;
    Tween compassArrowTween;
    Tween compassModelTween;
};

}  // namespace vintral
