// Starting and stopping the app, passing time, and the bare finger.

#include "app/setup/SizeOption.h"
#include "engine/core/Input.h"
#include "engine/core/Paths.h"
#include "engine/core/Screen.h"
#include "engine/core/Task.h"
#include "engine/core/Time.h"
#include "engine/scene/RoutineRunner.h"
#include "engine/scene/Scenes.h"
#include "engine/tween/Tween.h"
#include "game/foundation/save/PlayerData.h"
#include "playtest/Command.h"

using namespace engine;

namespace playtest {
namespace {

/// Scripts give places as 0..1 from the top left.
Vec2 ReadPlace(Args& args) {
    // Two statements, because the order in which function arguments are evaluated is not fixed and
    // x comes first in the script.
    const double x = args.Number();
    const double y = args.Number();
    // Screen places count up from the bottom, hence the flip: on a 1000 x 2000 screen, "0.25 0.1"
    // becomes (250, 1800).
    return Vec2(x, 1 - y) * Vec2(Screen::Size());
}

// A plain, case-sensitive search for a part of a line, over everything the log holds so far, not
// just what the last command added.
bool WasLogged(const Playtest& play, const std::string& part) {
    return std::any_of(play.log.begin(), play.log.end(),
                       [&](const auto& line) { return line.text.find(part) != std::string::npos; });
}

const Command start("start", [](Playtest& play, Args&) { play.Start(); });
const Command quit("quit", [](Playtest& play, Args&) { play.Quit(); });
const Command kill("kill", [](Playtest& play, Args&) { play.Kill(); });
const Command killAfter("kill-after", [](Playtest& play, Args& args) { play.KillAfter(args.Number()); });
const Command pause("pause", [](Playtest& play, Args&) { play.Pause(); });
const Command resume("resume", [](Playtest& play, Args&) { play.Resume(); });

const Command size("size", [](Playtest& play, Args& args) {
    // The size is kept in the settings and applied to the screen at once, so the two agree.
    play.settings.screenSize = vintral::ParseSizeOption(args.Word());
    Screen::FitInto(play.settings.screenSize);
});

void Include(Playtest& play, const std::filesystem::path& file) {
    const auto text = Paths::ReadFile(file);
    if (!text) Fail("cannot read {}", file.string());
    play.RunScript(file, *text);
}

// Bounds the repetition, so that a file which never wins a level fails the script instead of
// running for ever.
constexpr int MostRounds = 40;

/// `include FILE until level N`: the file again and again, until level N is the one to play.
void IncludeUntilLevel(Playtest& play, const std::filesystem::path& file, Args& args) {
    // A choice of one word simply demands that word, so the line has to read `until level N`.
    args.Choice({"until"});
    args.Choice({"level"});
    const int level = args.Int();
    for (int round = 0; round < MostRounds; ++round) {
        // Tested before each round, so a player already at or past the level runs nothing. From
        // level 10 with a level won each round, `until level 12` runs the file twice.
        if (vintral::PlayerData::LevelNumber() >= level) return;
        Include(play, file);
    }
    Fail("level {} is not reached after {} rounds of {}", level, MostRounds, file.filename().string());
}

/// A folder is its .inc files in the order of their names, so that each feature keeps its lines in a file of its own.
const Command include("include", [](Playtest& play, Args& args) {
    const auto path = play.Resolve(args.Word());
    // Taken before the folder test, so the repeated form needs a file, not a folder.
    if (!args.AtEnd()) return IncludeUntilLevel(play, path, args);
    std::error_code error;
    // With an error code a missing path is merely not a folder, and Include then reports that it
    // cannot be read.
    if (!std::filesystem::is_directory(path, error)) return Include(play, path);
    std::vector<std::filesystem::path> files;
    for (const auto& entry : std::filesystem::directory_iterator(path, error)) {
        if (entry.path().extension() == ".inc") files.push_back(entry.path());
    }
    // A directory iterator gives its entries in no set order; sorting makes the run the same on
    // every machine.
    std::ranges::sort(files);
    for (const auto& file : files) Include(play, file);
});

const Command maybe("maybe", [](Playtest& play, Args& args) {
    // The rest of the line is a complete command with its own arguments, looked up and run inside
    // Try.
    play.Try([&, line = args.Rest()] { Command::Run(play, line); });
});

const Command wait("wait", [](Playtest& play, Args& args) { play.Wait(args.Number()); });
const Command skip("skip", [](Playtest&, Args& args) { Time::Skip(args.Number()); });

const Command untilScene("until scene", [](Playtest& play, Args& args) {
    // The index is read once, when the wait is set up, while the active scene is asked for again
    // on each check.
    play.Until("that scene", [index = args.Int()] { return Scenes::ActiveIndex() == index; });
});

const Command tapAt("tap at", [](Playtest& play, Args& args) { play.Tap(ReadPlace(args)); });

const Command drag("drag", [](Playtest& play, Args& args) {
    // Read ahead of the call for the same reason as x and y: otherwise the two ends of the drag
    // could be swapped.
    const Vec2 from = ReadPlace(args);
    play.Drag(from, ReadPlace(args));
});

const Command holdAt("hold at", [](Playtest& play, Args& args) {
    // Only a press is queued, so the finger stays down over the following commands until `release
    // at`. The step lets the game take the input in.
    Input::QueuePress(ReadPlace(args));
    play.Step();
});

const Command releaseAt("release at", [](Playtest& play, Args& args) {
    Input::QueueRelease(ReadPlace(args));
    play.Step();
});

const Command allowLog("allow log", [](Playtest& play, Args& args) { play.AllowLog(args.Word()); });

const Command expectLog("expect log", [](Playtest& play, Args& args) {
    if (!WasLogged(play, args.Word())) Fail("no line of the log holds that");
});

const Command expectNoLog("expect no-log", [](Playtest& play, Args& args) {
    if (WasLogged(play, args.Word())) Fail("a line of the log holds that");
});

const Command printTaps("print taps", [](Playtest& play, Args&) {
    // In the window's pixels from its top left, margins included.
    for (const Vec2& tap : std::exchange(play.taps, {})) {
        // Taps are relative to the game's area, so its origin is added before flipping. With an
        // origin of (10, 20) and a window 2000 high, a tap at (100, 300) prints as 110,1680.
        const Vec2i pixel = Screen::Origin() + Vec2i(RoundToInt(tap.x), RoundToInt(tap.y));
        fmt::print("{},{} ", pixel.x, Screen::WindowSize().y - pixel.y);
    }
    fmt::print("\n");
});

const Command printStats("print stats", [](Playtest&, Args&) {
    // Doubled braces are fmt's way to print single ones, and the newline is a separate literal
    // because a raw string would print the backslash. The result is one line of JSON.
    fmt::print(R"({{"nodes":{},"tweens":{},"routines":{},"tasks":{},"subscriptions":{}}})"
               "\n",
               Node::LiveCount(), tween::LiveCount(), RoutineRunner::RunningCount(), Tasks::RunningCount(),
               EventBase::LiveCount());
});

}  // namespace
}  // namespace playtest
