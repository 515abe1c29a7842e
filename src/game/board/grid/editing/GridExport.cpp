/*
 * Rebuilds the saved layout from the cells as they stand in the editor. AddBobbinIds clears the
 * layout, lets a CellWriter append the records of one cell after another, and then gathers the
 * loops, which span several cells. A cell is known by its position in GetGridCellsForLevelEditor,
 * so reordering cells makes earlier records point elsewhere. SetLoopObjectsUniqueId goes the other
 * way and writes recorded loop ids back to the cells.
 */
#include "game/board/fabrics/KnotHandler.h"
#include "game/board/grid/GridCell.h"
#include "game/board/grid/GridManager.h"
#include "game/board/grid/GridManagerData.h"

namespace vintral {
namespace {

using Cells = GridManagerData::Cells;

std::vector<int> IdsOf(const std::vector<BobbinColor>& colors) {
    std::vector<int> ids;
    ids.reserve(colors.size());
    for (const BobbinColor color : colors) ids.push_back(static_cast<int>(color));
    return ids;
}

/// Appends what stands on one cell to a layout.
class CellWriter {
public:
    // Keeps references to the layout and the list, so both must outlive the writer, and the index
    // must be valid because the cell is looked up here.
    CellWriter(GridLayout& layout, const Cells& cells, int index)
        : _layout(layout), _cells(cells), _cell(*cells[index]), _index(index) {}

    void Write() {
        // Written for each cell without a condition, so entry i of bobbinIds belongs to cell i.
        // The other lists are sparse and carry the index in their entries.
        _layout.bobbinIds.push_back(_cell.GetBobbinId());
        if (_cell.isQuestionBobbin) _layout.questionIndexes.push_back(_index);
        if (_cell.isIceBobbin) _layout.iceIndexes.push_back(_index);
        SetPipeMode();
        SetStuckMode();
        SetLockModeIds();
        SetChainLinkedModeIds();
        SetWickerMode();
        SetConveyorModeData();
        SetColorSwitcherModeData();
        SetDoubleBobbinModeData();
        SetZipperBagBobbin();
        SetHatchBobbin();
        SetHalfBobbin();
        SetPaintedBobbin();
        SetMergeBobbin();
        SetBrokenBox();
        SetCompassModeData();
        SetHyperactiveBobbin();
        SetMovingObstacleMode();
        SetBlockChainMode();
        SetMagnetMode();
        SetLayeredBobbinMode();
        SetFlipGateMode();
    }

private:
    int Index(const Ref<GridCell>& cell) const { return IndexOf(_cells, cell); }

    std::vector<int> Indexes(const Cells& cells) const {
        std::vector<int> indexes;
        for (const Ref<GridCell>& cell : cells) indexes.push_back(Index(cell));
        return indexes;
    }

    void SetLockModeIds() {
        const LockMode& lock = *_cell.lockMode;
        GridLayout::LockAndKeyMode record{.currentCellIndex = _index, .materialId = static_cast<int>(lock.color)};
        // The single key cell is a fallback, read just when both key lists are empty. A cell with
        // neither has no lock to save; otherwise the record may have key lists, and
        // cellWithKeyIndex keeps its default.
        if (lock.gridCellsWithKey.empty() && lock.knotsParentsWithKey.empty()) {
            if (!lock.gridCellWithKey) return;
            record.cellWithKeyIndex = Index(lock.gridCellWithKey);
        }
        record.cellsWithKeyIndexes = Indexes(lock.gridCellsWithKey);
        FabricList fabrics = Scenes::FindAll<KnotHandler>();
        // FindAll's order is not relied on: sorting by position gives a fabric an index that can
        // be found again, provided the reader sorts the same way.
        SortLeftToRight(fabrics);
        for (const Ref<KnotsParent>& row : lock.knotsParentsWithKey) {
            const Ref<KnotHandler> fabric = row->GetKnotHandler();
            // The two lists run in parallel, one pair of entries for a row with a key. A key on
            // row 2 of the second fabric adds 2 here and 1 to knotHandlerIndexes.
            record.cellsWithKeyKnotsParentIndexes.push_back(IndexOf(fabric->GetKnotParents(), row));
            record.knotHandlerIndexes.push_back(IndexOf(fabrics, fabric));
        }
        _layout.lockAndKeyModes.push_back(record);
    }

    void SetPipeMode() {
        // The colours are kept on this cell while the pipe stands on the linked one, so the record
        // names the pipe's cell first and this cell second.
        if (_cell.pipeModeGridCell && !_cell.pipeModeColors.empty()) {
            _layout.pipeModes.push_back({Index(_cell.pipeModeGridCell), _index, IdsOf(_cell.pipeModeColors)});
        }
    }

    void SetStuckMode() {
        // A link alone is not enough: the cell must also have a current Lastic, or it writes
        // nothing.
        if (_cell.stuckModeGridCell && _cell.GetCurrentLastic()) {
            _layout.stuckModes.push_back({Index(_cell.stuckModeGridCell), _index});
        }
    }

    void SetChainLinkedModeIds() {
        const auto& linked = _cell.chainMode.cellsLinkedToChain;
        if (!linked.empty()) _layout.chainLinkedModes.push_back({_index, Indexes(linked)});
    }

    void SetWickerMode() {
        // Wicker boxes have no active flag in this test; a list with colours in it is what marks
        // the mode as present. Hatches and block chains below work alike, with their own lists.
        const auto& colors = _cell.wickerBoxMode.bobbinColors;
        if (!colors.empty()) _layout.wickerModes.push_back({_index, IdsOf(colors)});
    }

    void SetConveyorModeData() {
        const auto& mode = _cell.conveyorMode;
        if (mode.isActive) _layout.conveyorModeDataList.push_back({true, _index, mode.conveyorDirection});
    }

    void SetColorSwitcherModeData() {
        const auto& mode = _cell.colorSwitcherMode;
        // Both cells of a linked pair pass this test, so the pair is saved as two records that
        // point at each other, and removing the mechanic erases one on either side.
        if (mode.isActive && mode.gridCellTargetSwitcher) {
            _layout.colorSwitcherModeDataList.push_back({true, _index, Index(mode.gridCellTargetSwitcher)});
        }
    }

    void SetDoubleBobbinModeData() {
        const auto& mode = _cell.doubleBobbinMode;
        if (mode.isActive) {
            _layout.doubleBobbinModeDataList.push_back({true, _index, static_cast<int>(mode.bobbinColor)});
        }
    }

    void SetZipperBagBobbin() {
        const auto& mode = _cell.zipperBagBobbinMode;
        if (mode.isActive) _layout.zipperBagBobbinModeDataList.push_back({true, mode.openTheBag, _index});
    }

    void SetHatchBobbin() {
        const auto& colors = _cell.hatchMode.bobbinColors;
        if (!colors.empty()) _layout.hatchModeDataList.push_back({IdsOf(colors), _index});
    }

    void SetHalfBobbin() {
        const auto& mode = _cell.halfBobbinMode;
        if (mode.isActive && mode.targetCell) {
            _layout.halfBobbinModeDataList.push_back({true, _index, Index(mode.targetCell)});
        }
    }

    void SetPaintedBobbin() {
        if (_cell.paintedBobbinMode.isActive) _layout.paintedBobbinModeDataList.push_back({{true, _index}});
    }

    void SetMergeBobbin() {
        if (_cell.mergeBobbinMode.isActive) _layout.mergeBobbinModeDataList.push_back({{true, _index}});
    }

    void SetBrokenBox() {
        if (_cell.brokenBoxMode.isActive) _layout.brokenBoxModeDataList.push_back({{true, _index}});
    }

    void SetCompassModeData() {
        const auto& mode = _cell.compassMode;
        if (mode.isActive) _layout.compassModeDataList.push_back({true, _index, mode.startDirection});
    }

    void SetHyperactiveBobbin() {
        if (_cell.hyperactiveBobbinMode.isActive) _layout.hyperactiveBobbinModeDataList.push_back({{true, _index}});
    }

    void SetMovingObstacleMode() {
        if (_cell.movingObstacleMode.isActive) _layout.movingObstacleModeDataList.push_back({_index});
    }

    void SetBlockChainMode() {
        const auto& targets = _cell.blockChainBobbinMode.targetCells;
        if (!targets.empty()) _layout.blockChainModeDataList.push_back({_index, Indexes(targets)});
    }

    void SetMagnetMode() {
        const auto& mode = _cell.magnetMode;
        // This cell is saved as the first end and its target as the second.
        if (mode.isEnabled) _layout.magnetModeDataList.push_back({_index, Index(mode.targetCell)});
    }

    void SetLayeredBobbinMode() {
        const auto& mode = _cell.layeredBobbinMode;
        if (mode.isActive) _layout.layeredBobbinModeDataList.push_back({_index, mode.layerCount});
    }

    void SetFlipGateMode() {
        const auto& mode = _cell.flipGateMode;
        if (mode.isActive) {
            // The values are matched to the record's fields by position, so their order must
            // follow the struct's declaration.
            _layout.flipGateModeDataList.push_back({_index, mode.direction, mode.xWidth, mode.yWidth, mode.isLeft});
        }
    }

    GridLayout& _layout;
    const Cells& _cells;
    const GridCell& _cell;
    int _index;
};

}  // namespace

void GridManagerData::AddBobbinIds() {
    // The writers append, so without this a second call would store each record twice.
    ClearData();
    const Cells cells = GridCell::GetGridCellsForLevelEditor();
    for (int i = 0; i < Count(cells); ++i) CellWriter(*this, cells, i).Write();
    SetLoopCellDataList(cells);
}

void GridManagerData::ClearData() {
    // Assigns just the GridLayout part of this object. The new value is built before the
    // assignment, so the width and height are read in time to survive while the other layout
    // fields return to their defaults.
    static_cast<GridLayout&>(*this) = {.gridWidth = gridWidth, .gridHeight = gridHeight};
    _loopGroupUniqueId = 0;
}

void GridManagerData::AddLoopCellDataList() {
    SetLoopCellDataList(GridCell::GetGridCellsForLevelEditor());
}

void GridManagerData::SetLoopCellDataList(const Cells& cells) {
    loopCellDataList.clear();
    for (int i = 0; i < Count(cells); ++i) {
        const auto& mode = cells[i]->loopCellMode;
        // A negative id means that the cell has not been given to a loop group, so it is left out
        // even when the mode is active.
        if (!mode.isActive || mode.uniqueId < 0) continue;
        auto loop = std::find_if(loopCellDataList.begin(), loopCellDataList.end(),
                                 [&](const LoopCellData& known) { return known.uniqueId == mode.uniqueId; });
        // The insertion may move the list's storage, so the iterator is replaced by the one that
        // insert returns.
        if (loop == loopCellDataList.end()) loop = loopCellDataList.insert(loop, {.uniqueId = mode.uniqueId});
        // Cells are visited by rising index, so a loop lists its members in that order. If cells
        // 3, 7 and 8 have ids 0, 1 and 0, the result is loop 0 with 3 and 8, and loop 1 with 7.
        loop->cellIndexes.push_back(i);
        // One reversed member is enough to mark the whole loop as reversed.
        loop->isReverseDirection |= mode.isReverseDirection;
    }
}

void GridManagerData::AddMagnetData(Ref<GridCell> firstCell, Ref<GridCell> secondCell) {
    const Cells cells = GridCell::GetGridCellsForLevelEditor();
    magnetModeDataList.push_back({IndexOf(cells, firstCell), IndexOf(cells, secondCell)});
}

void GridManagerData::RemoveMagnetData(Ref<GridCell> firstCell, Ref<GridCell> secondCell) {
    const Cells cells = GridCell::GetGridCellsForLevelEditor();
    const int first = IndexOf(cells, firstCell);
    const int second = IndexOf(cells, secondCell);
    std::erase_if(magnetModeDataList, [&](const MagnetModeData& pair) {
        // Ordering both pairs makes the match ignore which end came first: a record of 9 and 3 and
        // a request for 3 and 9 both compare as 3 and 9.
        return std::minmax(pair.firstCellIndex, pair.secondCellIndex) == std::minmax(first, second);
    });
}

void GridManagerData::SetLoopObjectsUniqueId() {
    for (const LoopCellData& loop : loopCellDataList) {
        for (const int index : loop.cellIndexes) {
            // Recorded indexes are applied to GetAllGridCells here, so that list must number the
            // cells as the export did. An index past its end throws.
            auto& mode = gridManager->GetAllGridCells().at(index)->loopCellMode;
            mode.isActive = true;
            mode.uniqueId = loop.uniqueId;
        }
        // Runs once for a loop, not once for a cell, so three recorded loops advance the counter
        // three times.
        IncreaseUniqueLoopGroupId();
    }
}

void GridManagerData::CreateGrid() {
    gridManager->CreateGridForEditor();
}

}  // namespace vintral
