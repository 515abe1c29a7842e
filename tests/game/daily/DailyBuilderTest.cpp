/*
 * Drives DailyPuzzleLevelEditor along both of its ways to a board: from a level record in JSON,
 * and from a picture's pixels. The fixture owns one editor, and Level makes a small valid record
 * that tests send as it is or spoil in one place. The results are read back from the scene: knot
 * handlers under the editor's node, the grid manager with its cells, and the picture on the
 * completed screen. A test may build several times with the same editor, so what an earlier build
 * left behind matters to the next.
 */
#include "engine/json/Record.h"
#include "game/daily/board/bobbins/DailyBobbinModel.h"
#include "game/daily/board/bobbins/DailyBobbinParent.h"
#include "game/daily/board/grid/DailyGridCell.h"
#include "game/daily/board/grid/DailyGridManager.h"
#include "game/daily/board/knots/DailyKnotHandler.h"
#include "game/daily/builder/DailyPuzzleLevelEditor.h"
#include "game/daily/levels/DailyPuzzleLevelData.h"
#include "game/daily/screens/DailyPuzzleCompleted.h"
#include "game/foundation/materials/MaterialManager.h"
#include "game/kit/Layers.h"
#include "support/AppTest.h"

namespace vintral::DailyPuzzleSystem {
namespace {

class DailyBuilderTest : public AppTest {
protected:
    DailyBuilderTest() : builder(Node::Create("DailyPuzzleLevelEditor").Add<DailyPuzzleLevelEditor>()) {
        // The windings of a bobbin take their outline from it.
        InstallMaterials(Node::Create("scene"));
    }

    // Searches the children anew at each call, because a build replaces the handlers; a list taken
    // before a build must not be used after it.
    std::vector<Ref<DailyKnotHandler>> Handlers() const { return builder.node.GetAllInChildren<DailyKnotHandler>(); }

    DailyPuzzleLevelEditor& builder;
};

/// Columns of one knot each, of colour 0, in handler entries of the sizes given.
DailyPuzzleLevelData Level(const std::vector<int>& columnsPerEntry) {
    DailyPuzzleLevelData level{
        .knotSpacing = 0.2f, .knotScale = 0, .gridCellSpacing = 1, .gridRows = 2, .gridColumns = 2};
    level.palette = {{1, 0, 0, 1}, {0, 0, 1, 1}};
    // x runs on from one entry to the next, so no two columns of the record share a place however
    // they are grouped.
    float x = 0;
    for (const int columns : columnsPerEntry) {
        KnotHandlerData& handler = level.knotHandlers.emplace_back();
        for (int c = 0; c < columns; ++c) {
            handler.subColumns.push_back(
                {.knots = {{.knotId = 0, .posX = x, .posZ = 0}, {.knotId = 0, .posX = x, .posZ = 0.2f}}});
            x += 0.2f;
        }
    }
    // In a 2 by 2 grid the first three stand at (0, 1), (1, 1) and (0, 0), with room for 20, 4 and
    // 4 knots. The fourth names cell (5, 5), which does not exist.
    level.gridBobbins = {{0, 1, 0, 20}, {1, 1, 1, 4}, {0, 0, 0, 4}, {5, 5, 1, 2}};
    return level;
}

// The share is the number of columns divided by the handlers, rounded up: 12 / 5 gives 3, so four
// handlers use up all twelve.
TEST_F(DailyBuilderTest, TheRecordsColumnsAreSharedAmongTheBuildersOwnHandlers) {
    // Twelve columns, grouped 5 and 7 in the file, go to five handlers three at a time; the fifth gets none.
    builder.BuildFromJson(ToJson(Level({5, 7})), "test");
    const std::vector<Ref<DailyKnotHandler>> handlers = Handlers();
    ASSERT_EQ(handlers.size(), 4u);
    for (const Ref<DailyKnotHandler>& handler : handlers) {
        EXPECT_EQ(handler->SubColumnCount(), 3);
        EXPECT_EQ(handler->GetActiveKnotCount(), 6);
    }
    EXPECT_EQ(handlers.back()->node.name, "DailyKnotHandler_3");
    // A scale of 0 counts as 1.
    EXPECT_EQ(handlers.front()->GetFrontKnot(0)->node.LocalScale(), Vec3(1));

    // A handler count of 0 is treated as 1, so all ten columns land in one handler. That a single
    // handler is found also shows that the four of the first build are gone.
    builder.handlerCount = 0;
    builder.BuildFromJson(ToJson(Level({4, 6})), "test");
    ASSERT_EQ(Handlers().size(), 1u);
    EXPECT_EQ(Handlers().front()->SubColumnCount(), 10);
}

TEST_F(DailyBuilderTest, BobbinsStandInTheirCellsAndOnlyAColumnsFrontIsOpen) {
    builder.BuildFromJson(ToJson(Level({2})), "test");
    const Ref<DailyGridManager> grid = builder.GridManager();
    ASSERT_TRUE(grid);
    EXPECT_EQ(grid->CellCount(), 4);
    // The entry for a cell that the grid lacks is left out.
    EXPECT_EQ(grid->CountBobbins(), 3);
    EXPECT_EQ(grid->GetCell(0, 1)->BobbinParent()->KnotCapacity(), 20);
    // The front of a column is its highest row, here y = 1; the bobbin at y = 0 waits closed
    // behind it.
    EXPECT_TRUE(grid->GetCell(0, 1)->IsFront());
    EXPECT_TRUE(grid->GetCell(0, 1)->BobbinParent()->BobbinModel()->IsOpen());
    EXPECT_FALSE(grid->GetCell(0, 0)->IsFront());
    EXPECT_FALSE(grid->GetCell(0, 0)->BobbinParent()->BobbinModel()->IsOpen());

    // The front leaves: the bobbin behind it moves up and opens.
    grid->GetCell(0, 1)->ClearBobbin();
    // The cell has to be emptied before the shift, which fills it from behind. The front is then
    // worked out again, and that opens the bobbin that has moved up.
    grid->ShiftColumnForward(0);
    grid->UpdateFrontBobbins();
    EXPECT_FALSE(grid->GetCell(0, 0)->IsOccupied());
    EXPECT_EQ(grid->GetCell(0, 1)->BobbinParent()->KnotCapacity(), 4);
    EXPECT_TRUE(grid->GetCell(0, 1)->BobbinParent()->BobbinModel()->IsOpen());
}

TEST_F(DailyBuilderTest, TheFinishedScreenShowsTheRecordsPictureInPlaceOfTheYarnBall) {
    // The screen exists before the build, since it is the build that switches it from the yarn
    // ball to the picture.
    const Ref<DailyPuzzleCompleted> screen = DailyPuzzleCompleted::Build(kit::LayerRoot(kit::Layer::Popups));
    EXPECT_TRUE(screen->yarnBall->ActiveSelf());
    EXPECT_FALSE(screen->picture->node.ActiveSelf());

    DailyPuzzleLevelData level = Level({2});
    // Recolours the last knot of the last column, at x = 0.2 and z = 0.2. Stitches follow the
    // columns in order, so it becomes stitch 3 of 4.
    level.knotHandlers[0].subColumns[1].knots[1].knotId = 1;
    builder.BuildFromJson(ToJson(level), "test");
    EXPECT_FALSE(screen->yarnBall->ActiveSelf());
    EXPECT_TRUE(screen->picture->node.ActiveSelf());
    const std::vector<DailyPicture::Stitch>& stitches = screen->picture->Stitches();
    ASSERT_EQ(stitches.size(), 4u);
    // Across by x, and up the picture by depth, each in its palette colour.
    EXPECT_EQ(stitches[3].place, Vec2(0.2f, 0.2f));
    EXPECT_EQ(stitches[3].color, Color(0, 0, 1, 1));
    EXPECT_EQ(stitches[0].color, Color(1, 0, 0, 1));

    // A record with no knots leaves the ball of yarn.
    level.knotHandlers.clear();
    builder.BuildFromJson(ToJson(level), "test");
    EXPECT_TRUE(screen->yarnBall->ActiveSelf());
    EXPECT_FALSE(screen->picture->node.ActiveSelf());
}

// The palette holds two colours, so the valid ids are 0 and 1; the test takes the nearest id on
// either side. Knots and bobbins are spoiled in turn, as both refer to the palette.
TEST_F(DailyBuilderTest, AColourOutsideThePaletteRefusesTheWholeRecord) {
    for (const int id : {2, -1}) {
        DailyPuzzleLevelData level = Level({2});
        level.knotHandlers[0].subColumns[1].knots[0].knotId = id;
        builder.BuildFromJson(ToJson(level), "bad knot");
        level = Level({2});
        level.gridBobbins[1].colorId = id;
        builder.BuildFromJson(ToJson(level), "bad bobbin");
    }
    builder.BuildFromJson("not a level", "bad text");
    // Nothing of a refused record may reach the scene, not even the parts that were valid.
    EXPECT_FALSE(builder.HasLevelInScene());
    EXPECT_TRUE(WasLogged("outside its palette"));
}

TEST_F(DailyBuilderTest, TheKnotsOfAColourFillFullBobbinsAndOneForTheRest) {
    using Entries = std::vector<BobbinDistributionEntry>;
    const auto distribute = DailyPuzzleLevelEditor::CalculateBobbinDistributionFromCounts;
    // Colours come out in ascending order whatever the order of the counts. 45 gives 30 + 15, 70
    // gives 30 + 30 + 10, and a count of 0 gives no bobbin.
    EXPECT_EQ(distribute({{2, 70}, {0, 45}, {1, 0}}, 30), (Entries{{0, 30}, {0, 15}, {2, 30}, {2, 30}, {2, 10}}));
    // An exact multiple leaves no empty bobbin at the end.
    EXPECT_EQ(distribute({{4, 60}}, 30), (Entries{{4, 30}, {4, 30}}));
    // A capacity of 0 gives an empty list, as no number of such bobbins could hold the knots.
    EXPECT_TRUE(distribute({{4, 60}}, 0).empty());
}

TEST_F(DailyBuilderTest, APictureIsLaidOutAsKnotsAndAGridOfItsBobbins) {
    // Seven columns of 30 knots: seven bobbins in two rows of five columns.
    StraightPixels picture{{7, 30}, std::vector<StraightPixels::Pixel>(7 * 30, {200, 40, 40, 255})};
    builder.sourcePixelArt = picture;
    builder.handlerCount = 3;
    builder.Generate();
    EXPECT_EQ(builder.SpawnedKnotCount(), 210);
    ASSERT_EQ(Handlers().size(), 3u);
    // Seven columns among three handlers, rounded up, are shared as 3, 3 and 1; the last handler
    // therefore has one column of 30 knots.
    EXPECT_EQ(Handlers()[0]->SubColumnCount(), 3);
    EXPECT_EQ(Handlers()[2]->GetActiveKnotCount(), 30);
    // A 30-pixel picture is shrunk to the reference size.
    EXPECT_FLOAT_EQ(builder.ResolutionScale(), 25.0f / 30);

    builder.GenerateGrid();
    const Ref<DailyGridManager> grid = builder.GridManager();
    ASSERT_TRUE(grid);
    EXPECT_EQ(grid->Rows(), 2);
    // The front row, y = 1, is filled first with five bobbins; the other two take x = 0 and x = 1
    // of the row behind.
    for (int x = 0; x < 5; ++x) EXPECT_TRUE(grid->GetCell(x, 1)->IsOccupied());
    EXPECT_TRUE(grid->GetCell(1, 0)->IsOccupied());
    EXPECT_FALSE(grid->GetCell(2, 0)->IsOccupied());

    builder.ShuffleBobbins();
    // Shuffling moves bobbins among the cells already taken: their number stays, and so does the
    // shape of the grid.
    EXPECT_EQ(grid->CountBobbins(), 7);
    EXPECT_TRUE(grid->GetCell(1, 0)->IsOccupied());

    builder.gridColumnCount = 0;
    builder.GenerateGrid();
    EXPECT_TRUE(WasLogged("gridColumnCount 0'dan buyuk olmali!"));
}

}  // namespace
}  // namespace vintral::DailyPuzzleSystem
