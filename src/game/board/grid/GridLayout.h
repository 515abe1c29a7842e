#pragma once

#include <vector>

#include "game/board/grid/BobbinColor.h"

namespace engine::json {
class Fields;
}

namespace vintral {

/// The stored members of the grid record, as a plain value. Cells are named by index: top row first, left to right,
/// then the cells of underground areas. Every listed obstacle is built, whatever its `isActive` says.
struct GridLayout {
    /// The pipe stands on `pipeModelIndex` and feeds `currentCellIndex`, front first.
    struct PipeMode {
        int pipeModelIndex = 0;
        int currentCellIndex = 0;
        std::vector<int> bobbinIds;
        void Describe(engine::json::Fields& fields);
    };
    struct StuckMode {
        int targetCellIndex = 0;
        int currentCellIndex = 0;
        void Describe(engine::json::Fields& fields);
    };
    /// Keys lie on one cell, on several, or on rows of fabrics; the two row lists pair up by position.
    struct LockAndKeyMode {
        int currentCellIndex = 0;
        int cellWithKeyIndex = -1;
        std::vector<int> cellsWithKeyIndexes;
        std::vector<int> cellsWithKeyKnotsParentIndexes;
        std::vector<int> knotHandlerIndexes;
        int materialId = 0;
        void Describe(engine::json::Fields& fields);
    };
    struct WickerMode {
        int currentCellIndex = 0;
        std::vector<int> bobbinIds;
        void Describe(engine::json::Fields& fields);
    };
    struct ChainLinkedMode {
        int currentCellIndex = 0;
        std::vector<int> cellIds;
        void Describe(engine::json::Fields& fields);
    };
    /// An obstacle that needs nothing but its cell.
    struct CellMark {
        bool isActive = false;
        int currentCellIndex = 0;
        void Describe(engine::json::Fields& fields);
    };
    struct PaintedBobbinModeData : CellMark {};
    struct MergeBobbinModeData : CellMark {};
    struct BrokenBoxModeData : CellMark {};
    struct HyperactiveBobbinModeData : CellMark {};
    struct ConveyorModeData {
        bool isActive = false;
        int currentCellIndex = 0;
        Direction conveyorDirection = Direction::Left;
        void Describe(engine::json::Fields& fields);
    };
    struct ColorSwitcherModeData {
        bool isActive = false;
        int currentCellIndex = 0;
        int currentTargetSwitcherCellIndex = 0;
        void Describe(engine::json::Fields& fields);
    };
    struct DoubleBobbinModeData {
        bool isActive = false;
        int currentCellIndex = 0;
        int bobbinId = 0;
        void Describe(engine::json::Fields& fields);
    };
    struct ZipperBagBobbinModeData {
        bool isActive = false;
        bool openTheBag = false;
        int currentCellIndex = 0;
        void Describe(engine::json::Fields& fields);
    };
    struct HatchModeData {
        std::vector<int> bobbinIds;
        int currentCellIndex = 0;
        void Describe(engine::json::Fields& fields);
    };
    struct HalfBobbinModeData {
        bool isActive = false;
        int currentCellIndex = 0;
        int targetCellIndex = 0;
        void Describe(engine::json::Fields& fields);
    };
    struct LoopCellData {
        int uniqueId = 0;
        std::vector<int> cellIndexes;
        bool isReverseDirection = false;
        void Describe(engine::json::Fields& fields);
    };
    struct CompassModeData {
        bool isActive = false;
        int currentCellIndex = 0;
        Direction startDirection = Direction::Left;
        void Describe(engine::json::Fields& fields);
    };
    struct MovingObstacleMode {
        int currentCellIndex = 0;
        void Describe(engine::json::Fields& fields);
    };
    struct BlockChainMode {
        int currentCellIndex = 0;
        std::vector<int> cellIndexes;
        void Describe(engine::json::Fields& fields);
    };
    struct MagnetModeData {
        int firstCellIndex = 0;
        int secondCellIndex = 0;
        void Describe(engine::json::Fields& fields);
    };
    struct LayeredBobbinMode {
        int currentCellIndex = 0;
        int currentLayerCount = 0;
        void Describe(engine::json::Fields& fields);
    };
    struct FlipGateModeData {
        int currentCellIndex = 0;
        Direction direction = Direction::Left;
        int xWidth = 1;
        int yWidth = 1;
        bool isLeft = false;
        void Describe(engine::json::Fields& fields);
    };

    void Describe(engine::json::Fields& fields);

    int gridWidth = 0;
    int gridHeight = 0;
    /// A colour id for each cell; NoColor leaves it empty.
    std::vector<int> bobbinIds;
    std::vector<int> questionIndexes;
    std::vector<PipeMode> pipeModes;
    std::vector<StuckMode> stuckModes;
    std::vector<int> iceIndexes;
    std::vector<LockAndKeyMode> lockAndKeyModes;
    std::vector<WickerMode> wickerModes;
    std::vector<ChainLinkedMode> chainLinkedModes;
    std::vector<ConveyorModeData> conveyorModeDataList;
    std::vector<ColorSwitcherModeData> colorSwitcherModeDataList;
    std::vector<DoubleBobbinModeData> doubleBobbinModeDataList;
    std::vector<ZipperBagBobbinModeData> zipperBagBobbinModeDataList;
    std::vector<HatchModeData> hatchModeDataList;
    std::vector<HalfBobbinModeData> halfBobbinModeDataList;
    std::vector<PaintedBobbinModeData> paintedBobbinModeDataList;
    std::vector<MergeBobbinModeData> mergeBobbinModeDataList;
    std::vector<BrokenBoxModeData> brokenBoxModeDataList;
    std::vector<LoopCellData> loopCellDataList;
    std::vector<CompassModeData> compassModeDataList;
    std::vector<HyperactiveBobbinModeData> hyperactiveBobbinModeDataList;
    std::vector<MovingObstacleMode> movingObstacleModeDataList;
    std::vector<BlockChainMode> blockChainModeDataList;
    std::vector<MagnetModeData> magnetModeDataList;
    std::vector<LayeredBobbinMode> layeredBobbinModeDataList;
    std::vector<FlipGateModeData> flipGateModeDataList;
};

}  // namespace vintral
