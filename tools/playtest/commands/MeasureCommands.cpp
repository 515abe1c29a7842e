// The figures of scripts/bench. They vary from run to run, so no scenario uses them.

#include <chrono>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>

#include <glm/ext/matrix_clip_space.hpp>
#include <glm/ext/matrix_transform.hpp>
#include <unistd.h>

#include "engine/core/Screen.h"
#include "engine/core/Strings.h"
#include "engine/core/Time.h"
#include "engine/host/Capture.h"
#include "engine/render/DrawList.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Scenes.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/daily/scene/DailySceneFlow.h"
#include "playtest/Command.h"
#include "playtest/MenuView.h"
#include "playtest/board/BoardView.h"
#include "playtest/board/DailyBoardView.h"

using namespace engine;

namespace playtest {
namespace {

using Clock = std::chrono::steady_clock;

/// What is done now and then, besides timing each step. A picture is a frame drawn as the game's, with no floor beside
/// it, where only what drawing holds and counts matters.
enum class Sample { Nothing, Frame, Meshes, Picture };

std::vector<double> stepMilliseconds;
std::vector<double> frameMilliseconds;
/// A frame of the floor's after each of those, drawn by the floor's process while this one waits: the pairs meet the
/// same load at the same moment.
std::vector<double> floorMilliseconds;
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

// Floors: what this machine's renderer takes for the least of each kind of work, measured the same way as the game's
// figures and beside them, so that scripts/bench can give each of those as a ratio that holds on any machine.

constexpr int FloorTriangles = 80'000;
constexpr float FloorHeight = 10;
constexpr Color FloorBackground = Color::Hex(0x1d1033);

/// Plain triangles that fill a picture of that shape once, edge to edge, seen from 10 units away: the triangles' budget
/// of a frame.
MeshRef BuildTriangles(float aspect) {
    const float width = FloorHeight * aspect;
    constexpr int Columns = 160;
    constexpr int Rows = FloorTriangles / 2 / Columns;
    MeshBuilder sheet;
    for (int row = 0; row <= Rows; ++row) {
        for (int column = 0; column <= Columns; ++column) {
            const Vec3 position{width * (float(column) / Columns - 0.5f), FloorHeight * (float(row) / Rows - 0.5f), 0};
            sheet.AddVertex({.position = position, .normal = {0, 0, -1}});
        }
    }
    sheet.AddSheet(Rows + 1, Columns + 1);
    return sheet.Build();
}

/// A frame of those triangles alone, drawn and shown in the window in place of the scene's: what an orthographic camera
/// looking along +z at them, with nothing else in its scene, draws.
double FloorFrameMilliseconds() {
    static float aspect = 0;
    static MeshRef sheet;
    const Vec2 window = Screen::WindowSize();
    if (const float shape = window.x / window.y; shape != aspect || !sheet) {
        aspect = shape;
        sheet = BuildTriangles(aspect);
    }
    View view{.size = Screen::WindowSize()};
    const float halfWidth = FloorHeight * aspect / 2;
    view.viewProjection = glm::orthoLH_NO(-halfWidth, halfWidth, -FloorHeight / 2, FloorHeight / 2, 0.3f, 100.0f);
    DrawList list(view, DrawList::Empty{});
    const std::array materials{Material::Unlit(Color::Hex(0x6fb3a8))};
    list.AddMesh(sheet, materials, glm::translate(Mat4(1), Vec3{0, 0, 10}));
    const FrameStats frame = MeasureWorldFrame(list, FloorBackground);
    // The smoothing of the edges draws a triangle of its own besides the sheet.
    if (frame.triangles < FloorTriangles || frame.drawCalls > 2) {
        Fail("the floor drew {} triangles in {} calls", frame.triangles, frame.drawCalls);
    }
    return frame.milliseconds;
}

/// Where a floor's process and the game's take turns: the game asks through one and the floor answers through the
/// other, each a named pipe.
constexpr std::string_view AskPipe = "ask", AnswerPipe = "answer";

/// The game's end of the pipes to the process of `floor frames beside`, once `frames beside` has opened them.
struct FrameFloor {
    std::ofstream asks;
    std::ifstream answers;
};
std::optional<FrameFloor> frameFloor;

/// The floor's frame after one of the game's, drawn by the floor's process while this one waits for it.
double AskFloorFrame() {
    if (!frameFloor) Fail("give `frames beside FOLDER` first, beside the process of `floor frames beside FOLDER`");
    double milliseconds = 0;
    std::string answer;
    if (!(frameFloor->asks << std::endl) || !std::getline(frameFloor->answers, answer) ||
        !(std::istringstream(answer) >> milliseconds)) {
        Fail("the floor's process did not take its turn");
    }
    return milliseconds;
}

void Watch(Playtest& play) {
    const double step = play.LastStepSeconds() * 1000;
    stepMilliseconds.push_back(step);
    if (sample == Sample::Nothing || Time::StepCount() % stepsPerSample != 0) return;
    const FrameStats frame = sample == Sample::Meshes ? CountMeshes() : MeasureFrame();
    // The window's frame: the step, then its picture until it is finished.
    if (sample == Sample::Frame) {
        frameMilliseconds.push_back(step + frame.milliseconds);
        floorMilliseconds.push_back(AskFloorFrame());
    }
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

/// A figure of the frames since `measure`, as that share of them, and its ratio to the floor: the same share of the
/// ratios of each frame to the floor's frame that followed it. Both of a pair meet the load of the same moment, which a
/// ratio of the shares would not compare: the slowest frames are those that met the busiest moments.
void ReportFrames(std::string_view name, double share) {
    if (frameMilliseconds.size() != floorMilliseconds.size()) Fail("a frame has no floor beside it");
    std::vector<double> ratios;
    for (size_t i = 0; i < frameMilliseconds.size(); ++i) ratios.push_back(frameMilliseconds[i] / floorMilliseconds[i]);
    Report(name, Percentile(frameMilliseconds, share), "ms");
    std::string ratio(name.substr(0, name.rfind("_ms")));
    Report(ratio + "_ratio", Percentile(ratios, share), "x");
}

/// The median of the floor's frames beside that figure's.
void ReportFloorFrames(std::string_view name) {
    Report(fmt::format("floor_{}", name), Percentile(floorMilliseconds, 0.5), "ms");
}

const Command measure("measure", [](Playtest& play, Args& args) {
    static bool watching = false;
    if (!std::exchange(watching, true)) play.OnEachStep([&play] { Watch(play); });
    sample = Sample(args.Choice({"steps", "frames", "meshes", "pictures"}));
    if (sample != Sample::Nothing) stepsPerSample = std::max(args.Int(), 1);
    stepMilliseconds.clear();
    frameMilliseconds.clear();
    floorMilliseconds.clear();
    measuredSince = Clock::now();
});

const Command reportSteps("report steps", [](Playtest&, Args&) {
    Report("logic_step_p99_ms", Percentile(stepMilliseconds, 0.99), "ms");
    // Everything this tool did meanwhile counts too: a headless run takes that long.
    const double seconds = MillisecondsSince(measuredSince) / 1000;
    Report("headless_speed", static_cast<double>(stepMilliseconds.size()) * Time::StepSeconds / seconds, "x");
});

const Command reportFrames("report frames", [](Playtest&, Args&) {
    ReportFrames("frame_ms", 0.5);
    ReportFrames("frame_p95_ms", 0.95);
    ReportFloorFrames("frame_ms");
});

const Command reportDailyFrames("report daily-frames", [](Playtest&, Args&) {
    ReportFrames("daily_frame_ms", 0.5);
    ReportFloorFrames("daily_frame_ms");
});

// A frame of its own for every step while the list moves: its slowest twentieth says whether scrolling stays smooth.
const Command reportListScroll("report list-scroll", [](Playtest&, Args&) {
    ReportFrames("list_scroll_frame_ms", 0.95);
    ReportFloorFrames("list_scroll_frame_ms");
});

// The race's path while it replays a step, a frame for every step: its slowest twentieth says whether the jumps and
// falls keep to 60 frames a second.
const Command reportRacePath("report race-path", [](Playtest&, Args&) {
    ReportFrames("race_path_frame_ms", 0.95);
    ReportFloorFrames("race_path_frame_ms");
});

// The same for the weekly races' run views while they move to what happened since they were last seen: the rope race's
// runners climbing down their lanes and the token race's rows changing places.
const Command reportRaceRun("report race-run", [](Playtest&, Args&) {
    ReportFrames("race_run_frame_ms", 0.95);
    ReportFloorFrames("race_run_frame_ms");
});

// The same for the season pass's ladder of thirty tiers, flung and dragged.
const Command reportPassScroll("report pass-scroll", [](Playtest&, Args&) {
    ReportFrames("pass_scroll_frame_ms", 0.95);
    ReportFloorFrames("pass_scroll_frame_ms");
});

// The same for the League tab's board of a thousand rows, flung and jumped through by its scroll buttons.
const Command reportLeagueBoardScroll("report league-board-scroll", [](Playtest&, Args&) {
    ReportFrames("league_board_scroll_frame_ms", 0.95);
    ReportFloorFrames("league_board_scroll_frame_ms");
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

// The floor of a scene load: a fixed scene of the engine's own plain parts, built whole at each load and destroyed at
// the next, as the game's scenes are: a world of meshes made for that load, which its first picture sends to the
// renderer and the next load gives back, beside a canvas of pictures and numbers that come in over the first steps, as
// a board does. Its load has the same parts as the game's, in much the same shares: building the scene and destroying
// the one before, steps that move much of it, and what the first picture costs beyond drawing it again.

/// The loads that neither process counts before their turns begin: the first of each scene compiles its programs and
/// sends its pictures and letters to the renderer for the first time.
constexpr int WarmUpLoads = 20;

constexpr int FloorMeshes = 24;
/// The world is drawn into a texture of its own, made for the camera of that load, so that the floor's frames stay
/// quick and the loads' turns short.
constexpr Vec2i FloorWorldPicture{256, 256};
constexpr int FloorRenderersPerMesh = 4;
constexpr Vec2i FloorCells{24, 48};
constexpr int FloorCellsPerNumber = 2;
/// Each cell grows from half its size over these steps, which every load of the floor runs.
constexpr int FloorComingInSteps = 30;
constexpr std::array FloorPictures{"coin", "check", "clock", "close", "chest1", "card_back", "arrow", "lock"};

void BuildLoadFloor(Node& root) {
    Camera& camera = root.AddChild("camera", {0, 6, -12}).SetLocalEuler({25, 0, 0}).Add<Camera>();
    camera.orthographic = false;
    camera.targetSize = FloorWorldPicture;
    Node& world = root.AddChild("world");
    for (int index = 0; index < FloorMeshes; ++index) {
        const MeshRef mesh =
            (index % 2 ? shapes::Sphere(0.4f, 6 + index % 4) : shapes::Cylinder(0.3f, 0.8f, 6 + index % 4))
                .Paint(colors::White.Darker(float(index) / FloorMeshes / 2))
                .Build();
        for (int copy = 0; copy < FloorRenderersPerMesh; ++copy) {
            const Vec3 place{float(index % 6) * 1.6f - 4, 0, float(index / 6 * FloorRenderersPerMesh + copy) * 0.5f};
            AddMesh(world, "mesh", mesh, Material::Matte(Color::Hex(0x6fb3a8)), place);
        }
    }
    Node& canvas = root.AddChild("canvas");
    canvas.Add<ui::Canvas>();
    const Vec2 cell = ui::CanvasSize() / Vec2(FloorCells);
    for (int index = 0; index < FloorCells.x * FloorCells.y; ++index) {
        Node& node = canvas.AddChild("cell");
        const Vec2 place = (Vec2(index % FloorCells.x, index / FloorCells.x) + 0.5f) * cell - ui::CanvasSize() / 2.0f;
        ui::RectOf(node).SetSize(cell * 0.8f).SetAnchored(place);
        node.Add<ui::Image>(Sprite::Named(FloorPictures[index % FloorPictures.size()]));
        if (index % FloorCellsPerNumber == 0) {
            Node& number = node.AddChild("number");
            ui::RectOf(number).SetSize(cell).SetAnchored({});
            number.Add<ui::Text>(std::to_string(index), 36);
        }
        node.SetLocalScale(0.5f);
        tween::Scale(node, 1.0f, FloorComingInSteps * Time::StepSeconds);
    }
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

/// Frames of the floor's triangles, one at each turn that the game's process gives it from `frames beside FOLDER`, each
/// answered with its time, until that ends. The floor draws in a process and a window of its own, so that its frame is
/// the same work after any scene: drawn in the game's process, it took the software renderer's memory for its
/// triangles from the heap that the game's scene had left, and where that had no room, fresh pages from the system at
/// every frame.
const Command floorFrames("floor frames beside", [](Playtest& play, Args& args) {
    const std::filesystem::path folder = args.Word();
    StartFloor(play, [](Node&) {});
    std::ifstream asks(folder / AskPipe);
    std::ofstream answers(folder / AnswerPipe);
    for (std::string ask; std::getline(asks, ask);) answers << fmt::format("{}", FloorFrameMilliseconds()) << std::endl;
});

/// Gives each frame that `measure frames` counts a frame of the floor's after it, drawn by the process of
/// `floor frames beside` that folder while this one waits.
const Command framesBeside("frames beside", [](Playtest&, Args& args) {
    const std::filesystem::path folder = args.Word();
    frameFloor.emplace();
    frameFloor->asks.open(folder / AskPipe);
    frameFloor->answers.open(folder / AnswerPipe);
    if (!frameFloor->asks || !frameFloor->answers) Fail("cannot open the floor's pipes in {}", folder.string());
});

/// The floor's scene (BuildLoadFloor) loaded as `report loads` loads the game's, once at each turn that the game's
/// process gives it from `report loads beside FOLDER`, until that ends, and measured the same way; the answer is that
/// load's time. The two take turns, so that both meet the same load at the same moments and neither runs beside the
/// other, and each load of either comes after the other process has run, as the game's own come after the other scene.
/// Its first loads, while the game's own first loads run, count no more than those.
const Command floorLoad("floor load beside", [](Playtest& play, Args& args) {
    const std::filesystem::path folder = args.Word();
    StartFloor(play, BuildLoadFloor);
    const LoadedScene floor{"Floor", [](Playtest& play) { play.Step(FloorComingInSteps); }};
    for (int load = 0; load < WarmUpLoads; ++load) LoadMilliseconds(play, floor);
    std::ifstream asks(folder / AskPipe);
    std::ofstream answers(folder / AnswerPipe);
    for (std::string ask; std::getline(asks, ask);) {
        answers << fmt::format("{}", LoadMilliseconds(play, floor)) << std::endl;
    }
});

/// The game's scene on its level and the daily scene on its day take turns, as a player goes from one to the other:
/// give both first, the daily one last, as `daily open` does. After each load that counts, the process of
/// `floor load beside` that folder takes its turn, and each scene's ratio is the median of the ratios of its loads to
/// the floor's load that followed each, which met the same moments. Those ratios spread by a sixth to a third from one
/// load to the next, a load and the floor's after it hardly varying together, so it takes 300 loads of each scene for
/// their median to hold within a tenth from run to run.
const Command reportLoads("report loads beside", [](Playtest& play, Args& args) {
    const std::filesystem::path folder = args.Word();
    constexpr int Loads = 600;
    if (Scenes::ActiveName() != vintral::DailyPuzzleSystem::DailySceneName)
        Fail("open a day of the daily puzzle first");
    const std::array scenes{
        LoadedScene{vintral::DailyPuzzleSystem::GameSceneName, [](Playtest& play) { UntilBoard(play); }},
        LoadedScene{vintral::DailyPuzzleSystem::DailySceneName,
                    [](Playtest& play) { play.Until("the daily board", DailyBoardTakesTaps); }},
    };
    std::array<std::vector<double>, scenes.size()> loads, ratios;
    std::vector<double> floors;
    for (int load = 0; load < WarmUpLoads; ++load) LoadMilliseconds(play, scenes[load % scenes.size()]);
    std::ofstream asks(folder / AskPipe);
    std::ifstream answers(folder / AnswerPipe);
    const double before = Megabytes("VmRSS:");
    for (int load = 0; load < Loads; ++load) {
        const size_t scene = load % scenes.size();
        loads[scene].push_back(LoadMilliseconds(play, scenes[scene]));
        std::string answer;
        double floor = 0;
        if (!(asks << std::endl) || !std::getline(answers, answer) || !(std::istringstream(answer) >> floor) ||
            !(floor > 0)) {
            Fail("the floor's process did not take its turn");
        }
        floors.push_back(floor);
        ratios[scene].push_back(loads[scene].back() / floor);
    }
    Report("scene_load_ms", Percentile(loads[0], 0.5), "ms");
    Report("daily_scene_load_ms", Percentile(loads[1], 0.5), "ms");
    Report("floor_scene_load_ms", Percentile(floors, 0.5), "ms");
    Report("scene_load_ratio", Percentile(ratios[0], 0.5), "x");
    Report("daily_scene_load_ratio", Percentile(ratios[1], 0.5), "x");
    Report("growth_mb", Megabytes("VmRSS:") - before, "MB");
});

}  // namespace
}  // namespace playtest
