// Playing a level through from its recorded solution.

#include "engine/core/Parse.h"
#include "engine/core/Paths.h"
#include "engine/core/Strings.h"
#include "game/levels/format/LevelFile.h"
#include "game/levels/order/LevelManager.h"
#include "game/levels/outcome/CompletedManager.h"
#include "playtest/Command.h"
#include "playtest/MenuView.h"

using namespace engine;
using namespace vintral;

namespace playtest {
namespace {

/// The footage build's showcase levels keep theirs apart, by their number.
std::filesystem::path ShippedSolution() {
    const int id = LevelManager::Instance()->GetCurrentJsonId();
    const int showcase = id - LevelFile::FootageFirstId + 1;
    const std::string name = showcase >= 1 && showcase <= LevelFile::FootageCount
                                 ? fmt::format("footage/{}.txt", showcase)
                                 : fmt::format("{}.txt", id);
    return (Paths::Asset("..") / "tests/solutions" / name).lexically_normal();
}

const Command solve("solve", [](Playtest& play, Args& args) {
    LeaveIntroPopups(play);
    const std::filesystem::path file = args.AtEnd() ? ShippedSolution() : play.Resolve(args.Word());
    const std::optional<std::string> solution = Paths::ReadFile(file);
    if (!solution) Fail("cannot read {}", file.string());

    // A scene that has been loaded anew meanwhile, as in instant mode, has another manager.
    const Ref<CompletedManager> outcome = CompletedManager::Instance();
    std::string script;
    for (const std::string& line : Split(*solution, '\n')) script += (ParseInt(line) ? "play " : "") + line + "\n";
    play.RunScript(file, script);
    play.Until("the level to be won", [&] { return !outcome || outcome->GetIsCompleted(); });
});

}  // namespace
}  // namespace playtest
