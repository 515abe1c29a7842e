/*
 * Feeds hand-written level text to the level reader and the builder and checks what comes out:
 * board cells, log messages, node counts and exported files. Small text fragments are wrapped into
 * entries, the entries into a file, and the file goes either straight into a level record or
 * through the builder. Damaged input is tested on two levels: a file without a playable level must
 * build nothing, while a bad object or obstacle costs only itself. Two tests close the circle by
 * writing a level out and reading it back.
 */
#include "engine/core/Fault.h"
#include "engine/core/Paths.h"
#include "engine/core/Random.h"
#include "engine/json/Record.h"
#include "game/board/fabrics/KnotHandler.h"
#include "game/board/fabrics/KnotHandlersParent.h"
#include "game/board/grid/GridCell.h"
#include "game/board/grid/GridManager.h"
#include "game/board/grid/GridManagerData.h"
#include "game/foundation/save/PlayerData.h"
#include "game/levels/format/LevelController.h"
#include "game/levels/format/LevelJsonData.h"
#include "support/BoardTest.h"

namespace vintral {
namespace {

using LevelFormatTest = BoardTest;

// Members only, without the outer braces, so that the text can be placed inside a larger record.
constexpr std::string_view OneCell = R"("gridWidth":1,"gridHeight":1,"bobbinIds":[0])";

/// Every member of the grid record and of its obstacle records, none at its default.
constexpr std::string_view EveryMember = R"(
    "p":{"x":-1.5,"y":0,"z":-7.35},"r":{"x":0,"y":90,"z":0},"s":{"x":1,"y":2,"z":1},
    "gridWidth":4,"gridHeight":3,"bobbinIds":[0,-1,38],"questionIndexes":[1],
    "pipeModes":[{"pipeModelIndex":1,"currentCellIndex":2,"bobbinIds":[3,4]}],
    "stuckModes":[{"targetCellIndex":1,"currentCellIndex":2}],"iceIndexes":[2],
    "lockAndKeyModes":[{"currentCellIndex":1,"cellWithKeyIndex":2,"cellsWithKeyIndexes":[3],
        "cellsWithKeyKnotsParentIndexes":[4],"knotHandlerIndexes":[5],"materialId":6}],
    "wickerModes":[{"currentCellIndex":1,"bobbinIds":[2]}],"chainLinkedModes":[{"currentCellIndex":1,"cellIds":[2]}],
    "conveyorModeDataList":[{"isActive":true,"currentCellIndex":1,"conveyorDirection":3}],
    "colorSwitcherModeDataList":[{"isActive":true,"currentCellIndex":1,"currentTargetSwitcherCellIndex":2}],
    "doubleBobbinModeDataList":[{"isActive":true,"currentCellIndex":1,"bobbinId":2}],
    "zipperBagBobbinModeDataList":[{"isActive":true,"openTheBag":true,"currentCellIndex":1}],
    "hatchModeDataList":[{"bobbinIds":[2],"currentCellIndex":1}],
    "halfBobbinModeDataList":[{"isActive":true,"currentCellIndex":1,"targetCellIndex":2}],
    "paintedBobbinModeDataList":[{"isActive":true,"currentCellIndex":1}],
    "mergeBobbinModeDataList":[{"isActive":true,"currentCellIndex":2}],
    "brokenBoxModeDataList":[{"isActive":true,"currentCellIndex":3}],
    "loopCellDataList":[{"uniqueId":1,"cellIndexes":[2,3],"isReverseDirection":true}],
    "compassModeDataList":[{"isActive":true,"currentCellIndex":1,"startDirection":2}],
    "hyperactiveBobbinModeDataList":[{"isActive":true,"currentCellIndex":4}],
    "movingObstacleModeDataList":[{"currentCellIndex":5}],
    "blockChainModeDataList":[{"currentCellIndex":1,"cellIndexes":[2]}],
    "magnetModeDataList":[{"firstCellIndex":1,"secondCellIndex":2}],
    "layeredBobbinModeDataList":[{"currentCellIndex":1,"currentLayerCount":2}],
    "flipGateModeDataList":[{"currentCellIndex":1,"direction":1,"xWidth":2,"yWidth":3,"isLeft":true}])";

/// The same value with bare lists and no type names. Fails the test for an object that has no type name.
Json WithoutTypes(const Json& value) {
    // Plain values and bare lists come back as they are. An object with an x is a vector, which is
    // written without a type name, so it is let through before the check below.
    if (!value.IsObject() || value.Find("x")) return value;
    // The type name has to be the first member, not merely present.
    EXPECT_EQ(value.Members().front().name, "$type") << value.Dump();
    // A typed list is an object that holds its items in $values. For example
    // {"$type":"T","$values":[1,2]} becomes [1,2]: both items are added, and both members are then
    // dropped for their leading dollar sign.
    Json result = value.Find("$values") ? Json::Array() : Json::Object();
    for (const Json& item : value["$values"].Items()) result.Add(WithoutTypes(item));
    for (const Json::Member& member : value.Members()) {
        if (!member.name.starts_with('$')) result.Set(member.name, WithoutTypes(member.value));
    }
    return result;
}

// Two things are checked: each obstacle list comes out with the text it went in with, and a second
// reading and writing changes nothing more.
TEST_F(LevelFormatTest, TheGridRecordSurvivesReadingAndWriting) {
    LevelJsonData level;
    level.Read(File({GridEntry(EveryMember)}));
    const std::string text = LevelJsonData::Write(level.level_id, level.allObjects);

    // The written text has type names and the given text has none, so they are stripped before the
    // two can be compared.
    const Json written = WithoutTypes(Json::Parse(text))["allObjects"].Items().at(0);
    const Json given = Json::Parse(fmt::format("{{{}}}", EveryMember));
    for (const Json::Member& member : given.Members()) {
        // Members with one-letter names are left out of the comparison by text. The reading below
        // checks p by value instead.
        if (member.name.size() > 1) {
            EXPECT_EQ(written[member.name].Dump(), member.value.Dump()) << member.name;
        }
    }
    // Equal text after a second pass shows that the writer's own output, type names included, is
    // understood in full by the reader.
    LevelJsonData again;
    again.Read({"again", text});
    EXPECT_EQ(again.allObjects.at(0)->p, Vec3(-1.5f, 0, -7.35f));
    EXPECT_EQ(LevelJsonData::Write(again.level_id, again.allObjects), text);
}

// Each case pairs a file with the reason expected in the log. The sizes matter: 90000 x 90000 is
// 8,100,000,000 cells, more than a 32-bit int can hold, and 129 * 1024 spaces are 1024 bytes over
// the limit of 128 KB. The lists of three stand against a grid of a single cell, and the last case
// shows that an object other than the grid is held to the grid's size too.
TEST_F(LevelFormatTest, AFileWithNoPlayableLevelBuildsNothingAndSaysWhy) {
    const std::pair<LevelFile, std::string> cases[] = {
        {{"empty.json", ""}, "empty.json cannot be played"},
        {{"cut.json", R"({"level_id":1,"allObj)"}, "cut.json cannot be played"},
        {{"list.json", "[1]"}, "list.json cannot be played"},
        {File({FabricEntry()}), "it has 0 grids"},
        {File({GridEntry(OneCell), GridEntry(OneCell), FabricEntry()}), "it has 2 grids"},
        {File({GridEntry(OneCell), Entry(2, "KnotHandlerData", R"("gridWidth":5)")}), "it has no fabric"},
        {File({GridEntry(R"("gridWidth":-1,"gridHeight":2)"), FabricEntry()}), "its grid is -1 x 2"},
        {File({GridEntry(R"("gridWidth":90000,"gridHeight":90000)"), FabricEntry()}), "its grid is 90000 x 90000"},
        {{"large.json", std::string(129 * 1024, ' ')}, "large.json cannot be played: it is larger than 128 KB"},
        {File({GridEntry(R"("gridWidth":1,"gridHeight":1,"bobbinIds":[0,0,0])"), FabricEntry()}),
         "an object of kind 1 has a list of 3, more than its grid can hold"},
        {File({GridEntry(OneCell), FabricEntry(), Entry(5, "ChainPointsData", R"("cellsWithKeyIndexes":[0,0,0])")}),
         "an object of kind 5 has a list of 3, more than its grid can hold"},
    };
    // Counted once before all the cases, so a node left behind by any one of them shows in the
    // comparison at the end.
    const int nodes = Node::LiveCount();
    for (const auto& [file, message] : cases) {
        EXPECT_FALSE(builder->Generate(file)) << message;
        EXPECT_TRUE(WasLogged(message)) << message;
    }
    // Three seconds pass first, so that nodes whose removal is put off are not counted as left
    // behind.
    Wait(3);
    EXPECT_EQ(Node::LiveCount(), nodes);
}

// The good fabric and grid stand at places 0 and 7 with six bad objects between them, so a reader
// that gave up at the first bad one would never reach the grid. The bad ones are an unknown kind,
// two type names that do not fit kind 4, a text in place of a vector, a number far out of range
// and a null.
TEST_F(LevelFormatTest, ObjectsThatCannotBeReadAreSkipped) {
    const auto level = builder->Generate(File({
        FabricEntry(),
        Entry(99, "Wall", R"("p":{})"),
        Entry(4, "KnotHandlerData", R"("p":{})"),
        Entry(4, "Intruder", R"("p":{})"),
        Entry(4, "Wall", R"("p":"here")"),
        Entry(4, "Wall", R"("s":{"x":1e30})"),
        "null",
        GridEntry(OneCell),
    }));
    ASSERT_TRUE(level);
    EXPECT_EQ(level->node.name, "Level 9");
    EXPECT_EQ(PlayerData::UserJsonId.Get(), 9);
    // Only the fabric and the grid have become nodes.
    EXPECT_EQ(level->node.ChildCount(), 2);
    // The number in the message is the object's place in the file counted from 0, hence 1 to 6.
    for (int i = 1; i <= 6; ++i) EXPECT_TRUE(WasLogged(fmt::format("skipping object {}", i)));
}

// The row has cells 0 to 4 but only four colours, so cell 4 gets none, and colour 39 in cell 1 is
// unknown. The first stuck entry points at cell 5, one past the end, and the second at cell 1,
// which shows no bobbin. Each faulty entry is logged by its list and place and leaves its cell as
// if the entry were absent.
TEST_F(LevelFormatTest, BadColoursAndIndexesLeaveTheRestOfTheGridPlayable) {
    ASSERT_TRUE(BuildGrid(R"("gridWidth":5,"gridHeight":1,"bobbinIds":[0,39,1,2],
        "stuckModes":[{"currentCellIndex":0,"targetCellIndex":5},{"currentCellIndex":0,"targetCellIndex":1}],
        "pipeModes":[{"pipeModelIndex":4,"currentCellIndex":3,"bobbinIds":[1,-1]}],
        "lockAndKeyModes":[{"currentCellIndex":0,"cellWithKeyIndex":2,"materialId":9},
                           {"currentCellIndex":0,"cellsWithKeyKnotsParentIndexes":[12],"knotHandlerIndexes":[0]}],
        "chainLinkedModes":[{"currentCellIndex":0,"cellIds":[-1]},{"currentCellIndex":2,"cellIds":[3]}])"));
    // The refused pipe leaves its cell usable and with nothing queued in it.
    EXPECT_TRUE(Cell(3).isAvailable);
    EXPECT_FALSE(Cell(0).GetIsStuck() || Cell(0).GetIsLocked() || Cell(0).GetIsMainChain());
    EXPECT_FALSE(Cell(1).HasShownBobbin() || Cell(4).HasShownBobbin() || Cell(4).GetIsLocked());
    EXPECT_EQ(Cell(3).GetBobbinParentCountForPipe(), 0);
    // The second chain entry, from cell 2 to cell 3, is sound and still takes effect after the
    // first in the same list was refused.
    EXPECT_TRUE(Cell(2).GetIsMainChain());
    for (const char* message : {"unknown colour 39", "Cell 4 has no colour", "stuckModes[0]", "stuckModes[1]",
                                "pipeModes[0]", "lockAndKeyModes[0]", "there is no row 12", "chainLinkedModes[0]"}) {
        EXPECT_TRUE(WasLogged(message)) << message;
    }
}

// Puts every obstacle on the board at once with random numbers, forty times over, then taps all
// twelve cells whether they can be tapped or not.
TEST_F(LevelFormatTest, ObstaclesOnAnyCellsBuildAndTakeTapsWithoutAFault) {
    constexpr int CellCount = 12;
    // Everything from this member to the end is varied. A member placed before it in EveryMember
    // would keep its fixed value or drop out of this test.
    const size_t obstaclesStart = EveryMember.find("\"questionIndexes");
    for (int round = 0; round < 40; ++round) {
        SCOPED_TRACE(round);
        ResetBoard();
        // The round is the seed, so a failing round number is enough to play the same board again.
        RandomGenerator random(round);
        std::string members = R"("gridWidth":4,"gridHeight":3,"bobbinIds":[0,1,-1,2,0,0,3,-1,1,2,3,1],)";
        for (const char c : EveryMember.substr(obstaclesStart)) {
            // Each digit is replaced by a number from -1 to 12, which covers the cells 0 to 11 and
            // one step outside at either end. This works only while the obstacle numbers in
            // EveryMember have a single digit and no minus sign: 38 would turn into two numbers
            // run together, such as 5-1, which is not JSON.
            members += std::isdigit(c) ? std::to_string(random.Range(-1, CellCount + 1)) : std::string(1, c);
        }
        ASSERT_TRUE(BuildGrid(members));
        Wait(2);
        for (int i = 0; i < CellCount; ++i) {
            GridManager::Instance()->OnGridTapped(Cell(i), true, false, false);
            Step();
        }
        Wait(0.2);
        // Faults are gathered and reported after the taps, so one bad round does not keep the
        // later ones from running.
        for (const std::string& fault : TakeFaults()) ADD_FAILURE() << fault;
    }
}

// Both parents stand before the grid and the fabric in the file, yet the one that is made has the
// fabric's handler among its children. That works only if the parent is built last, whatever the
// order of the file.
TEST_F(LevelFormatTest, OnlyTheLastFabricsParentIsMadeAndAfterEverythingElse) {
    const auto parent = [](int x) {
        return Entry(7, "KnotHandlersParent", fmt::format(R"("knotHandlerPositions":[{{"x":{}}}])", x));
    };
    const auto level = builder->Generate(File({parent(1), parent(2), GridEntry(OneCell), FabricEntry()}));
    const auto parents = level->node.GetAllInChildren<KnotHandlersParent>();
    // Stops the test here on a wrong count, since the lines below index the first parent.
    ASSERT_EQ(Count(parents), 1);
    EXPECT_EQ(parents[0]->knotHandlerPositions.at(0).x, 2);
    EXPECT_TRUE(parents[0]->node.GetInChildren<KnotHandler>());
}

// The level is built, exported, and built again from the export. The board's layout as text and
// the place of the fabric must match.
TEST_F(LevelFormatTest, AnExportBuildsTheSameLevelAndNeverOverwrites) {
    const auto level = builder->Generate(File({GridEntry(R"("gridWidth":3,"gridHeight":2,"bobbinIds":[0,-1,2,3,4,5],
        "questionIndexes":[4],"chainLinkedModes":[{"currentCellIndex":3,"cellIds":[0,2]}],
        "pipeModes":[{"pipeModelIndex":1,"currentCellIndex":2,"bobbinIds":[6,7]}],
        "doubleBobbinModeDataList":[{"isActive":true,"currentCellIndex":5,"bobbinId":8}])"),
                                               FabricEntry()}));
    Wait(0.3);
    // Taken as a value after the fabric has had 0.3 seconds, because the reset below removes this
    // board. The second board waits equally long before it is compared.
    const Vec3 fabricPlace = Scenes::Find<KnotHandler>()->node.Position();
    // Looks the grid manager up at every call, so after the reset it describes the new board.
    const auto layout = [] { return ToJson<GridLayout>(*GridManager::Instance()->GetData()); };
    const std::string built = layout();
    std::optional<LevelFile> exported;
    // Three exports under one name give Level 9.json, Level 9_0.json and Level 9_1.json. The
    // returned name stays Level 9.json although the last text went to the file ending in _1.
    for (int i = 0; i < 3; ++i) exported = level->ExportLevelJson();
    ASSERT_TRUE(exported);
    EXPECT_EQ(exported->name, "Level 9.json");
    EXPECT_EQ(Paths::ReadFile(dataDir / "Game/Data/GeneratedLevels/Level 9_1.json"), exported->text);
    EXPECT_TRUE(WasLogged("File exists! Renaming to:Level 9_0.json"));

    // Without a name the export is refused with a message, and no file is returned.
    level->export_name.clear();
    EXPECT_FALSE(level->ExportLevelJson());
    EXPECT_TRUE(WasLogged("Enter an export name!"));

    ResetBoard();
    ASSERT_TRUE(builder->Generate(*exported));
    EXPECT_EQ(layout(), built);
    Wait(0.3);
    const Ref<KnotHandler> fabric = Scenes::Find<KnotHandler>();
    EXPECT_EQ(Count(fabric->GetKnots()), 60);
    EXPECT_NEAR(glm::distance(fabric->node.Position(), fabricPlace), 0, 0.001f);
}

// Files a and c share id 3, so one entry is left and it is the later file. The broken file between
// them is logged and does not stop the reading of c.
TEST_F(LevelFormatTest, TheDictionaryKeepsTheLastFileOfEachId) {
    builder->AllLevels = {{"a", R"({"level_id":3})"}, {"b", "{"}, {"c", R"({"level_id":3})"}};
    builder->BuildLevelDictionary();
    ASSERT_EQ(Count(builder->LevelDictionary), 1);
    EXPECT_EQ(builder->LevelDictionary.at(3).name, "c");
    EXPECT_TRUE(WasLogged("Failed to parse level_id from b"));
}

}  // namespace
}  // namespace vintral
