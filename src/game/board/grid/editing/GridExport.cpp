#include "game/board/fabrics/KnotHandler.h"
#include "game/board/grid/GridCell.h"
#include "game/board/grid/GridManager.h"
#include "game/board/grid/GridManagerData.h"

namespace vintral {
namespace {

using Cells = GridManagerData::Cells;

std::vector<int> IdsOf(const std::vector<BobbinColor>& colors) {
    std::vector<int> ids;
    for (const BobbinColor color : colors) ids.push_back(static_cast<int>(color));
    return ids;
}

/// Appends what stands on one cell to a layout.
class CellWriter {
public:
    CellWriter(GridLayout& layout, const Cells& cells, int index)
        : _layout(layout), _cells(cells), _cell(*cells[index]), _index(index) {}

    void Write() {
        _layout.bobbinIds.push_back(_cell.GetBobbinId());
        if (_cell.isQuestionBobbin) _layout.questionIndexes.push_back(_index);
        if (_cell.isIceBobbin) _layout.iceIndexes.push_back(_index);
        SetLockModeIds();
        WriteLinks();
        WriteStocks();
        WriteSpecialBobbins();
        WriteMovers();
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
        if (lock.gridCellsWithKey.empty() && lock.knotsParentsWithKey.empty()) {
            if (!lock.gridCellWithKey) return;
            record.cellWithKeyIndex = Index(lock.gridCellWithKey);
        }
        record.cellsWithKeyIndexes = Indexes(lock.gridCellsWithKey);
        FabricList fabrics = Scenes::FindAll<KnotHandler>();
        SortLeftToRight(fabrics);
        for (const Ref<KnotsParent>& row : lock.knotsParentsWithKey) {
            const Ref<KnotHandler> fabric = row->GetKnotHandler();
            record.cellsWithKeyKnotsParentIndexes.push_back(IndexOf(fabric->GetKnotParents(), row));
            record.knotHandlerIndexes.push_back(IndexOf(fabrics, fabric));
        }
        _layout.lockAndKeyModes.push_back(record);
    }

    void WriteLinks() {
        if (_cell.stuckModeGridCell && _cell.GetCurrentLastic()) {
            _layout.stuckModes.push_back({Index(_cell.stuckModeGridCell), _index});
        }
        if (const Cells& linked = _cell.chainMode.cellsLinkedToChain; !linked.empty()) {
            _layout.chainLinkedModes.push_back({_index, Indexes(linked)});
        }
        if (const Cells& targets = _cell.blockChainBobbinMode.targetCells; !targets.empty()) {
            _layout.blockChainModeDataList.push_back({_index, Indexes(targets)});
        }
    }

    void WriteStocks() {
        if (_cell.pipeModeGridCell && !_cell.pipeModeColors.empty()) {
            _layout.pipeModes.push_back({Index(_cell.pipeModeGridCell), _index, IdsOf(_cell.pipeModeColors)});
        }
        if (const auto& colors = _cell.wickerBoxMode.bobbinColors; !colors.empty()) {
            _layout.wickerModes.push_back({_index, IdsOf(colors)});
        }
        if (const auto& colors = _cell.hatchMode.bobbinColors; !colors.empty()) {
            _layout.hatchModeDataList.push_back({IdsOf(colors), _index});
        }
    }

    void WriteSpecialBobbins() {
        const GridLayout::CellMark mark{true, _index};
        if (_cell.paintedBobbinMode.isActive) _layout.paintedBobbinModeDataList.push_back({mark});
        if (_cell.mergeBobbinMode.isActive) _layout.mergeBobbinModeDataList.push_back({mark});
        if (_cell.brokenBoxMode.isActive) _layout.brokenBoxModeDataList.push_back({mark});
        if (_cell.hyperactiveBobbinMode.isActive) _layout.hyperactiveBobbinModeDataList.push_back({mark});
        if (const auto& mode = _cell.colorSwitcherMode; mode.isActive && mode.gridCellTargetSwitcher) {
            _layout.colorSwitcherModeDataList.push_back({true, _index, Index(mode.gridCellTargetSwitcher)});
        }
        if (const auto& mode = _cell.doubleBobbinMode; mode.isActive) {
            _layout.doubleBobbinModeDataList.push_back({true, _index, static_cast<int>(mode.bobbinColor)});
        }
        if (const auto& mode = _cell.zipperBagBobbinMode; mode.isActive) {
            _layout.zipperBagBobbinModeDataList.push_back({true, mode.openTheBag, _index});
        }
        if (const auto& mode = _cell.halfBobbinMode; mode.isActive && mode.targetCell) {
            _layout.halfBobbinModeDataList.push_back({true, _index, Index(mode.targetCell)});
        }
        if (const auto& mode = _cell.layeredBobbinMode; mode.isActive) {
            _layout.layeredBobbinModeDataList.push_back({_index, mode.layerCount});
        }
    }

    void WriteMovers() {
        if (const auto& mode = _cell.conveyorMode; mode.isActive) {
            _layout.conveyorModeDataList.push_back({true, _index, mode.conveyorDirection});
        }
        if (const auto& mode = _cell.compassMode; mode.isActive) {
            _layout.compassModeDataList.push_back({true, _index, mode.startDirection});
        }
        if (_cell.movingObstacleMode.isActive) _layout.movingObstacleModeDataList.push_back({_index});
        if (const auto& mode = _cell.magnetMode; mode.isEnabled) {
            _layout.magnetModeDataList.push_back({_index, Index(mode.targetCell)});
        }
        if (const auto& mode = _cell.flipGateMode; mode.isActive) {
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
    ClearData();
    const Cells cells = GridCell::GetGridCellsForLevelEditor();
    for (int i = 0; i < Count(cells); ++i) CellWriter(*this, cells, i).Write();
    SetLoopCellDataList(cells);
}

void GridManagerData::ClearData() {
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
        if (!mode.isActive || mode.uniqueId < 0) continue;
        auto loop = std::find_if(loopCellDataList.begin(), loopCellDataList.end(),
                                 [&](const LoopCellData& known) { return known.uniqueId == mode.uniqueId; });
        if (loop == loopCellDataList.end()) loop = loopCellDataList.insert(loop, {.uniqueId = mode.uniqueId});
        loop->cellIndexes.push_back(i);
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
        return std::minmax(pair.firstCellIndex, pair.secondCellIndex) == std::minmax(first, second);
    });
}

void GridManagerData::SetLoopObjectsUniqueId() {
    for (const LoopCellData& loop : loopCellDataList) {
        for (const int index : loop.cellIndexes) {
            auto& mode = gridManager->GetAllGridCells().at(index)->loopCellMode;
            mode.isActive = true;
            mode.uniqueId = loop.uniqueId;
        }
        IncreaseUniqueLoopGroupId();
    }
}

void GridManagerData::CreateGrid() {
    gridManager->CreateGridForEditor();
}

}  // namespace vintral
