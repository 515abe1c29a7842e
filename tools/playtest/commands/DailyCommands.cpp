// Setting up the daily puzzle's days.

#include "engine/core/Paths.h"
#include "game/daily/levels/DailyPuzzleLevelDatabase.h"
#include "playtest/Command.h"

using namespace engine;
using namespace vintral::DailyPuzzleSystem;

namespace playtest {
namespace {

bool IsDayKey(const std::string& day) {
    return day.size() == 5 && day[2] == '-' && std::isdigit(day[0]) && std::isdigit(day[1]) && std::isdigit(day[3]) &&
           std::isdigit(day[4]);
}

const Command dailyLevel("daily-level", [](Playtest& play, Args& args) {
    const std::string day = args.Word();
    if (!IsDayKey(day)) Fail("expected a day as MM-DD, as 03-10");
    const auto path = play.Resolve(args.Word());
    const std::optional<std::string> text = Paths::ReadFile(path);
    if (!text) Fail("cannot read {}", path.string());
    DailyPuzzleLevelDatabase::Replacements()[day] = *text;
});

}  // namespace
}  // namespace playtest
