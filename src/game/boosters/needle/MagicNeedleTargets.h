#pragma once

#include "game/Game.h"

namespace vintral {

class GridCell;

/// Chooses the bobbins that the magic needles take: awkward ones, of different colours, which the player could not
/// simply have tapped.
class MagicNeedleTargets {
public:
    using Cells = std::vector<Ref<GridCell>>;

    /// In flight order. There are fewer than `count` when the board has no more that a needle can take.
    static Cells Choose(int count);

private:
    void SetAllGridCells();
    void SetCellLimitedAreas();
    void SetSpecialAndNormalCells();
    void ThinOutNormalCells();
    void FillTargetCells(int count);
    void Pick(int count);
    void ForceAddTargetCells(int count);
    bool IsCandidate(Ref<GridCell> cell) const;

    /// The candidates, and the same split by whether an obstacle is on them.
    Cells gridCells;
    Cells specialCells;
    Cells normalCells;
    Cells targetCells;
    /// The two top rows and the outer columns.
    Cells cellLimitedAreas;
    /// The fallbacks: every cell that can be taken, and last those of stuck pairs.
    Cells requiredSelections;
    Cells stuckModeCells;
};

}  // namespace vintral
