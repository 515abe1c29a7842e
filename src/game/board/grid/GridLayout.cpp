/*
 * Lists, for the JSON visitor, the members of the board layout and of each obstacle record in it.
 * The records get their Members from one macro, which also names the record type, while
 * GridLayout's own Members pairs each key with its field by hand. The same names have to be kept
 * for level files that already use them.
 */
#include "game/board/grid/GridLayout.h"

#include "game/levels/format/RecordType.h"

namespace vintral {

// The field list is used twice: #__VA_ARGS__ turns it into one string of names, and the plain copy
// passes the fields in the same order. StuckMode, for example, gets the type name
// "GridManagerData+StuckMode" and the names "targetCellIndex, currentCellIndex". Renaming a field
// or a record therefore changes the text handed to the visitor.
#define OBSTACLE_RECORD(Name, ...)                                 \
    void GridLayout::Name::Members(engine::JsonMembers& members) { \
        NameRecordType(members, "GridManagerData+" #Name);         \
        members.All(#__VA_ARGS__, __VA_ARGS__);                    \
    }

// The order of these lines has no effect on the layout, since each one only defines a separate
// method.
OBSTACLE_RECORD(PipeMode, pipeModelIndex, currentCellIndex, bobbinIds)
OBSTACLE_RECORD(StuckMode, targetCellIndex, currentCellIndex)
OBSTACLE_RECORD(LockAndKeyMode, currentCellIndex, cellWithKeyIndex, cellsWithKeyIndexes, cellsWithKeyKnotsParentIndexes,
                knotHandlerIndexes, materialId)
OBSTACLE_RECORD(WickerMode, currentCellIndex, bobbinIds)
OBSTACLE_RECORD(ChainLinkedMode, currentCellIndex, cellIds)
OBSTACLE_RECORD(PaintedBobbinModeData, isActive, currentCellIndex)
OBSTACLE_RECORD(MergeBobbinModeData, isActive, currentCellIndex)
OBSTACLE_RECORD(BrokenBoxModeData, isActive, currentCellIndex)
OBSTACLE_RECORD(HyperactiveBobbinModeData, isActive, currentCellIndex)
OBSTACLE_RECORD(ConveyorModeData, isActive, currentCellIndex, conveyorDirection)
OBSTACLE_RECORD(ColorSwitcherModeData, isActive, currentCellIndex, currentTargetSwitcherCellIndex)
OBSTACLE_RECORD(DoubleBobbinModeData, isActive, currentCellIndex, bobbinId)
OBSTACLE_RECORD(ZipperBagBobbinModeData, isActive, openTheBag, currentCellIndex)
OBSTACLE_RECORD(HatchModeData, bobbinIds, currentCellIndex)
OBSTACLE_RECORD(HalfBobbinModeData, isActive, currentCellIndex, targetCellIndex)
OBSTACLE_RECORD(LoopCellData, uniqueId, cellIndexes, isReverseDirection)
OBSTACLE_RECORD(CompassModeData, isActive, currentCellIndex, startDirection)
OBSTACLE_RECORD(MovingObstacleMode, currentCellIndex)
OBSTACLE_RECORD(BlockChainMode, currentCellIndex, cellIndexes)
OBSTACLE_RECORD(MagnetModeData, firstCellIndex, secondCellIndex)
OBSTACLE_RECORD(LayeredBobbinMode, currentCellIndex, currentLayerCount)
OBSTACLE_RECORD(FlipGateModeData, currentCellIndex, direction, xWidth, yWidth, isLeft)

#undef OBSTACLE_RECORD

void GridLayout::Members(engine::JsonMembers& members) {
    // Keys are written out here, so renaming a field in C++ leaves its key as it was.
    members("gridWidth", gridWidth);
    members("gridHeight", gridHeight);
    members("bobbinIds", bobbinIds);
    // A question bobbin, like an ice bobbin below, is a single flag in CellModes, so it needs no
    // record with settings, only an index.
    members("questionIndexes", questionIndexes);
    members("pipeModes", pipeModes);
    members("stuckModes", stuckModes);
    members("iceIndexes", iceIndexes);
    members("lockAndKeyModes", lockAndKeyModes);
    members("wickerModes", wickerModes);
    members("chainLinkedModes", chainLinkedModes);
    members("conveyorModeDataList", conveyorModeDataList);
    members("colorSwitcherModeDataList", colorSwitcherModeDataList);
    members("doubleBobbinModeDataList", doubleBobbinModeDataList);
    members("zipperBagBobbinModeDataList", zipperBagBobbinModeDataList);
    members("hatchModeDataList", hatchModeDataList);
    members("halfBobbinModeDataList", halfBobbinModeDataList);
    members("paintedBobbinModeDataList", paintedBobbinModeDataList);
    members("mergeBobbinModeDataList", mergeBobbinModeDataList);
    members("brokenBoxModeDataList", brokenBoxModeDataList);
    // LoopCellData has no currentCellIndex: it names its cells together in cellIndexes, under one
    // uniqueId.
    members("loopCellDataList", loopCellDataList);
    members("compassModeDataList", compassModeDataList);
    members("hyperactiveBobbinModeDataList", hyperactiveBobbinModeDataList);
    members("movingObstacleModeDataList", movingObstacleModeDataList);
    members("blockChainModeDataList", blockChainModeDataList);
    // MagnetModeData has no isActive flag, just the indexes of two cells.
    members("magnetModeDataList", magnetModeDataList);
    members("layeredBobbinModeDataList", layeredBobbinModeDataList);
    // FlipGateModeData carries the direction, widths and side of FlipGateMode but not ownerCell,
    // which GridCell::OnCreate fills in.
    members("flipGateModeDataList", flipGateModeDataList);
}

}  // namespace vintral
