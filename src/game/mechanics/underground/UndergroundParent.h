#pragma once

#include "game/levels/format/LevelObjectData.h"

namespace vintral {

class GridCell;
class UndergroundModel;

/// A second layer of cells under a trapdoor. It rises into the place of the cells above, its targets, once they are
/// all empty.
class UndergroundParent final : public LevelObjectData {
public:
    static Ref<UndergroundParent> Build(Node& parent);

    void Members(JsonMembers& members) override;
    void Apply(const LevelObjectData& data) override;
    void PrepareForExport() override { AddData(); }
    /// Takes `cellPositions` from the cells below this node, and registers the area.
    void AddData();
    void DestroyUndergroundParent() { node.DestroyNow(); }

    /// Makes its own cells, appends them to the board's list and links the targets.
    void SetGridCells();
    /// Takes its own cells out of the board's list again, once the board has filled them.
    void RemoveGridCell();
    /// Counts one cleared target. True when that has made the area rise.
    bool Decrease();
    bool GetIsCompletedMoveUp() const { return _isCompletedMoveUp; }

    /// Of its own cells, relative to this node.
    std::vector<Vec3> cellPositions;
    std::vector<int> targetCellIndexList;

private:
    void OnStart() override;
    Routine Cover();
    void SetGridCellsForGame();
    void GetTargetCells();
    void FindCornersAndSetUndergroundModel();
    int CountFilledTargets() const;
    bool IsFedByPipe() const;

    void Rise();
    void SinkTargets();
    void TakePlace(GridCell& cell, int targetIndex);
    void MoveUpCells();
    void MoveUpMechanicControl();
    void HapticInvoke();
    void CloseUndergroundModel();

    std::vector<Ref<GridCell>> childGridCells;
    /// In ascending order of index.
    std::vector<Ref<GridCell>> targetGridCells;
    Ref<UndergroundModel> undergroundModel;
    bool _isCompletedMoveUp = false;
    /// Clearings to let pass before the targets are counted again.
    int _totalUndergroundCells = 0;
};

}  // namespace vintral
