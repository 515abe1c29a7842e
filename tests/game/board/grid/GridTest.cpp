/*
 * Checks the grid's searches, the states that occupy or block a cell, and the record from which
 * the grid is built. Cells are numbered row by row from the top, and -1 stands for a cell with no
 * bobbin. Tests close, free or reset cells directly, then read search results as indexes or look
 * in GridManagerData for what has changed, partner cells included.
 */
#include "game/board/bobbins/BobbinParent.h"
#include "game/board/grid/GridCell.h"
#include "game/board/grid/GridManager.h"
#include "game/board/grid/GridManagerData.h"
#include "game/board/grid/GridPathChecker.h"
#include "game/foundation/config/RemoteManager.h"
#include "game/levels/format/LevelJsonData.h"
#include "game/levels/format/LevelRemoteData.h"
#include "support/BoardTest.h"

namespace vintral {
namespace {

using Ids = std::vector<int>;

class GridTest : public BoardTest {
protected:
    static GridManagerData& Record() { return *GridManager::Instance()->GetData(); }

    static Ids IndexesOf(const GridManager::Cells& cells) {
        Ids indexes;
        for (const auto& cell : cells) indexes.push_back(IndexOf(GridManager::Instance()->GetAllGridCells(), cell));
        return indexes;
    }
};

TEST_F(GridTest, SearchesGiveTheirVisitingOrderOrTheShortestRoute) {
    BuildGrid(R"("gridWidth":3,"gridHeight":3,"bobbinIds":[0,0,-1, -1,0,-1, -1,-1,-1])");
    const GridPathChecker& checker = *GridPathChecker::Instance();
    const auto& top = GridManager::Instance()->GetTopGrids();
    // The search spreads breadth first: from 4 to its free neighbours 7, 5 and 3, then to 8 and 6
    // by way of 7, and by way of 5 to the free top cell 2.
    EXPECT_EQ(IndexesOf(checker.FindPathToTargets(Cell(4), top)), (Ids{4, 7, 5, 3, 8, 6, 2}));
    EXPECT_EQ(IndexesOf(checker.FindShortestPath(Cell(3), top)), (Ids{3, 6, 7, 8, 5, 2}));
    Cell(2).SetIsOccupied(true);
    EXPECT_TRUE(checker.FindShortestPath(Cell(3), top).empty());
}

TEST_F(GridTest, FreeCellsComeNearestFirst) {
    BuildGrid(R"("gridWidth":3,"gridHeight":2,"bobbinIds":[0,0,0, 0,0,0])");
    for (const int index : {0, 1, 2, 3, 5}) Cell(index).SetIsOccupied(false);
    Cell(2).IncreaseBlockerCount();
    // Cell 2 is free but blocked, so it is left out. Cells 1, 3 and 5 are one step away and come
    // in index order; 0 lies diagonally and follows.
    EXPECT_EQ(IndexesOf(GridManager::Instance()->GetEmptyAndUnlockedCells(9, Cell(4))), (Ids{1, 3, 5, 0}));
    EXPECT_EQ(IndexesOf(GridManager::Instance()->GetEmptyAndUnlockedCells(2, Cell(5))), (Ids{1, 3}));
}

TEST_F(GridTest, OnlyTheStrictCheckTakesAPathBack) {
    BuildGrid(R"("gridWidth":1,"gridHeight":2,"bobbinIds":[-1,0])");
    Cell(0).CloseForFlipGate();
    Cell(0).SetIsOccupied(true);
    // Cell 1 was reachable when the grid was built. This check does not take that back although
    // cell 0 now closes the only route; the general one works it out anew.
    GridManager::Instance()->IsPathAvailableToAnyTargetControl();
    EXPECT_TRUE(Cell(1).isAvailable);
    GridManager::Instance()->IsPathAvailableToAnyTargetGeneralControl();
    EXPECT_FALSE(Cell(1).isAvailable);
}

TEST_F(GridTest, ACellUnderAFlipGateStaysOccupiedUntilItsLastBlockerGoes) {
    BuildGrid(R"("gridWidth":1,"gridHeight":1,"bobbinIds":[0])");
    GridCell& cell = Cell(0);
    cell.SetTrueIsFlipGateCell();
    cell.CloseForFlipGate();
    cell.CloseForFlipGate();
    cell.SetIsOccupied(false);
    // The bobbin is let go at once, but two closings need two openings before the cell counts as
    // free.
    EXPECT_FALSE(cell.bobbinParent);
    cell.OpenForFlipGate();
    EXPECT_TRUE(cell.GetIsOccupied() && cell.GetIsLocked());
    cell.OpenForFlipGate();
    EXPECT_FALSE(cell.GetIsOccupied() || cell.GetIsLocked());
}

TEST_F(GridTest, ABeltCellIsOccupiedOnlyOnceItsBobbinHasArrived) {
    BuildGrid(R"("gridWidth":2,"gridHeight":1,"bobbinIds":[0,1])");
    const Ref<BobbinParent> travelling = Cell(0).bobbinParent;
    GridCell& belt = Cell(1);
    belt.SetIsConveyorCell(true);
    belt.SetIsOccupied(false);
    belt.SetConveyorBobbinParent(travelling);
    EXPECT_FALSE(belt.GetIsOccupied());
    EXPECT_FALSE(belt.GetConveyorBobbinParent());
    // A bobbin counts only when its node is under the belt's; the first assignment did not hold,
    // so it is repeated.
    belt.SetConveyorBobbinParent(travelling);
    travelling->node.SetParent(belt.node);
    EXPECT_TRUE(belt.GetIsOccupied());
}

TEST_F(GridTest, AnOverrideChangesColoursCellByCellAndRemovesObstacles) {
    LevelJsonData level;
    GridManagerData& record = level.Add<GridManagerData>();
    record.bobbinIds = {3, 5, 3};
    record.pipeModes = {{.bobbinIds = {3, 5, 8}}};
    record.doubleBobbinModeDataList = {{.bobbinId = 3}, {.bobbinId = 3}, {.bobbinId = 3}};
    record.iceIndexes = record.questionIndexes = {1};
    record.ApplyOverride({.removeFrozenBobbins = true, .colorsToChange = {{3, 1}, {3, 5}, {5, 7}, {8, 9}}});

    // The later entry for 3 wins. Cell 0 turns 3 into 5, also in the pipe and in one inner bobbin;
    // cell 1 turns 5 into 7, including those new fives; cell 2 changes one more inner 3 to 5. No
    // cell has colour 8, so the pipe keeps its 8.
    EXPECT_EQ(record.bobbinIds, (Ids{5, 7, 5}));
    EXPECT_EQ(record.pipeModes[0].bobbinIds, (Ids{7, 7, 8}));
    Ids inner;
    for (const auto& entry : record.doubleBobbinModeDataList) inner.push_back(entry.bobbinId);
    EXPECT_EQ(inner, (Ids{7, 5, 3}));
    EXPECT_TRUE(record.iceIndexes.empty());
    EXPECT_EQ(record.questionIndexes, Ids{1});
}

TEST_F(GridTest, ColourBlindRenumberingReachesInsideObstacles) {
    RemoteManager::Instance()->useColorBlindColorsOnly = true;
    BuildGrid(R"("gridWidth":4,"gridHeight":1,"bobbinIds":[3,15,-1,20],
        "pipeModes":[{"pipeModelIndex":2,"currentCellIndex":1,"bobbinIds":[20,30]}],
        "doubleBobbinModeDataList":[{"currentCellIndex":0,"bobbinId":15}])");
    // Colours 3, 15 and 20 on the grid become 0, 1 and 2, and the pipe and the inner bobbin
    // follow; 30 is on no cell and keeps its number.
    EXPECT_EQ(Record().bobbinIds, (Ids{0, 1, -1, 2}));
    EXPECT_EQ(Record().pipeModes[0].bobbinIds, (Ids{2, 30}));
    EXPECT_EQ(Record().doubleBobbinModeDataList[0].bobbinId, 1);
}

TEST_F(GridTest, ResettingACellTakesItsPartnersOutOfTheRecordToo) {
    BuildGrid(R"("gridWidth":4,"gridHeight":2,"bobbinIds":[0,0,1,2, 3,4,5,6],"questionIndexes":[0,5],
        "halfBobbinModeDataList":[{"currentCellIndex":1,"targetCellIndex":0}],
        "colorSwitcherModeDataList":[{"currentCellIndex":4,"currentTargetSwitcherCellIndex":5}],
        "loopCellDataList":[{"uniqueId":0,"cellIndexes":[2,3,6,7]}])");
    // Cell 0 is only the target of the half on cell 1, and cell 5 only that of the switcher on
    // cell 4, yet the shared entry goes from this side too.
    Cell(0).ResetGridCell();
    Cell(5).DisabledColorSwitcherMode();
    // Resetting cell 6 this way leaves the loop's entry; disabling the mode on cell 7 removes it
    // for all four cells.
    Cell(6).ResetGridCell(true);
    EXPECT_EQ(Record().questionIndexes, Ids{5});
    EXPECT_TRUE(Record().halfBobbinModeDataList.empty() && Record().colorSwitcherModeDataList.empty());
    EXPECT_EQ(Count(Record().loopCellDataList), 1);

    Cell(7).DisabledLoopMode();
    Record().AddBobbinIds();
    EXPECT_EQ(Record().bobbinIds, (Ids{-1, 0, 1, 2, 3, 4, -1, 6}));
    EXPECT_TRUE(Record().loopCellDataList.empty() && Record().halfBobbinModeDataList.empty());

    Record().AddMagnetData(Cell(0), Cell(6));
    Record().AddMagnetData(Cell(0), Cell(1));
    // The pair is named in reverse order and still matches the entry for 0 and 6.
    Record().RemoveMagnetData(Cell(6), Cell(0));
    ASSERT_EQ(Count(Record().magnetModeDataList), 1);
    EXPECT_EQ(Record().magnetModeDataList[0].secondCellIndex, 1);
}

}  // namespace
}  // namespace vintral
