#pragma once

#include <map>

#include "game/board/grid/GridLayout.h"
#include "game/levels/format/LevelObjectData.h"

namespace vintral {

class GridCell;
class GridManager;
struct LevelRemoteData;

/// The grid record. Applying it adapts the stored layout to the remote settings and has the board make its cells;
/// exporting rebuilds it from those cells.
class GridManagerData final : public LevelObjectData, public GridLayout {
public:
    using Cells = std::vector<Ref<GridCell>>;

    /// The board object: this record, the board manager and the tray.
    static Ref<GridManagerData> Build(Node& parent);

    void Members(JsonMembers& members) override;
    void Apply(const LevelObjectData& data) override;
    void PrepareForExport() override { AddBobbinIds(); }
    void ColorBlindColorsOnlyRemoteControl();
    void ApplyOverride(const LevelRemoteData& remote);

    // Level editing.

    /// Rebuilds the whole record from the cells.
    void AddBobbinIds();
    void ClearData();
    void AddLoopCellDataList();
    void SetLoopCellDataList(const Cells& cells);
    void AddMagnetData(Ref<GridCell> firstCell, Ref<GridCell> secondCell);
    void RemoveMagnetData(Ref<GridCell> firstCell, Ref<GridCell> secondCell);
    void SetLoopObjectsUniqueId();
    int GetUniqueLoopGroupId() const { return _loopGroupUniqueId; }
    void IncreaseUniqueLoopGroupId() { ++_loopGroupUniqueId; }
    void CreateGrid();

    Ref<GridManager> gridManager;
    /// Empty when no colour is remapped. The fabrics' records use the same map.
    std::map<int, int> mapColorBlind;

private:
    int _loopGroupUniqueId = 0;
};

}  // namespace vintral
