/*
 * Puts the level design tools on a generated board and checks the colours they leave there and the
 * lines they log. Build makes the level, lets it settle and empties `logged`, so what gathers
 * afterwards comes from the tools. Some tests use a shipped campaign level, others a tiny one
 * written as text where each expected number can be worked out. The helpers read colours back from
 * the scene's nodes, not from the level file.
 */
#include <gtest/gtest.h>

#include "engine/core/EnumNames.h"
#include "engine/core/Log.h"
#include "game/board/fabrics/Knot.h"
#include "game/board/fabrics/KnotHandler.h"
#include "game/board/fabrics/KnotsParent.h"
#include "game/board/grid/GridCell.h"
#include "game/board/grid/GridManager.h"
#include "game/devtools/design/AutoRotate.h"
#include "game/devtools/design/ColorShuffler.h"
#include "game/devtools/design/KnotFiller.h"
#include "game/devtools/design/KnotInformationDisplay.h"
#include "game/devtools/design/LevelColorAnalyzer.h"
#include "game/levels/format/LevelEditor.h"
#include "game/levels/format/LevelFile.h"
#include "support/BoardTest.h"

using namespace vintral;

namespace {

/// A campaign level with eight colours, a pipe and walls.
constexpr int CampaignLevel = 100;

class LevelDesignToolsTest : public BoardTest {
protected:
    LevelDesignToolsTest() {
        Log::Redirect([this](Log::Level, std::string_view line) { logged.emplace_back(line); });
    }
    // The redirect holds a pointer to this fixture, so it is lifted before `logged` is destroyed.
    ~LevelDesignToolsTest() override { Log::Redirect({}); }

    void Build(const LevelFile& file) {
        ASSERT_TRUE(builder->Generate(file));
        Wait(1.5);
        // Generating a level may log too, and several tests compare the whole of `logged`.
        logged.clear();
    }

    /// A fabric of `rows` rows of five knots, in the colours given for its knots from the front.
    static std::string Fabric(int rows, const std::vector<int>& knotIds) {
        // The callers give five ids for each row: 12 rows take 60, and 30 rows take 150.
        return Entry(2, "KnotHandlerData",
                     fmt::format(R"("gridWidth":5,"gridHeight":{},"knotIds":[{}],"p":{{"x":-0.4,"y":0,"z":3.5}})", rows,
                                 fmt::join(knotIds, ",")));
    }

    // A multiset keeps how often each colour occurs. Empty cells go in as NoColor, so their number
    // is compared as well.
    static std::multiset<int> BoardColors() {
        std::multiset<int> colors;
        for (const Ref<GridCell>& cell : GridManager::Instance()->GetAllGridCells()) colors.insert(cell->GetBobbinId());
        return colors;
    }

    static KnotHandler& OnlyFabric() {
        const auto fabrics = Scenes::FindAll<KnotHandler>();
        // This only records a failure. With no fabric at all, the at(0) below throws and ends the
        // test.
        EXPECT_EQ(fabrics.size(), 1u);
        return *fabrics.at(0);
    }

    /// The colour of each row below the fabric's node, in the order of its children.
    static std::vector<std::vector<int>> RowColors(KnotHandler& fabric) {
        std::vector<std::vector<int>> rows;
        for (Node* child : fabric.node.Children()) {
            // The fabric has other children besides its rows, and those without a KnotsParent are
            // skipped.
            if (!child->Get<KnotsParent>()) continue;
            // The reference holds only until the next row is added, so it is used within this one
            // pass.
            std::vector<int>& row = rows.emplace_back();
            for (Node* knot : child->Children()) {
                if (const auto found = knot->Get<Knot>()) row.push_back(found->GetKnotId());
            }
        }
        return rows;
    }

    std::vector<std::string> logged;
};

TEST_F(LevelDesignToolsTest, TheShufflerKeepsTheBoardsColoursAndTheirCounts) {
    Build(LevelFile::Shipped(CampaignLevel));
    const std::multiset<int> before = BoardColors();
    ColorShuffler& shuffler = GridManager::Instance()->node.Add<ColorShuffler>();
    shuffler.Shuffle();
    Step();
    EXPECT_EQ(BoardColors(), before);
    for (const Ref<GridCell>& cell : GridManager::Instance()->GetAllGridCells()) {
        if (cell->GetBobbinId() != NoColor) {
            // A cell keeps its colour both as an id and as a BobbinColor, and a shuffle must
            // change the two together. Empty cells are left out, as they have no colour to agree
            // on.
            EXPECT_EQ(static_cast<int>(cell->bobbinColor), cell->GetBobbinId());
        }
    }
}

TEST_F(LevelDesignToolsTest, ABoardOfOneColourKeepsItEverywhere) {
    // With a single colour no order can differ, so this shows that the empty middle cell takes no
    // part in the shuffle.
    Build(File({GridEntry(R"("gridWidth":3,"gridHeight":1,"bobbinIds":[2,-1,2])"), FabricEntry()}));
    GridManager::Instance()->node.Add<ColorShuffler>().Shuffle();
    EXPECT_EQ(Cell(0).GetBobbinId(), 2);
    EXPECT_EQ(Cell(1).GetBobbinId(), NoColor);
    EXPECT_EQ(Cell(2).GetBobbinId(), 2);
}

TEST_F(LevelDesignToolsTest, TheFillerColoursFourRowsForEachColourAndRefusesAMismatch) {
    Build(File({GridEntry(R"("gridWidth":1,"gridHeight":1,"bobbinIds":[0])"), Fabric(12, std::vector<int>(60, 0))}));
    KnotHandler& fabric = OnlyFabric();
    KnotFiller& filler = fabric.node.Add<KnotFiller>();
    ASSERT_EQ(RowColors(fabric).size(), 12u);
    // Three colours at four rows each make exactly the 12 rows that the fabric has.
    filler.colors = {BobbinColor::Blue, BobbinColor::Red, BobbinColor::White};
    filler.Fill();
    const std::vector<std::vector<int>> rows = RowColors(fabric);
    for (int row = 0; row < 12; ++row) {
        // Whole division gives each colour its four rows: rows 0 to 3 are Blue, row 5 is 5 / 4 =
        // 1, so Red, and rows 8 to 11 are White.
        EXPECT_EQ(rows[row], std::vector<int>(5, static_cast<int>(filler.colors[row / 4]))) << "row " << row;
    }
    filler.Read();
    EXPECT_EQ(filler.colors, (std::vector{BobbinColor::Blue, BobbinColor::Red, BobbinColor::White}));

    // Two entries ask for 2 * 4 = 8 rows against 12. The same colour twice still counts as two.
    filler.colors = {BobbinColor::Green, BobbinColor::Green};
    filler.Fill();
    // The whole log is compared, so the Fill and Read that succeeded above must have logged
    // nothing.
    EXPECT_EQ(logged, (std::vector<std::string>{"Required grid count: 12", "Colored grid count: 8",
                                                "Make sure both are same."}));
    // A refused fill leaves every row as it was, rather than colouring the first eight.
    EXPECT_EQ(RowColors(fabric), rows);
}

TEST_F(LevelDesignToolsTest, TheShuffledBlocksAreTheReadOnes) {
    Build(File({GridEntry(R"("gridWidth":1,"gridHeight":1,"bobbinIds":[0])"), Fabric(8, std::vector<int>(40, 0))}));
    KnotFiller& filler = OnlyFabric().node.Add<KnotFiller>();
    filler.colors = {BobbinColor::Orange, BobbinColor::Purple};
    filler.Fill();
    filler.Read();
    filler.Shuffle();
    // Either order is a fair result of the shuffle, so the colours are sorted before they are
    // compared.
    std::ranges::sort(filler.colors);
    EXPECT_EQ(filler.colors, (std::vector{BobbinColor::Orange, BobbinColor::Purple}));
}

TEST_F(LevelDesignToolsTest, TheKnotCountTellsEachColourInKnotsAndBobbins) {
    // 120 knots of colour 3 and 30 of colour 5 fill the 30 rows. At 60 knots to a bobbin they make
    // 2 and 0.5 bobbins.
    std::vector<int> knots(120, 3);
    knots.insert(knots.end(), 30, 5);
    Build(File({GridEntry(R"("gridWidth":1,"gridHeight":1,"bobbinIds":[3])"), Fabric(30, knots)}));
    Scenes::Root().AddChild("display").Add<KnotInformationDisplay>().DisplayKnotColorCount();
    ASSERT_FALSE(logged.empty());
    EXPECT_EQ(logged.front(), "Knot data:");
    // The colours come in the order of their first knots among the fabric's nodes.
    std::ranges::sort(logged.begin() + 1, logged.end());
    EXPECT_EQ(logged, (std::vector<std::string>{"Knot data:", "3:120:2", "5:30:0.5"}));
}

TEST_F(LevelDesignToolsTest, TheAnalyzerNamesTheClosestColourOfACampaignLevel) {
    Build(LevelFile::Shipped(CampaignLevel));
    LevelColorAnalyzer& analyzer = Scenes::Root().AddChild("analyzer").Add<LevelColorAnalyzer>();
    analyzer.Analyze();
    ASSERT_GE(analyzer.colorsInLevel.size(), 2u);
    // One line is logged for each colour of the level, in the order of colorsInLevel, so the front
    // line belongs to the first colour.
    ASSERT_EQ(logged.size(), analyzer.colorsInLevel.size());
    const BobbinColor first = analyzer.colorsInLevel.front();
    std::map<BobbinColor, float> others = analyzer.CompareColors(first, analyzer.colorsInLevel);
    // The colour is taken out of its own comparison, where it would be the closest to itself.
    others.erase(first);
    // The map is ordered by colour and min_element keeps the first of equals, so a tie goes to the
    // lower enum value.
    const auto closest = std::ranges::min_element(others, {}, &std::pair<const BobbinColor, float>::second);
    EXPECT_EQ(logged.front(), fmt::format("Closest color to {}: {} - {}", engine::EnumName(first),
                                          engine::EnumName(closest->first), closest->second));

    int cleared = 0;
    // Emptying the log on this event drops the lines of Analyze, so only the suggestions are left
    // to parse. The count shows that the console is cleared once for each request.
    LevelColorAnalyzer::ConsoleCleared.Subscribe(&analyzer, [&] {
        ++cleared;
        logged.clear();
    });
    analyzer.selectedColor = first;
    analyzer.SuggestReplacementsForSelectedColor();
    EXPECT_EQ(cleared, 1);
    // The highest float lets the first score pass. From there no score may be above the one before
    // it, so the best comes first.
    float last = std::numeric_limits<float>::max();
    for (const std::string& line : logged) {
        // A line reads as a name, " : " and a score. "Orange : 80" would give Orange up to the
        // first space and 80 after the colon.
        const auto name = engine::ParseEnum<BobbinColor>(line.substr(0, line.find(' ')));
        ASSERT_TRUE(name) << line;
        // A suggestion must not lie past Red3 in the enum, nor be a colour that the level already
        // has.
        EXPECT_LE(static_cast<int>(*name), static_cast<int>(BobbinColor::Red3));
        EXPECT_FALSE(Contains(analyzer.colorsInLevel, *name));
        const float score = std::stof(line.substr(line.find(" : ") + 3));
        EXPECT_LE(score, last);
        last = score;
    }
}

TEST_F(LevelDesignToolsTest, ALevelOfOneColourHasNothingToCompareOrToSuggestAgainst) {
    Build(File({GridEntry(R"("gridWidth":2,"gridHeight":1,"bobbinIds":[4,4])"), FabricEntry()}));
    LevelColorAnalyzer& analyzer = Scenes::Root().AddChild("analyzer").Add<LevelColorAnalyzer>();
    analyzer.Analyze();
    // Both cells hold id 4, which is listed once, as Red.
    EXPECT_EQ(analyzer.colorsInLevel, std::vector{BobbinColor::Red});
    analyzer.selectedColor = BobbinColor::Red;
    analyzer.SuggestReplacementsForSelectedColor();
    // This covers both calls: with no second colour, neither the comparison nor the suggestions
    // log a line.
    EXPECT_TRUE(logged.empty());
}

TEST_F(LevelDesignToolsTest, TheDifferencesRunFromNoneToAHundred) {
    // The two differ in alpha alone, which doesn't count.
    EXPECT_FLOAT_EQ(LevelColorAnalyzer::ColorDifference(Color{1, 0, 0, 1}, Color{1, 0, 0, 0}), 0);
    EXPECT_FLOAT_EQ(LevelColorAnalyzer::ColorDifference(Color{0, 0, 0, 1}, Color{1, 1, 1, 1}), 100);
    // The mean of the three channel gaps, as a percentage: (0.5 + 0 + 0.25) / 3 * 100 = 25.
    EXPECT_FLOAT_EQ(LevelColorAnalyzer::ColorDifference(Color{0.5f, 0, 0, 1}, Color{0, 0, 0.25f, 1}), 25);
    // Only hue and saturation count: (0.4 + 0.2) / 2 * 100 = 30. The values are a full 1 apart and
    // add nothing.
    EXPECT_FLOAT_EQ(LevelColorAnalyzer::HSVDifference({0.2f, 0.4f, 0}, {0.6f, 0.2f, 1}), 30);
}

TEST_F(LevelDesignToolsTest, AutoRotateTurnsAboutZAlone) {
    AutoRotate& spinner = Scenes::Root().AddChild("spinner").Add<AutoRotate>();
    // X and y get speeds too, so the zeros below show that they are ignored, not merely unset.
    spinner.rotation = {45, 45, 90};
    Wait(0.5);
    // 90 degrees a second for 0.5 s is 45. The margin of 2 allows for the wait being made of whole
    // steps.
    EXPECT_NEAR(spinner.node.LocalEuler().z, 45, 2);
    EXPECT_FLOAT_EQ(spinner.node.LocalEuler().x, 0);
    EXPECT_FLOAT_EQ(spinner.node.LocalEuler().y, 0);
}

}  // namespace
