// The scenarios prove something only if the tool that plays them can fail.

#include <fmt/format.h>
#include <gtest/gtest.h>

#include "support/Program.h"

namespace {

ProgramRun Play(std::string_view script) {
    return RunInShell(fmt::format("{} - <<'END'\n{}\nEND", ProgramPath("vintral-playtest"), script));
}

}  // namespace

TEST(PlaytestTest, ALineThatDoesNotHoldEndsTheScriptWithItsPlaceAndWhatWasThere) {
    constexpr auto Paused = "at-level 3\nstart\nuntil board\ntap button settings\nwait 1\n";
    const std::pair<const char*, const char*> cases[] = {
        {"fly away", "unknown command"},
        {"wait 1 2", "more than the command takes"},
        {"tap button nowhere", "no active button has that name"},
        {"tap button corner/retry", "is covered by"},
        {"tap text \"Level 3\"", "is covered by"},
        {"expect text \"Pause\"", "\"Paused\""},
        {"expect no-text \"Paused\"", "it is visible"},
        {"expect pref LevelNumber 3", "it is 2"},
        {"expect no-pref LevelNumber", "it is 2"},
        {"expect event level_started level=4", "\"level\":3"},
        {"expect no-event level_started", "there was"},
        {"expect transaction Coin 1 1 none", "the transactions were"},
        {"until board", "waited 60 s"},
    };
    for (const auto& [line, found] : cases) {
        const ProgramRun run = Play(fmt::format("{}{}", Paused, line));
        EXPECT_EQ(run.status, 1) << line;
        EXPECT_TRUE(run.output.starts_with(fmt::format("-:6: {}: ", line))) << run.output;
        EXPECT_NE(run.output.find(found), std::string::npos) << run.output;
    }
}

TEST(PlaytestTest, TheSameScriptGivesTheSameOutput) {
    constexpr auto Script = "start\nmonkey 7 60\nprint prefs\nprint events\nprint stats";
    const ProgramRun first = Play(Script);
    EXPECT_EQ(first.status, 0) << first.output;
    EXPECT_EQ(Play(Script).output, first.output);
}

TEST(PlaytestTest, TheMonkeyFindsADeadBoardThoughItsButtonsWork) {
    const ProgramRun run = Play("at-level 3\nlevel 3 row #; row 0; fabric 0x3\nstart\nuntil board\nmonkey 1 600");
    EXPECT_EQ(run.status, 1);
    EXPECT_NE(run.output.find("no tap has changed the board for 30 s"), std::string::npos) << run.output;
}
