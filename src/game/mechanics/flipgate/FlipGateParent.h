#pragma once

#include "game/Game.h"

namespace vintral {

class FlipGateCellFinder;
class GridCell;

/// A lid hinged on a cell's edge that closes the cells under it. Every tap flips it over to the other side.
class FlipGateParent final : public Component {
public:
    static constexpr float FlipDuration = 0.26f;

    /// Inactive.
    static Ref<FlipGateParent> Build(Node& parent);
    static void ScaleFinderToGateHeight(Node& finder, float yWidth);

    /// Takes its place and size from the cell's flip-gate mode.
    void Init(Ref<GridCell> cell);
    void AddLeftCells(Ref<GridCell> gridCell);
    void AddRightCells(Ref<GridCell> gridCell);
    void Flip();
    /// Takes one blocker off the cells of both sides.
    void OpenAllCells();

private:
    /// The hinge's angles. The lid stands upright half way between them.
    static constexpr float OverLeft = 90;
    static constexpr float OverRight = 270;

    bool IsOverLeft() const { return Approximately(_pivotTargetX, OverLeft); }
    void PlaceOnEdge(const GridCell& cell);
    void FitModel(int xWidth, int yWidth);
    void AddCell(std::vector<Ref<GridCell>>& side, Ref<GridCell> gridCell, bool isCovered);
    /// Removes the gate when it has left the player nothing to tap.
    void DisableFlipGateParentControl();

    Ref<Node> pivotPoint;
    std::vector<Ref<GridCell>> rightCells;
    std::vector<Ref<GridCell>> leftCells;
    bool _isLeft = false;
    Ref<FlipGateCellFinder> flipGateCellFinderLeft;
    Ref<FlipGateCellFinder> flipGateCellFinderRight;
    bool _isDisabledFlipGateParent = false;
    float _pivotTargetX = 0;
    float _pivotCurrentX = 0;
    float _pivotBaseY = 0;
    float _pivotBaseZ = 0;
    Tween _flipTween;
};

}  // namespace vintral
