// The daily puzzle: serving its levels, opening a day, playing on its board, and the connection it checks.

#include "engine/core/Paths.h"
#include "engine/core/Strings.h"
#include "engine/host/System.h"
#include "game/daily/levels/DailyPuzzleLevelDatabase.h"
#include "game/daily/records/DailyPuzzleProgress.h"
#include "game/daily/scene/DailySceneFlow.h"
#include "game/foundation/save/Prefs.h"
#include "playtest/Command.h"
#include "playtest/board/DailyBoardView.h"

using namespace engine;
using namespace vintral;

namespace playtest {
namespace {

/// `daily level 03-10 FILE`: the file is the level of that day of every year.
const Command dailyLevel("daily level", [](Playtest& play, Args& args) {
    const std::vector<int> day = SplitInts(args.Word(), '-');
    if (day.size() != 2) Fail("give the day as MM-DD");
    const auto path = play.Resolve(args.Rest());
    const std::optional<std::string> text = Paths::ReadFile(path);
    if (!text) Fail("cannot read {}", path.string());
    DailyPuzzleSystem::DailyPuzzleLevelDatabase::Replacements()[day[0] * 100 + day[1]] = *text;
});

/// Starts a day as the calendar does: it stores the day and goes to the daily scene.
const Command dailyOpen("daily open", [](Playtest& play, Args& args) {
    play.App();
    const std::string day = args.Word();
    const std::optional<DateTime> date = DateTime::Parse(day);
    if (!date) Fail("\"{}\" is no date", day);
    Prefs::SetString(DailyPuzzleKeys::ActiveDate, DailyPuzzleProgress::DayKey(*date));
    Prefs::SetInt(DailyPuzzleKeys::ActiveLevel, date->Day());
    Scenes::Load(DailyPuzzleSystem::DailySceneName);
    play.Until("the daily board", DailyBoardTakesTaps);
});

const Command untilDaily("until daily",
                         [](Playtest& play, Args&) { play.Until("the daily board", DailyBoardTakesTaps); });
const Command dailyTap("daily tap", [](Playtest& play, Args& args) {
    while (!args.AtEnd()) TapDailyColumn(play, args.Int());
});
const Command dailySettle("daily settle", [](Playtest& play, Args&) { SettleDaily(play); });
/// Taps the columns in turn, settling after each.
const Command dailyPlay("daily play", [](Playtest& play, Args& args) {
    while (!args.AtEnd()) {
        TapDailyColumn(play, args.Int());
        SettleDaily(play);
    }
});
/// Plays the day to its end as the shipped days are proven to be won.
const Command dailyWin("daily win", [](Playtest& play, Args&) {
    for (DailyBoardView board = DailyBoardView::Read(); board.state == "playing"; board = DailyBoardView::Read()) {
        const int column = ChooseDailyColumn(board);
        if (column < 0) break;
        TapDailyColumn(play, column);
        SettleDaily(play);
    }
    const std::string state = DailyBoardView::Read().state;
    if (state != "won") Fail("the daily board is {}", state);
});
const Command printDaily("print daily", [](Playtest&, Args&) { fmt::print("{}\n", ToJson(DailyBoardView::Read())); });

const Command expectDaily("expect daily", [](Playtest&, Args& args) {
    const std::string expected = args.Word();
    const std::string found = DailyBoardView::Read().state;
    if (found != expected) Fail("the daily board is {}", found);
});
const Command untilDailyState("until daily-state", [](Playtest& play, Args& args) {
    const std::string expected = args.Word();
    play.Until(expected, [&] { return DailyBoardView::Read().state == expected; });
});

/// Whether the device has a network, for what checks it before going online.
const Command connection("connection", [](Playtest& play, Args& args) {
    const std::string word = args.Word();
    if (word != "on" && word != "off") Fail("say on or off");
    const bool reachable = word == "on";
    play.OnEachStart([reachable] { System::SetHeadlessReachable(reachable); });
});

}  // namespace
}  // namespace playtest
