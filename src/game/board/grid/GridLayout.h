/*
 * Holds the stored layout of a board as plain data: a size, colours listed by cell index and a
 * list for each kind of obstacle. The records point at cells by index rather than by pointer, so a
 * layout can be copied whole and edited before a cell exists. GridManagerData derives from it,
 * copies a loaded layout in, adapts colours and obstacle lists, and then has GridManager and
 * ObstacleBuilder work from the result. The indexes fit the cell order that
 * GridManager::SortListAndInitGridCells sets up: on a board 5 wide and 4 tall, the third cell of
 * the second row is index 7 and underground cells start at 20.
 */
#pragma once

#include <vector>

#include "game/board/grid/BobbinColor.h"

namespace engine {
class JsonMembers;
}

namespace vintral {

/// The stored members of the grid record, as a plain value. Cells are named by index: top row first, left to right,
/// then the cells of underground areas. Every listed obstacle is built, whatever its `isActive` says.
struct GridLayout {
    /// The pipe stands on `pipeModelIndex` and feeds `currentCellIndex`, front first.
    struct PipeMode {
        int pipeModelIndex = 0;
        int currentCellIndex = 0;
        // Colour ids, not cell indexes; both recolourings in GridManagerData.cpp rewrite them
        // along with the colours of the cells.
        std::vector<int> bobbinIds;
        void Members(engine::JsonMembers& members);
    };
    struct StuckMode {
        int targetCellIndex = 0;
        int currentCellIndex = 0;
        void Members(engine::JsonMembers& members);
    };
    /// Keys lie on one cell, on several, or on rows of fabrics; the two row lists pair up by position.
    struct LockAndKeyMode {
        int currentCellIndex = 0;
        // Cell indexes start at 0, so -1 names no cell. The other index fields default to 0, which
        // is a real cell, the first of the top row.
        int cellWithKeyIndex = -1;
        std::vector<int> cellsWithKeyIndexes;
        std::vector<int> cellsWithKeyKnotsParentIndexes;
        std::vector<int> knotHandlerIndexes;
        int materialId = 0;
        void Members(engine::JsonMembers& members);
    };
    struct WickerMode {
        int currentCellIndex = 0;
        std::vector<int> bobbinIds;
        void Members(engine::JsonMembers& members);
    };
    struct ChainLinkedMode {
        int currentCellIndex = 0;
        std::vector<int> cellIds;
        void Members(engine::JsonMembers& members);
    };
    /// An obstacle that needs nothing but its cell.
    struct CellMark {
        bool isActive = false;
        int currentCellIndex = 0;
    };
    // CellMark supplies the two fields but no Members, so a record built on it declares its own.
    // Being types of their own also keeps the marks of one obstacle from landing in the list of
    // another.
    struct PaintedBobbinModeData : CellMark {
        void Members(engine::JsonMembers& members);
    };
    struct MergeBobbinModeData : CellMark {
        void Members(engine::JsonMembers& members);
    };
    struct BrokenBoxModeData : CellMark {
        void Members(engine::JsonMembers& members);
    };
    struct HyperactiveBobbinModeData : CellMark {
        void Members(engine::JsonMembers& members);
    };
    struct ConveyorModeData {
        bool isActive = false;
        int currentCellIndex = 0;
        Direction conveyorDirection = Direction::Left;
        void Members(engine::JsonMembers& members);
    };
    struct ColorSwitcherModeData {
        bool isActive = false;
        int currentCellIndex = 0;
        int currentTargetSwitcherCellIndex = 0;
        void Members(engine::JsonMembers& members);
    };
    struct DoubleBobbinModeData {
        bool isActive = false;
        int currentCellIndex = 0;
        // A colour id that is remapped with the board. The colour-blind map reaches every entry,
        // while ChangeColors rewrites at most one entry for each cell it recolours.
        int bobbinId = 0;
        void Members(engine::JsonMembers& members);
    };
    struct ZipperBagBobbinModeData {
        bool isActive = false;
        bool openTheBag = false;
        int currentCellIndex = 0;
        void Members(engine::JsonMembers& members);
    };
    struct HatchModeData {
        std::vector<int> bobbinIds;
        int currentCellIndex = 0;
        void Members(engine::JsonMembers& members);
    };
    struct HalfBobbinModeData {
        bool isActive = false;
        int currentCellIndex = 0;
        int targetCellIndex = 0;
        void Members(engine::JsonMembers& members);
    };
    struct LoopCellData {
        int uniqueId = 0;
        std::vector<int> cellIndexes;
        bool isReverseDirection = false;
        void Members(engine::JsonMembers& members);
    };
    struct CompassModeData {
        bool isActive = false;
        int currentCellIndex = 0;
        Direction startDirection = Direction::Left;
        void Members(engine::JsonMembers& members);
    };
    struct MovingObstacleMode {
        int currentCellIndex = 0;
        void Members(engine::JsonMembers& members);
    };
    struct BlockChainMode {
        int currentCellIndex = 0;
        std::vector<int> cellIndexes;
        void Members(engine::JsonMembers& members);
    };
    struct MagnetModeData {
        int firstCellIndex = 0;
        int secondCellIndex = 0;
        void Members(engine::JsonMembers& members);
    };
    struct LayeredBobbinMode {
        int currentCellIndex = 0;
        int currentLayerCount = 0;
        void Members(engine::JsonMembers& members);
    };
    struct FlipGateModeData {
        int currentCellIndex = 0;
        Direction direction = Direction::Left;
        int xWidth = 1;
        int yWidth = 1;
        bool isLeft = false;
        void Members(engine::JsonMembers& members);
    };

    /// Far beyond what a screen shows; it keeps a damaged file from asking for millions of cells.
    static constexpr int MaxSide = 32;

    // Not virtual. GridManagerData has a Members from both of its bases and overrides the one of
    // LevelObjectData, so it must call this one by its qualified name or the layout would be left
    // out of the record.
    void Members(engine::JsonMembers& members);
    // Both sides must lie between 1 and MaxSide: 32 by 32 passes with 1024 cells, while 0 by 8 and
    // 33 by 8 fail. GridManager::CreateGrid sizes its arrays from these numbers without a test of
    // its own, so it relies on a size that would pass here.
    bool HasUsableSize() const {
        return gridWidth > 0 && gridHeight > 0 && gridWidth <= MaxSide && gridHeight <= MaxSide;
    }

    // Zero until filled in, so a default layout fails HasUsableSize.
    int gridWidth = 0;
    int gridHeight = 0;
    /// A colour id for each cell; NoColor leaves it empty.
    std::vector<int> bobbinIds;
    // The indexes of the marked cells, not a flag for each cell. InitCells asks whether a cell's
    // index is in here, so order and duplicates make no difference; iceIndexes works the same way.
    std::vector<int> questionIndexes;
    // In the record lists an entry names its cell or cells itself, so its position says nothing
    // about the cell, unlike in bobbinIds. An empty list simply means that the board has no such
    // obstacle, which is how RemoveObstacles takes a kind away.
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
