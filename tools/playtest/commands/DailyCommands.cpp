// The daily puzzle: serving its levels.

#include "engine/core/Paths.h"
#include "engine/core/Strings.h"
#include "game/daily/levels/DailyPuzzleLevelDatabase.h"
#include "playtest/Command.h"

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

}  // namespace
}  // namespace playtest
