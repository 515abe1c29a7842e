#pragma once

#include "game/Game.h"

namespace vintral::DailyPuzzleSystem {

class DailyGridCell;
class DailySlotManager;

/// The daily grid. Only the bobbin at the front of a column can be tapped; when it leaves, the column moves up.
/// Row Rows - 1 is the front.
class DailyGridManager final : public Component {
public:
    /// From the cells that stand under the manager, named "DailyGridCell (x,y)" or placed by their fields.
    void RebuildGrid();
    void CreateGrid(int rows, int columns, float cellSpacing);
    Ref<DailyGridCell> GetCell(int x, int y) const;
    const std::vector<Ref<DailyGridCell>>& GetAllCells() const { return _allCells; }
    int CellCount() const { return Count(_allCells); }
    Ref<DailyGridCell> GetFrontCell(int column) const;
    void UpdateFrontBobbins();
    int CountBobbins() const;
    void OnCellTapped(Ref<DailyGridCell> cell, Ref<DailySlotManager> slotManager);
    void ShiftColumnForward(int column);
    void Clear();

    int Columns() const { return _columns; }
    int Rows() const { return _rows; }

private:
    void OnCreate() override;
    void OnDestroy() override;
    void Place(Ref<DailyGridCell> cell);

    /// [column][row].
    std::vector<std::vector<Ref<DailyGridCell>>> _grid;
    std::vector<Ref<DailyGridCell>> _allCells;
    int _columns = 0;
    int _rows = 0;
};

}  // namespace vintral::DailyPuzzleSystem
