#pragma once

#include "game/Game.h"
#include "game/foundation/Singleton.h"

namespace vintral {

class BobbinParent;
class GridCell;
class GridManagerData;
class Slot;

/// The board: builds the cells from the grid record, takes taps on them and works out which bobbins can leave.
class GridManager final : public Singleton<GridManager> {
public:
    using Cells = std::vector<Ref<GridCell>>;

    /// World z of the top row.
    static constexpr float FrontBorderZ = -5.35f;

    Ref<GridManagerData> GetData();

    // Building.

    void Init();
    void CreateGrid();
    void CreateGridForEditor();
    void CenterGridManager();
    void AlignToFrontBorder();
    void AlignMainWalls();
    /// Fills the cells and builds their obstacles, once every object of the level exists.
    void SortListAndInitGridCells();
    void UndergroundParentControl();
    /// Ties locked cells to the fabric rows that carry their keys, once the fabrics are in order.
    void LockModeKnotsControl();

    // The cells.

    /// False outside the grid.
    Ref<GridCell> GetGridCell(int x, int y) const;
    /// For an underground cell that has risen into that place.
    void SetGridCell(int x, int y, Ref<GridCell> gridCell);
    Cells& GetTopGrids() { return _topGrids; }
    /// By cell index.
    Cells& GetAllGridCells() { return _listOfAllGridCells; }
    /// By cell index as the level file counts, underground cells included.
    const Cells& GetInitialGridCells() const { return _initialGridCells; }
    /// Indexed [x][y].
    const std::vector<Cells>& GetGridCellsCoordinates() const { return gridCells; }
    void AddGridCell(Ref<GridCell> gridCell);
    /// Takes the cell out of play.
    void RemoveGridCell(Ref<GridCell> gridCell, bool isSetActiveFalse);
    /// At most `target` free cells, nearest to `targetCell` first.
    Cells GetEmptyAndUnlockedCells(int target, Ref<GridCell> targetCell);

    // Taps.

    void OnGridTapped(Ref<GridCell> tappedGridCell, bool useHapticFeedbackForNotTouchable, bool isStuckCell,
                      bool isScissorsAnotherMode);
    /// False only when the last tapped bobbin found no slot.
    bool GetIsSuccessOnGridTapped() const { return _isSuccessOnGridTapped; }
    /// The slot of the last scissors tap, handed out once.
    Ref<Slot> GetScissorActiveSlot();
    void BobbinColorSwitcherControl(Ref<BobbinParent> bobbinParent, bool isSwitchControl);
    void MechanicsTriggeredOnTap(Ref<BobbinParent> bobbinParent) { BobbinColorSwitcherControl(bobbinParent, true); }
    void BlockerTapControl(Ref<GridCell> tappedGridCell, bool isStuckCell);
    void StuckModeControl(Ref<GridCell> tappedGridCell, bool isOnlyOneSlot);
    void ControlForSlinkyStuckControlInvoke();

    // Re-checks.

    /// Opens every bobbin that has become reachable.
    void IsPathAvailableToAnyTargetControl();
    /// Also closes those that no longer are.
    void IsPathAvailableToAnyTargetGeneralControl();
    void SetAllAvailableFalse();
    /// Trusts no earlier result, for when an obstacle has moved.
    void RecheckAllCells();
    /// True when the painted slots count as blocked.
    bool FailureControlForPaintBrush() const;

private:
    struct Tap;

    void OnStart() override { Init(); }

    void PlaceCell(Ref<GridCell> cell, int x, int y);
    void InitCells();
    void RemoveUndergroundCells();

    bool CanLeave(GridCell& cell, bool withFeedback) const;
    bool MergeWithWaitingHalf(Tap& tap);
    bool TakeSlot(Tap& tap);
    void RefuseForLackOfSlot(const Tap& tap);
    void SwitchColors(const Tap& tap);
    void SendBobbin(const Tap& tap);
    void StepBoardMechanics();
    void RefillFreedCell(const Tap& tap);

    std::vector<Cells> gridCells;
    Cells _listOfAllGridCells;
    Cells _topGrids;
    Cells _initialGridCells;
    Ref<GridManagerData> data;
    Ref<Slot> _scissorsAnotherModeActiveSlot;
    bool _isSuccessOnGridTapped = false;
};

}  // namespace vintral
