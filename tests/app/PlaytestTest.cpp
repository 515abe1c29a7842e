// The scenarios prove something only if the tool that plays them can fail.

#include <algorithm>
#include <filesystem>

#include <fmt/format.h>
#include <gtest/gtest.h>

#include "engine/core/Paths.h"
#include "engine/host/Folders.h"
#include "support/Program.h"

namespace {

// The script reaches the tool on standard input, named by the dash, which is why its failures are
// placed as "-:6:" and not under a file name. The quoted END keeps the shell from expanding
// anything inside, so quotes and dollar signs arrive as written. A script line that is exactly END
// would cut the script short there.
ProgramRun Play(std::string_view script) {
    return RunInShell(fmt::format("{} - <<'END'\n{}\nEND", ProgramPath("vintral-playtest"), script));
}

}  // namespace

TEST(PlaytestTest, ALineThatDoesNotHoldEndsTheScriptWithItsPlaceAndWhatWasThere) {
    // Five lines that have to hold, so the line added by each case is the sixth. The settings tap
    // brings up the pause popup, which is what the covered taps below run into.
    constexpr auto Paused = "at-level 3\nstart\nuntil board\ntap button settings\nwait 1\n";
    // Each line is paired with a piece of the message it must fail with. At level 3 the
    // LevelNumber preference is 2 while the level_started event says 3, so the two cases ask for
    // different wrong numbers. "until board" held as the third line and runs out of time as the
    // sixth, because the popup is up by then.
    const std::pair<const char*, const char*> cases[] = {
        {"fly away", "unknown command"},
        {"wait 1 2", "more than the command takes"},
        {"tap button nowhere", "no active button has that name"},
        {"tap button corner/retry", "is covered by"},
        {"tap text \"Level 3\"", "is covered by"},
        {"tap cell 0", "cell 0 is covered by PopupsLayer/PausePopUp/"},
        {"tap slot 0", "slot 0 is covered by PopupsLayer/PausePopUp/"},
        {"expect text \"Pause\"", "\"Paused\""},
        {"expect no-text \"Paused\"", "it is visible"},
        {"expect pref LevelNumber 3", "it is 2"},
        {"expect no-pref LevelNumber", "it is 2"},
        {"expect event level_started level=4", "\"level\":3"},
        {"expect no-event level_started", "there was"},
        {"expect transaction Coin 1 1 none", "the transactions were"},
        {"until board", "waited 60 s"},
        {"expect apart PausePopUp corner/retry", "PopupsLayer/PausePopUp overlaps HudLayer/corner/retry by"},
        {"expect apart corner/retry nowhere", "nowhere is not on the screen"},
    };
    // Every case plays the opening again in a run of its own, so no line sees what an earlier one
    // did.
    for (const auto& [line, found] : cases) {
        const ProgramRun run = Play(fmt::format("{}{}", Paused, line));
        EXPECT_EQ(run.status, 1) << line;
        // Checking the very start of the output also proves that the five opening lines printed
        // nothing.
        EXPECT_TRUE(run.output.starts_with(fmt::format("-:6: {}: ", line))) << run.output;
        EXPECT_NE(run.output.find(found), std::string::npos) << run.output;
    }
}

TEST(PlaytestTest, ABoardTapFailsUnderThePopupThatWouldTakeItAndHoldsOnceItHasClosed) {
    // The row is full after five bobbins, and the offer to play on comes up over the board.
    constexpr auto Blocked =
        "at-level 3\npref CoinCount int 900\n"
        "level 3 row 1 2 3 4 5 6 7; row 8 1 2 3 4 5 0; fabric 0 1x6 2x6 6x3; fabric 0 3x6 4x6 7x3; fabric 0 5x6 8x3\n"
        "start\nuntil board\nplay 0 1 2 3\ntap cell 4\nuntil button keepPlayingButton\n";
    const ProgramRun covered = Play(fmt::format("{}tap cell 5", Blocked));
    EXPECT_EQ(covered.status, 1);
    EXPECT_NE(covered.output.find("-:9: tap cell 5: cell 5 is covered by PopupsLayer/OutOfSpacePopUp/"),
              std::string::npos)
        << covered.output;

    // Four cells from "play", cell 4 and now cell 5 make the 6 moves; taking the offer adds none.
    const ProgramRun closed =
        Play(fmt::format("{}tap button keepPlayingButton\nuntil board\ntap cell 5\nexpect moves 6", Blocked));
    EXPECT_EQ(closed.status, 0) << closed.output;
}

TEST(PlaytestTest, ALandingThatHoldsTheMenuFailsTheScriptUnlessItsWarningIsAllowed) {
    // A forced update prompt has no way out, so its landing step runs out of time.
    const auto held = [](std::string_view allowance) {
        return Play(fmt::format(
            "landing hold-back\n"
            "config update_popup_config {{\"enabled\": true, \"force\": true, \"targetVersion\": \"99.0\"}}\n"
            "at-level 20\n{}start\nuntil button updateButton\nwait 1001",
            allowance));
    };
    const ProgramRun warned = held("");
    EXPECT_EQ(warned.status, 1);
    // The wait itself asks for nothing that could fail; the warning logged while it runs is what
    // ends the script, and it is reported at that line.
    EXPECT_TRUE(warned.output.starts_with("-:6: wait 1001: the game warned: [MainMenuLanding] ")) << warned.output;

    const ProgramRun allowed = held("allow log [MainMenuLanding]\n");
    EXPECT_EQ(allowed.status, 0) << allowed.output;
}

TEST(PlaytestTest, TheMarginsInOneNodesRowsFailWhereThereIsNothingToCompare) {
    // The season pass after its first claim, with the thin line under the reached tier.
    constexpr auto Claimed =
        "clock 2026-03-10T12:00:00Z\nsize 1600x900\nlanding hold-back\nat-level 40\n"
        "pref BattlePassInfoPanelForceShown int 1\nstart\nuntil menu\ntap button battlePassButton\n"
        "until button tier0/free/claimButton\ntap button tier0/free/claimButton\nwait 2\n";
    // A check with nothing to compare must fail and not pass for want of a difference. 800x450
    // keeps the 16:9 shape at half the scale, which leaves the line too thin to fill a row;
    // 400x1000 is upright and leaves no margins at the sides.
    const std::pair<const char*, const char*> cases[] = {
        {"size 800x450", "backgroundSeparator covers no whole row of the screen"},
        {"size 400x1000", "the window has no side margins 6 pixels wide"},
    };
    for (const auto& [size, found] : cases) {
        const ProgramRun run =
            Play(fmt::format("{}{}\nwait 0.5\nexpect margins filled 6 backgroundSeparator", Claimed, size));
        EXPECT_EQ(run.status, 1) << size;
        EXPECT_NE(run.output.find(found), std::string::npos) << run.output;
    }
    // The same check holds at the opening's 1600x900, so the failures above come from the window's
    // size and not from the node's name or the claim.
    const ProgramRun wide = Play(fmt::format("{}expect margins filled 6 backgroundSeparator", Claimed));
    EXPECT_EQ(wide.status, 0) << wide.output;
}

TEST(PlaytestTest, AWinGoesOnWhereTheWinStreaksNeedlesHaveSpoiledTheSolution) {
    // Three wins in a row: two needles carry bobbins off as level 62 opens, and its solution overfills the row.
    const auto play = [](std::string_view how) {
        // Both runs differ in this one command, and both must reach the continue button to pass.
        return Play(
            fmt::format("landing hold-back\nat-level 62\npref EventConsecutiveWinCount int 3\nstart\n{}\n"
                        "until button continueButton",
                        how));
    };
    const ProgramRun solved = play("solve");
    EXPECT_EQ(solved.status, 1);
    EXPECT_NE(solved.output.find("is covered by PopupsLayer/OutOfSpacePopUp/"), std::string::npos) << solved.output;
    const ProgramRun won = play("win");
    EXPECT_EQ(won.status, 0) << won.output;
}

TEST(PlaytestTest, TheSameScriptGivesTheSameOutput) {
    // The three prints put the state the monkey left into the output, so a run that went
    // differently shows up in the comparison.
    constexpr auto Script = "start\nmonkey 7 60\nprint prefs\nprint events\nprint stats";
    const ProgramRun first = Play(Script);
    // Two runs that failed alike would also compare equal, so the first has to pass.
    EXPECT_EQ(first.status, 0) << first.output;
    EXPECT_EQ(Play(Script).output, first.output);
}

TEST(PlaytestTest, AFolderOfScriptsEndsWithItsCountAfterEveryScriptsOwnLines) {
    const std::filesystem::path folder = engine::Folders::MakeTemporary();
    bool written = true;
    for (const char* name : {"a.play", "b.play"}) {
        written = written && engine::Paths::WriteFile(folder / name, "start\nprint prefs\n");
    }
    const ProgramRun run = RunInShell(fmt::format("{} --jobs 1 {}", ProgramPath("vintral-playtest"), folder.string()));
    // Removed before the assertion, which would leave the test early and the folder behind.
    std::filesystem::remove_all(folder);
    ASSERT_TRUE(written);
    EXPECT_EQ(run.status, 0) << run.output;
    // Each script prints one line of preferences, and both come before the count.
    const std::string before = run.output.substr(0, run.output.find("scenarios:"));
    // Without a "scenarios:" line the whole output is counted, and the check of the ending below
    // fails.
    EXPECT_EQ(std::ranges::count(before, '\n'), 2) << run.output;
    EXPECT_TRUE(run.output.ends_with("scenarios: 2 passed, 0 failed\n")) << run.output;
}

TEST(PlaytestTest, TheMonkeyFindsADeadBoardThoughItsButtonsWork) {
    const ProgramRun run = Play("at-level 3\nlevel 3 row #; row 0; fabric 0x3\nstart\nuntil board\nmonkey 1 600");
    EXPECT_EQ(run.status, 1);
    // Status 1 would fit a failure in any line of the script; the message ties it to the monkey.
    EXPECT_NE(run.output.find("no tap has changed the board for 30 s"), std::string::npos) << run.output;
}
