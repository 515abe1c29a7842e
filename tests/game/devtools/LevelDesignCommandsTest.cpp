/*
 * Runs the vintral-levels program in a shell and checks its commands on shipped levels. The
 * commands that change a level write it to a temporary folder, and the result is parsed and
 * compared with the shipped file. The commands that only report are judged by their output and
 * exit status. Records and Ints pull the objects of one kind, and their lists of numbers, out of a
 * level's text.
 */
#include <gtest/gtest.h>

#include "engine/core/Paths.h"
#include "engine/core/Strings.h"
#include "engine/host/Folders.h"
#include "engine/json/Json.h"
#include "support/AppTest.h"
#include "support/Program.h"

using namespace engine;

namespace {

/// A campaign level with eight colours, a pipe and walls, and fabrics of whole blocks.
constexpr int CampaignLevel = 100;
/// A level that opens on the popup of the mechanic it brings in: the walls.
constexpr int IntroLevel = 6;

class LevelDesignCommandsTest : public AppTest {
protected:
    // The folder belongs to one test and is removed here, so it also goes when an assertion ends
    // the test early.
    ~LevelDesignCommandsTest() override { std::filesystem::remove_all(folder); }

    ProgramRun Levels(std::string_view arguments) const {
        // The error stream is joined to the output, so the tests find a line whichever stream it
        // went to, and a failed run shows its errors.
        return RunInShell(fmt::format("{} {} 2>&1", ProgramPath("vintral-levels"), arguments));
    }

    /// A list is written bare, or as an object with "$values".
    static const Json& Listed(const Json& list) { return list.IsObject() ? list["$values"] : list; }

    /// The records of that kind in a level's text.
    static std::vector<Json> Records(const std::string& text, int oId) {
        std::vector<Json> records;
        // The parsed level is held in a local because Listed returns a reference into it, which
        // the loop goes on using.
        const Json level = Json::Parse(text);
        for (const Json& record : Listed(level["allObjects"]).Items()) {
            // A record without an integer oId compares unequal and is passed over.
            if (record["oId"].AsInt() == oId) records.push_back(record);
        }
        return records;
    }

    static std::vector<int> Ints(const Json& list) {
        std::vector<int> ints;
        // Each item must be an integer, as the result is used unchecked.
        for (const Json& item : Listed(list).Items()) ints.push_back(*item.AsInt());
        return ints;
    }

    static std::string Shipped() {
        return *Paths::ReadFile(Paths::Asset(fmt::format("levels/{}.json", CampaignLevel)));
    }
    // The file must exist, so the tests call this only after asserting that the run ended with
    // status 0.
    std::string Written() const { return *Paths::ReadFile(folder / fmt::format("{}.json", CampaignLevel)); }

    const std::filesystem::path folder = Folders::MakeTemporary();
};

TEST_F(LevelDesignCommandsTest, ShufflingKeepsEachColoursBobbinsAndTheEmptyCells) {
    const ProgramRun run = Levels(fmt::format("shuffle-colors {} --out {}", CampaignLevel, folder.string()));
    ASSERT_EQ(run.status, 0) << run.output;
    // Kind 1 is the grid, with its bobbinIds, and kind 2 a fabric, with its knotIds.
    const std::vector<int> before = Ints(Records(Shipped(), 1).at(0)["bobbinIds"]);
    const std::vector<int> after = Ints(Records(Written(), 1).at(0)["bobbinIds"]);
    // Equal sizes are asserted first, since both the loop and is_permutation below read `after` as
    // far as `before` reaches.
    ASSERT_EQ(after.size(), before.size());
    // -1 marks an empty cell, which must stay where it was. The order of the rest isn't required
    // to differ, as a shuffle may give the same one again.
    for (size_t cell = 0; cell < before.size(); ++cell) EXPECT_EQ(after[cell] == -1, before[cell] == -1) << cell;
    EXPECT_TRUE(std::is_permutation(before.begin(), before.end(), after.begin()));
}

TEST_F(LevelDesignCommandsTest, RefillingKnitsTheSameBlocksIntoEachFabric) {
    constexpr int KnotsInBlock = 20;
    const ProgramRun run = Levels(fmt::format("refill-fabrics {} --out {}", CampaignLevel, folder.string()));
    ASSERT_EQ(run.status, 0) << run.output;
    const std::vector<Json> before = Records(Shipped(), 2);
    const std::vector<Json> after = Records(Written(), 2);
    ASSERT_EQ(after.size(), before.size());
    // Cuts the knots into runs of 20 and sorts the runs, so that two fabrics with the same blocks
    // in another order compare equal. A last run may be shorter: 50 knots give 20, 20 and 10.
    const auto blocks = [](const std::vector<int>& knots) {
        std::vector<std::vector<int>> found;
        for (size_t first = 0; first < knots.size(); first += KnotsInBlock) {
            found.emplace_back(knots.begin() + first, knots.begin() + std::min(first + KnotsInBlock, knots.size()));
        }
        std::ranges::sort(found);
        return found;
    };
    for (size_t fabric = 0; fabric < before.size(); ++fabric) {
        // Compared fabric by fabric, so a block that moved to another fabric would fail.
        EXPECT_EQ(blocks(Ints(after[fabric]["knotIds"])), blocks(Ints(before[fabric]["knotIds"]))) << fabric;
    }
}

TEST_F(LevelDesignCommandsTest, CountingAndAnalysingLogWhatTheLevelHolds) {
    const ProgramRun count = Levels(fmt::format("count-knots {}", CampaignLevel));
    ASSERT_EQ(count.status, 0) << count.output;
    // Every fabric, and every knot of it, hidden rows too; a bobbin's worth is 60.
    int fabrics = 0;
    int knots = 0;
    for (const std::string& line : Split(count.output, '\n')) {
        if (line.ends_with("Knot data:")) ++fabrics;
        const size_t text = line.find(": ");
        if (text == std::string::npos) continue;
        // After the prefix, a line such as "level 100: 3:120:2" leaves a colour, its knots and its
        // bobbins, and 120 / 60 = 2. Lines that don't split into three parts, such as the heading,
        // are skipped.
        const std::vector<std::string> parts = Split(line.substr(text + 2), ':');
        if (parts.size() != 3) continue;
        knots += std::stoi(parts[1]);
        EXPECT_DOUBLE_EQ(std::stod(parts[2]), std::stoi(parts[1]) / 60.0) << line;
    }
    int stored = 0;
    for (const Json& fabric : Records(Shipped(), 2)) stored += static_cast<int>(Ints(fabric["knotIds"]).size());
    EXPECT_EQ(fabrics, 5);
    EXPECT_EQ(knots, stored);

    const ProgramRun analysis = Levels(fmt::format("analyze-colors {} --color Red", CampaignLevel));
    ASSERT_EQ(analysis.status, 0) << analysis.output;
    // The text stops at the dash, which leaves the score itself unchecked.
    EXPECT_NE(analysis.output.find("level 100: Closest color to Yellow: Orange - "), std::string::npos);
    EXPECT_NE(analysis.output.find("level 100: Replacements for Red:\n"), std::string::npos);

    // The popup of a new mechanic is closed first, as a designer would, rather than keep the board from the tools.
    const ProgramRun introduced = Levels(fmt::format("count-knots {}", IntroLevel));
    ASSERT_EQ(introduced.status, 0) << introduced.output;
    EXPECT_NE(introduced.output.find(fmt::format("level {}: Knot data:", IntroLevel)), std::string::npos);

    // An unknown colour and a missing level number must both show in the exit status, so that a
    // script can tell.
    EXPECT_NE(Levels(fmt::format("analyze-colors {} --color Mauve", CampaignLevel)).status, 0);
    EXPECT_NE(Levels("count-knots").status, 0);
}

}  // namespace
