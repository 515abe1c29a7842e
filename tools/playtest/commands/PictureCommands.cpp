// Screenshots, clips and the cost of a frame.

#include "engine/core/Lists.h"
#include "engine/core/Screen.h"
#include "engine/core/Time.h"
#include "engine/host/Capture.h"
#include "playtest/Command.h"

using namespace engine;

namespace playtest {
namespace {

constexpr int StepsPerClipFrame = 3;
constexpr int MeasuredFrames = 21;

std::optional<ClipRecorder> recorder;
int stepsRecorded = 0;
bool isWatching = false;
bool isPaused = false;

void BeginClip(Playtest& play, std::optional<Rect> crop) {
    recorder.emplace(crop);
    stepsRecorded = 0;
    isPaused = false;
    if (std::exchange(isWatching, true)) return;
    play.OnEachStep([] {
        if (recorder && !isPaused && stepsRecorded++ % StepsPerClipFrame == 0)
            recorder->AddFrame(StepsPerClipFrame * Time::StepSeconds);
    });
}

void EndClip(const std::filesystem::path& file) {
    if (!recorder || stepsRecorded == 0) Fail("nothing has been recorded");
    recorder->Save(file);
    recorder.reset();
}

Vec2 ReadPair(Args& args) {
    const double x = args.Number();
    return Vec2(x, args.Number());
}

const Command screenshot("screenshot", [](Playtest& play, Args& args) {
    play.App();
    SaveScreenshot(play.Resolve(args.Word()));
});

const Command record("record", [](Playtest& play, Args& args) {
    const std::filesystem::path file = play.Resolve(args.Word());
    BeginClip(play, {});
    play.Wait(args.Number());
    EndClip(file);
});

const Command recordBegin("record begin", [](Playtest& play, Args& args) {
    if (args.AtEnd()) return BeginClip(play, {});
    const Vec2 corner = ReadPair(args);
    BeginClip(play, Rect{corner, corner + ReadPair(args)});
});

const Command recordPause("record pause", [](Playtest&, Args&) { isPaused = true; });
const Command recordResume("record resume", [](Playtest&, Args&) { isPaused = false; });
const Command recordEnd("record end", [](Playtest& play, Args& args) { EndClip(play.Resolve(args.Word())); });

const Command printFrame("print frame", [](Playtest& play, Args&) {
    play.App();
    std::vector<FrameStats> frames(MeasuredFrames);
    std::generate(frames.begin(), frames.end(), MeasureFrame);
    SortBy(frames, [](const FrameStats& frame) { return frame.milliseconds; });
    const FrameStats& median = frames[MeasuredFrames / 2];
    fmt::print("{{\"drawCalls\":{},\"triangles\":{},\"milliseconds\":{:.1f}}}\n", median.drawCalls, median.triangles,
               median.milliseconds);
});

const Command expectFrame("expect frame", [](Playtest& play, Args& args) {
    play.App();
    const int calls = args.Int();
    const int triangles = args.Int();
    const FrameStats frame = MeasureFrame();
    if (frame.drawCalls <= calls && frame.triangles <= triangles) return;
    Fail("expected at most {} draw calls and {} triangles, found {} and {}", calls, triangles, frame.drawCalls,
         frame.triangles);
});

/// The rows (or columns) along one of the picture's edges where the window changes sharply from the picture to its
/// margin, as it does where a background stops at the edge and leaves a flat bar beside it.
int BrokenAcross(const Pixels& pixels, Vec2i inside, Vec2i outside, Vec2i along, int length) {
    constexpr float Sharp = 0.12f;
    int broken = 0;
    for (int step = 0; step < length; ++step) {
        const Vec2i in = inside + along * step, out = outside + along * step;
        const Color a = pixels.At(in.x, in.y), b = pixels.At(out.x, out.y);
        const float change = std::max({std::abs(a.r - b.r), std::abs(a.g - b.g), std::abs(a.b - b.b)});
        broken += change > Sharp;
    }
    return broken;
}

// `expect margins filled [PIXELS]`: the window's margins continue the picture. Each pixel that far outside the
// picture's edge (6 unless given) is compared with the one as far inside, and no more than a twentieth of its rows or
// columns (a prop, a seam) may change sharply there.
const Command expectMarginsFilled("expect margins filled", [](Playtest& play, Args& args) {
    play.App();
    const int apart = args.AtEnd() ? 6 : args.Int();
    const Pixels pixels = CaptureFrame();
    const Vec2i size = Screen::Size(), window = Screen::WindowSize();
    // In the captured picture's rows, from the top.
    const Vec2i low{Screen::Origin().x, window.y - Screen::Origin().y - size.y};
    const Vec2i high = low + size;
    if (window == size) Fail("the window has no margins");
    const struct {
        const char* edge;
        bool has;
        Vec2i inside, outside, along;
        int length;
    } edges[] = {
        {"left", low.x >= apart, {low.x + apart, low.y}, {low.x - apart, low.y}, {0, 1}, size.y},
        {"right", window.x - high.x >= apart, {high.x - apart, low.y}, {high.x + apart, low.y}, {0, 1}, size.y},
        {"top", low.y >= apart, {low.x, low.y + apart}, {low.x, low.y - apart}, {1, 0}, size.x},
        {"bottom", window.y - high.y >= apart, {low.x, high.y - apart}, {low.x, high.y + apart}, {1, 0}, size.x},
    };
    for (const auto& [edge, has, inside, outside, along, length] : edges) {
        if (!has) continue;
        const int broken = BrokenAcross(pixels, inside, outside, along, length);
        if (broken * 20 > length) Fail("the picture stops at its {} edge in {} of {} lines", edge, broken, length);
    }
});

}  // namespace
}  // namespace playtest
