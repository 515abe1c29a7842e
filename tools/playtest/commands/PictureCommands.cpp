// Screenshots, clips and the cost of a frame.

#include "engine/core/Lists.h"
#include "engine/core/Screen.h"
#include "engine/core/Time.h"
#include "engine/host/Capture.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "playtest/Command.h"
#include "playtest/Sight.h"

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

/// The captured picture's rows, from the top, that a shown node covers whole, within the screen's rows from top to
/// bottom: none that it shares with what lies above or below it.
std::pair<int, int> RowsOf(const std::string& name, int top, int bottom) {
    const Ref<Node> node = FindShown(name);
    if (!node) Fail("{} is not on the screen", name);
    const Rect bounds = ui::RectTransform::On(*node)->WorldBounds();
    const float high = ui::CanvasToScreen(bounds.max).y, low = ui::CanvasToScreen(bounds.min).y;
    const int first = std::clamp(bottom - static_cast<int>(std::floor(high)), top, bottom);
    return {first, std::clamp(bottom - static_cast<int>(std::ceil(low)), first, bottom)};
}

// `expect margins filled [PIXELS] [NAME]`: the window's margins continue the picture. Each pixel that far outside the
// picture's edge (6 unless given) is compared with the one as far inside, and no more than a twentieth of its rows or
// columns (a prop, a seam) may change sharply there. With a NAME, only the side edges are looked at, in the rows of
// that node, so that a thin line across the screen, fewer than a twentieth of its rows, must run on too.
const Command expectMarginsFilled("expect margins filled", [](Playtest& play, Args& args) {
    play.App();
    const int apart = args.AtEnd() ? 6 : args.Int();
    const Pixels pixels = CaptureFrame();
    const Vec2i size = Screen::Size(), window = Screen::WindowSize();
    // In the captured picture's rows, from the top.
    Vec2i low{Screen::Origin().x, window.y - Screen::Origin().y - size.y};
    Vec2i high = low + size;
    if (window == size) Fail("the window has no margins");
    const bool sidesAlone = !args.AtEnd();
    if (sidesAlone) {
        const std::string name = args.Word();
        std::tie(low.y, high.y) = RowsOf(name, low.y, high.y);
        // Else nothing would be compared, and the check would hold whatever the margins show.
        if (low.y == high.y) Fail("{} covers no whole row of the screen", name);
        if (low.x < apart && window.x - high.x < apart) Fail("the window has no side margins {} pixels wide", apart);
    }
    const int rows = high.y - low.y;
    const struct {
        const char* edge;
        bool has;
        Vec2i inside, outside, along;
        int length;
    } edges[] = {
        {"left", low.x >= apart, {low.x + apart, low.y}, {low.x - apart, low.y}, {0, 1}, rows},
        {"right", window.x - high.x >= apart, {high.x - apart, low.y}, {high.x + apart, low.y}, {0, 1}, rows},
        {"top", !sidesAlone && low.y >= apart, {low.x, low.y + apart}, {low.x, low.y - apart}, {1, 0}, size.x},
        {"bottom",
         !sidesAlone && window.y - high.y >= apart,
         {low.x, high.y - apart},
         {low.x, high.y + apart},
         {1, 0},
         size.x},
    };
    for (const auto& [edge, has, inside, outside, along, length] : edges) {
        if (!has) continue;
        const int broken = BrokenAcross(pixels, inside, outside, along, length);
        if (broken * 20 > length) Fail("the picture stops at its {} edge in {} of {} lines", edge, broken, length);
    }
});

/// How far apart two pixels of the picture are, at most over their channels, from 0 to 255.
int Apart(const Pixels& pixels, int x, int y, int otherX, int otherY) {
    const uint8_t* a = &pixels.rgba[(static_cast<size_t>(y) * pixels.size.x + x) * 4];
    const uint8_t* b = &pixels.rgba[(static_cast<size_t>(otherY) * pixels.size.x + otherX) * 4];
    return std::max({std::abs(a[0] - b[0]), std::abs(a[1] - b[1]), std::abs(a[2] - b[2])});
}

// `expect margins unrepeated [NAME]`: a wide window's side margins hold no copy of the middle half of the screen's
// columns, in its rows or those of NAME, as they do where a picture is repeated beside itself and its landmarks come
// again. The middle's sharp pixels (those that differ sharply from the next one along) are looked for in each margin
// as every mirror and every shift would lay the middle there whole, each as it is or a pixel off, and no way may find
// more than a sixth of them. The land or sky that runs on through the margins finds few: what the middle shows over
// it is what a copy would repeat.
const Command expectMarginsUnrepeated("expect margins unrepeated", [](Playtest& play, Args& args) {
    constexpr int Sharp = 31, Same = 40;
    play.App();
    const Pixels pixels = CaptureFrame();
    const Vec2i size = Screen::Size(), window = Screen::WindowSize();
    const int left = Screen::Origin().x, right = left + size.x;
    const int top = window.y - Screen::Origin().y - size.y;
    const int from = left + size.x / 4, to = right - size.x / 4;
    // In the captured picture's rows, from the top: the screen's, or those of the node named.
    int firstRow = top, endRow = top + size.y;
    if (!args.AtEnd()) std::tie(firstRow, endRow) = RowsOf(args.Word(), top, top + size.y);
    std::vector<Vec2i> sharp;
    for (int y = firstRow; y < endRow; ++y) {
        for (int x = from; x < to; ++x) {
            if (Apart(pixels, x, y, x + 1, y) > Sharp) sharp.push_back({x, y});
        }
    }
    if (sharp.empty()) Fail("the screen's middle has nothing to look for");
    const auto found = [&](auto place) {
        int count = 0;
        for (const Vec2i& pixel : sharp) {
            const int x = place(pixel.x);
            for (const int near : {x, x - 1, x + 1}) {
                if (near < 0 || near >= window.x || Apart(pixels, pixel.x, pixel.y, near, pixel.y) > Same) continue;
                ++count;
                break;
            }
        }
        return count;
    };
    struct {
        const char* way = nullptr;
        int at = 0, count = -1;
    } most;
    bool looked = false;
    const std::pair<int, int> margins[] = {{0, left}, {right, window.x}};
    for (const auto& [low, high] : margins) {
        if (high - low < to - from) continue;
        looked = true;
        for (int sum = low + to - 1; sum <= high - 1 + from; ++sum) {
            const int count = found([sum](int x) { return sum - x; });
            if (count > most.count) most = {"mirrored about column", sum / 2, count};
        }
        for (int shift = low - from; shift <= high - to; ++shift) {
            const int count = found([shift](int x) { return x + shift; });
            if (count > most.count) most = {"shifted to column", from + shift, count};
        }
    }
    if (!looked) Fail("the window has no margin as wide as half the screen");
    if (most.count * 6 > static_cast<int>(sharp.size())) {
        Fail("the margins repeat the screen's middle, {} {}: {} of its {} sharp pixels", most.way, most.at, most.count,
             sharp.size());
    }
});

}  // namespace
}  // namespace playtest
