// The figures of scripts/bench. They vary from run to run, so no scenario uses them.

#include <chrono>
#include <fstream>

#include <unistd.h>

#include "engine/core/Screen.h"
#include "engine/core/Strings.h"
#include "engine/core/Time.h"
#include "engine/host/Capture.h"
#include "engine/render/DrawList.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Scenes.h"
#include "game/daily/scene/DailySceneFlow.h"
#include "playtest/Command.h"
#include "playtest/MenuView.h"
#include "playtest/board/BoardView.h"
#include "playtest/board/DailyBoardView.h"

using namespace engine;

namespace playtest {
namespace {

using Clock = std::chrono::steady_clock;

/// What is done now and then, besides timing each step.
enum class Sample { Nothing, Frame, Meshes };

std::vector<double> stepMilliseconds;
std::vector<double> frameMilliseconds;
FrameStats heaviest;
Sample sample = Sample::Nothing;
int stepsPerSample = 1;
Clock::time_point measuredSince;

double MillisecondsSince(Clock::time_point start) {
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

double Percentile(std::vector<double> values, double share) {
    if (values.empty()) Fail("nothing has been measured");
    std::sort(values.begin(), values.end());
    return values[static_cast<size_t>(share * static_cast<double>(values.size() - 1))];
}

/// One of the kernel's figures for this process, as "VmRSS:".
double Megabytes(std::string_view field) {
    std::ifstream status("/proc/self/status");
    double kilobytes = 0;
    for (std::string word; status >> word;) {
        if (word == field && status >> kilobytes) break;
    }
    return kilobytes / 1024;
}

/// Counts the loading of the libraries too. The kernel rounds the start down to 10 ms.
double MillisecondsSinceLaunch() {
    constexpr int StartFieldAfterName = 20;
    std::string line;
    std::getline(std::ifstream("/proc/self/stat"), line);
    const double ticks = std::stod(Split(line.substr(line.rfind(')')), ' ').at(StartFieldAfterName));
    timespec now;
    clock_gettime(CLOCK_BOOTTIME, &now);
    return (double(now.tv_sec) + double(now.tv_nsec) / 1e9 - ticks / double(sysconf(_SC_CLK_TCK))) * 1000;
}

void Report(std::string_view name, double value, std::string_view unit) {
    fmt::print("{} {:.6g} {}\n", name, std::round(value * 1000) / 1000, unit);
}

/// The 3D part of a frame, counted without drawing it.
FrameStats CountMeshes() {
    if (!Camera::Main()) return {};
    const DrawList list(Camera::Main()->CurrentView());
    FrameStats stats{.drawCalls = int(list.Batches().size())};
    for (const Batch& batch : list.Batches()) stats.triangles += batch.TriangleCount();
    return stats;
}

void Watch(Playtest& play) {
    const double step = play.LastStepSeconds() * 1000;
    stepMilliseconds.push_back(step);
    if (sample == Sample::Nothing || Time::StepCount() % stepsPerSample != 0) return;
    const FrameStats frame = sample == Sample::Frame ? MeasureFrame() : CountMeshes();
    // The window's frame: the step, then its picture until it is finished.
    if (sample == Sample::Frame) frameMilliseconds.push_back(step + frame.milliseconds);
    heaviest.drawCalls = std::max(heaviest.drawCalls, frame.drawCalls);
    heaviest.triangles = std::max(heaviest.triangles, frame.triangles);
}

/// What the first drawing of a picture costs beyond drawing it again: the uploads, programs and letters that it is the
/// first to need.
double FirstDrawingMilliseconds() {
    const double first = MeasureFrame().milliseconds;
    return std::max(first - MeasureFrame().milliseconds, 0.0);
}

/// A scene that `report loads` loads, and what says that it can be played.
struct LoadedScene {
    std::string_view name;
    std::function<void(Playtest&)> untilPlayable;
};

/// Loads the scene and runs until its level can be played, which covers building the level too, with what the first
/// pictures of the scene and of its board cost to draw. Only the steps count on the way: not this tool's looking, after
/// each, for whether the board takes taps or a popup holds it up, which searches the whole scene.
double LoadMilliseconds(Playtest& play, const LoadedScene& scene) {
    double milliseconds = 0;
    const Clock::time_point start = Clock::now();
    Scenes::Load(scene.name);
    play.Step();
    milliseconds += MillisecondsSince(start);
    milliseconds += FirstDrawingMilliseconds();
    const double stepped = play.SteppedSeconds();
    scene.untilPlayable(play);
    milliseconds += (play.SteppedSeconds() - stepped) * 1000;
    milliseconds += FirstDrawingMilliseconds();
    // What this tool has overheard does not count as growth.
    play.log.clear();
    play.RunScript({}, "forget");
    return milliseconds;
}

const Command measure("measure", [](Playtest& play, Args& args) {
    static bool watching = false;
    if (!std::exchange(watching, true)) play.OnEachStep([&play] { Watch(play); });
    sample = Sample(args.Choice({"steps", "frames", "meshes"}));
    if (sample != Sample::Nothing) stepsPerSample = std::max(args.Int(), 1);
    stepMilliseconds.clear();
    frameMilliseconds.clear();
    measuredSince = Clock::now();
});

const Command reportSteps("report steps", [](Playtest&, Args&) {
    Report("logic_step_p99_ms", Percentile(stepMilliseconds, 0.99), "ms");
    // Everything this tool did meanwhile counts too: a headless run takes that long.
    const double seconds = MillisecondsSince(measuredSince) / 1000;
    Report("headless_speed", static_cast<double>(stepMilliseconds.size()) * Time::StepSeconds / seconds, "x");
});

const Command reportFrames("report frames", [](Playtest&, Args&) {
    Report("frame_ms", Percentile(frameMilliseconds, 0.5), "ms");
    Report("frame_p95_ms", Percentile(frameMilliseconds, 0.95), "ms");
});

const Command reportDailyFrames("report daily-frames", [](Playtest&, Args&) {
    Report("daily_frame_ms", Percentile(frameMilliseconds, 0.5), "ms");
});

// A frame of its own for every step while the list moves: its slowest twentieth says whether scrolling stays smooth.
const Command reportListScroll("report list-scroll", [](Playtest&, Args&) {
    Report("list_scroll_frame_ms", Percentile(frameMilliseconds, 0.95), "ms");
});

// The race's path while it replays a step, a frame for every step: its slowest twentieth says whether the jumps and
// falls keep to 60 frames a second.
const Command reportRacePath("report race-path", [](Playtest&, Args&) {
    Report("race_path_frame_ms", Percentile(frameMilliseconds, 0.95), "ms");
});

// The same for the weekly races' run views while they move to what happened since they were last seen: the rope race's
// runners climbing down their lanes and the token race's rows changing places.
const Command reportRaceRun("report race-run", [](Playtest&, Args&) {
    Report("race_run_frame_ms", Percentile(frameMilliseconds, 0.95), "ms");
});

// The same for the season pass's ladder of thirty tiers, flung and dragged.
const Command reportPassScroll("report pass-scroll", [](Playtest&, Args&) {
    Report("pass_scroll_frame_ms", Percentile(frameMilliseconds, 0.95), "ms");
});

// The same for the League tab's board of a thousand rows, flung and jumped through by its scroll buttons.
const Command reportLeagueBoardScroll("report league-board-scroll", [](Playtest&, Args&) {
    Report("league_board_scroll_frame_ms", Percentile(frameMilliseconds, 0.95), "ms");
});

const Command reportHeaviest("report heaviest", [](Playtest&, Args&) {
    Report("draw_calls", heaviest.drawCalls, "calls");
    Report("triangles", heaviest.triangles, "triangles");
});

const Command reportPeak("report peak", [](Playtest&, Args&) { Report("peak_rss_mb", Megabytes("VmHWM:"), "MB"); });

const Command reportFirstFrame("report first-frame", [](Playtest& play, Args&) {
    play.Until("something to be drawn", [] { return MeasureFrame().drawCalls > 0; });
    Report("first_frame_ms", MillisecondsSinceLaunch(), "ms");
});

// Floors: what this machine's renderer takes for the least of each kind of work, measured the same way as the game's
// figures, so that scripts/bench can give each of those as a ratio that holds on any machine.

constexpr int FloorTriangles = 80'000;
constexpr int FloorLoads = 1000;
constexpr int FloorFrames = 120;

/// Plain triangles that fill the picture once, edge to edge: the triangles' budget of a frame.
void BuildTriangles(Node& root) {
    Node& camera = root.AddChild("Camera");
    const Camera& lens = camera.Add<Camera>();
    const float height = lens.orthographicSize * 2;
    const float width = height * Screen::Aspect();
    constexpr int Columns = 160;
    constexpr int Rows = FloorTriangles / 2 / Columns;
    MeshBuilder sheet;
    for (int row = 0; row <= Rows; ++row) {
        for (int column = 0; column <= Columns; ++column) {
            const Vec3 position{width * (float(column) / Columns - 0.5f), height * (float(row) / Rows - 0.5f), 0};
            sheet.AddVertex({.position = position, .normal = {0, 0, -1}});
        }
    }
    sheet.AddSheet(Rows + 1, Columns + 1);
    AddMesh(root, "Triangles", sheet.Build(), Material::Unlit(Color::Hex(0x6fb3a8)), {0, 0, 10});
}

/// Starts an app of one scene in place of the game.
void StartFloor(Playtest& play, std::function<void(Node&)> build) {
    if (play.IsRunning()) play.Kill();
    play.StartWith([build = std::move(build)] {
        Scenes::Register("Floor", build);
        Scenes::Load(0);
    });
}

/// From the start of the process to an empty window's first picture. Give it first, in a process of its own.
const Command floorFirstFrame("floor first-frame", [](Playtest& play, Args&) {
    StartFloor(play, [](Node&) {});
    MeasureFrame();
    Report("floor_first_frame_ms", MillisecondsSinceLaunch(), "ms");
});

/// An empty scene loaded as `report loads` loads the game's: its step, which is mostly the allocator giving back what
/// a load has freed, and what its first picture costs beyond drawing it again. That is nothing for an empty picture,
/// yet two frames differ by up to a millisecond, ten such steps, whenever the renderer's threads are slow to wake: so
/// the parts are measured apart, the steps by their median and the picture as the difference of the medians of the
/// first and the second frames, which that noise leaves at nought.
const Command floorLoad("floor load", [](Playtest& play, Args&) {
    StartFloor(play, [](Node&) {});
    std::vector<double> steps(FloorLoads), firstFrames, secondFrames;
    for (double& milliseconds : steps) {
        const Clock::time_point start = Clock::now();
        Scenes::Load(0);
        play.Step();
        milliseconds = MillisecondsSince(start);
        firstFrames.push_back(MeasureFrame().milliseconds);
        secondFrames.push_back(MeasureFrame().milliseconds);
    }
    const double firstDrawing = Percentile(firstFrames, 0.5) - Percentile(secondFrames, 0.5);
    Report("floor_scene_load_ms", Percentile(steps, 0.5) + std::max(firstDrawing, 0.0), "ms");
});

/// A step and a frame of 80,000 plain triangles, as `measure frames 1` times the game's.
const Command floorFrame("floor frame", [](Playtest& play, Args&) {
    StartFloor(play, BuildTriangles);
    play.Step();
    // The frame draws a triangle of its own besides the sheet.
    if (const FrameStats frame = MeasureFrame(); frame.triangles < FloorTriangles || frame.drawCalls > 2) {
        Fail("the floor drew {} triangles in {} calls", frame.triangles, frame.drawCalls);
    }
    std::vector<double> frames(FloorFrames);
    for (double& milliseconds : frames) {
        play.Step();
        milliseconds = play.LastStepSeconds() * 1000 + MeasureFrame().milliseconds;
    }
    Report("floor_frame_ms", Percentile(frames, 0.5), "ms");
});

/// The game's scene on its level and the daily scene on its day take turns, as a player goes from one to the other:
/// give both first, the daily one last, as `daily open` does.
const Command reportLoads("report loads", [](Playtest& play, Args&) {
    constexpr int WarmUpLoads = 20;
    constexpr int Loads = 200;
    if (Scenes::ActiveName() != vintral::DailyPuzzleSystem::DailySceneName)
        Fail("open a day of the daily puzzle first");
    const std::array scenes{
        LoadedScene{vintral::DailyPuzzleSystem::GameSceneName, [](Playtest& play) { UntilBoard(play); }},
        LoadedScene{vintral::DailyPuzzleSystem::DailySceneName,
                    [](Playtest& play) { play.Until("the daily board", DailyBoardTakesTaps); }},
    };
    std::array<std::vector<double>, scenes.size()> loads;
    for (int load = 0; load < WarmUpLoads; ++load) LoadMilliseconds(play, scenes[load % scenes.size()]);
    const double before = Megabytes("VmRSS:");
    for (int load = 0; load < Loads; ++load) {
        loads[load % scenes.size()].push_back(LoadMilliseconds(play, scenes[load % scenes.size()]));
    }
    Report("scene_load_ms", Percentile(loads[0], 0.5), "ms");
    Report("daily_scene_load_ms", Percentile(loads[1], 0.5), "ms");
    Report("growth_mb", Megabytes("VmRSS:") - before, "MB");
});

}  // namespace
}  // namespace playtest
