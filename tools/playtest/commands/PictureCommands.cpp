// Screenshots, clips and the cost of a frame.

#include "engine/core/Lists.h"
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

}  // namespace
}  // namespace playtest
