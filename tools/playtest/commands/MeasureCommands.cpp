// The figures of scripts/bench. They vary from run to run, so no scenario uses them.

#include <chrono>
#include <fstream>
#include <numeric>

#include "engine/core/Time.h"
#include "engine/host/Capture.h"
#include "engine/scene/Scenes.h"
#include "playtest/Command.h"
#include "playtest/MenuView.h"
#include "playtest/board/BoardView.h"

using namespace engine;

namespace playtest {
namespace {

using Clock = std::chrono::steady_clock;

const Clock::time_point launched = Clock::now();
std::vector<double> stepMilliseconds;
std::vector<double> frameMilliseconds;
FrameStats heaviest;
/// 0 while no frames are drawn.
int stepsPerFrame = 0;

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

void Report(std::string_view name, double value, std::string_view unit) {
    fmt::print("{} {:.6g} {}\n", name, std::round(value * 1000) / 1000, unit);
}

void Watch(Playtest& play) {
    stepMilliseconds.push_back(play.LastStepSeconds() * 1000);
    if (stepsPerFrame == 0 || Time::StepCount() % stepsPerFrame != 0) return;
    const FrameStats frame = MeasureFrame();
    frameMilliseconds.push_back(frame.milliseconds);
    heaviest.drawCalls = std::max(heaviest.drawCalls, frame.drawCalls);
    heaviest.triangles = std::max(heaviest.triangles, frame.triangles);
}

/// Loads the scene again and runs until its level can be played, which covers building the level too.
double ReloadMilliseconds(Playtest& play) {
    const Clock::time_point start = Clock::now();
    Scenes::Load(Scenes::ActiveIndex());
    play.Step();
    UntilBoard(play);
    return MillisecondsSince(start);
}

const Command measure("measure", [](Playtest& play, Args& args) {
    static bool watching = false;
    if (!std::exchange(watching, true)) play.OnEachStep([&play] { Watch(play); });
    stepsPerFrame = args.Choice({"steps", "frames"}) == 0 ? 0 : args.Int();
    stepMilliseconds.clear();
    frameMilliseconds.clear();
});

const Command reportSteps("report steps", [](Playtest&, Args&) {
    Report("logic_step_p99_ms", Percentile(stepMilliseconds, 0.99), "ms");
    const double seconds = std::accumulate(stepMilliseconds.begin(), stepMilliseconds.end(), 0.0) / 1000;
    Report("headless_speed", static_cast<double>(stepMilliseconds.size()) * Time::StepSeconds / seconds, "x");
});

const Command reportFrames("report frames",
                           [](Playtest&, Args&) { Report("frame_ms", Percentile(frameMilliseconds, 0.5), "ms"); });

const Command reportHeaviest("report heaviest", [](Playtest&, Args&) {
    Report("draw_calls", heaviest.drawCalls, "calls");
    Report("triangles", heaviest.triangles, "triangles");
    Report("peak_rss_mb", Megabytes("VmHWM:"), "MB");
});

const Command reportFirstFrame("report first-frame", [](Playtest&, Args&) {
    MeasureFrame();
    Report("first_frame_ms", MillisecondsSince(launched), "ms");
});

const Command reportLoads("report loads", [](Playtest& play, Args&) {
    constexpr int WarmUpLoads = 20;
    std::vector<double> loads(200);
    for (int load = 0; load < WarmUpLoads; ++load) ReloadMilliseconds(play);
    const double before = Megabytes("VmRSS:");
    for (double& milliseconds : loads) {
        milliseconds = ReloadMilliseconds(play);
        play.log.clear();
    }
    Report("scene_load_ms", Percentile(loads, 0.5), "ms");
    Report("growth_mb", Megabytes("VmRSS:") - before, "MB");
});

}  // namespace
}  // namespace playtest
