#pragma once

#include <memory>
#include <vector>

#include "engine/core/Ref.h"
#include "game/board/grid/BobbinColor.h"

namespace vintral {

class GridCell;
class KnotsParent;

/// A cell's lock and who carries its keys. Shared, because it rides with the bobbin along a conveyor or a loop.
struct LockMode {
    engine::Ref<GridCell> gridCellWithKey;
    std::vector<engine::Ref<GridCell>> gridCellsWithKey;
    std::vector<engine::Ref<KnotsParent>> knotsParentsWithKey;
    LockColor color = LockColor::Yellow;
};

/// The settings of every obstacle that can sit on a cell: what the grid record writes into it, and is exported from.
struct CellModes {
    using LockMode = vintral::LockMode;

    struct Switch {
        bool isActive = false;
    };
    using PaintedBobbinMode = Switch;
    using MergeBobbinMode = Switch;
    using BrokenBoxMode = Switch;
    using HyperactiveBobbinMode = Switch;
    using MovingObstacleMode = Switch;

    struct ColorStock {
        std::vector<BobbinColor> bobbinColors;
    };
    using WickerBoxMode = ColorStock;
    using HatchMode = ColorStock;

    struct ChainMode {
        std::vector<engine::Ref<GridCell>> cellsLinkedToChain;
    };
    struct ConveyorMode : Switch {
        Direction conveyorDirection = Direction::Left;
    };
    struct ColorSwitcherMode : Switch {
        engine::Ref<GridCell> gridCellTargetSwitcher;
    };
    struct DoubleBobbinMode : Switch {
        BobbinColor bobbinColor = BobbinColor::Pink;
    };
    struct ZipperBagBobbinMode : Switch {
        bool openTheBag = false;
    };
    struct HalfBobbinMode : Switch {
        engine::Ref<GridCell> targetCell;
    };
    struct BlockChainBobbinMode {
        std::vector<engine::Ref<GridCell>> targetCells;
    };
    struct LoopCellMode : Switch {
        int uniqueId = -1;
        bool isReverseDirection = false;
    };
    struct CompassMode : Switch {
        Direction startDirection = Direction::Left;
    };
    struct LayeredBobbinMode : Switch {
        int layerCount = 0;
    };
    struct FlipGateMode : Switch {
        void OnFlipGateEdited() const;

        engine::Ref<GridCell> ownerCell;
        /// The side that the gate faces and guards.
        Direction direction = Direction::Left;
        /// Cells spanned along the gate's line, and rows of cells that its closed wing reaches.
        int xWidth = 1;
        int yWidth = 1;
        /// The left side starts closed.
        bool isLeft = false;
    };
    struct MagnetMode {
        bool isEnabled = false;
        engine::Ref<GridCell> targetCell;
    };

    /// On a cell that a pipe feeds: the cell under the pipe, and the colours queued in it.
    engine::Ref<GridCell> pipeModeGridCell;
    std::vector<BobbinColor> pipeModeColors;
    /// The other cell of a stuck pair.
    engine::Ref<GridCell> stuckModeGridCell;
    /// Never null.
    std::shared_ptr<LockMode> lockMode = std::make_shared<LockMode>();
    WickerBoxMode wickerBoxMode;
    ChainMode chainMode;
    ConveyorMode conveyorMode;
    ColorSwitcherMode colorSwitcherMode;
    DoubleBobbinMode doubleBobbinMode;
    ZipperBagBobbinMode zipperBagBobbinMode;
    HatchMode hatchMode;
    HalfBobbinMode halfBobbinMode;
    PaintedBobbinMode paintedBobbinMode;
    MergeBobbinMode mergeBobbinMode;
    BrokenBoxMode brokenBoxMode;
    LoopCellMode loopCellMode;
    CompassMode compassMode;
    HyperactiveBobbinMode hyperactiveBobbinMode;
    MovingObstacleMode movingObstacleMode;
    BlockChainBobbinMode blockChainBobbinMode;
    LayeredBobbinMode layeredBobbinMode;
    FlipGateMode flipGateMode;
    MagnetMode magnetMode;
    bool isQuestionBobbin = false;
    bool isIceBobbin = false;
};

}  // namespace vintral
