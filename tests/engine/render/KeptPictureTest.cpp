/*
 * Checks that drawing only what changed gives the same picture as drawing everything. KeptPicture
 * compares the painted things of a frame with those of the call before and returns the rectangles
 * to draw again; StillPicture then plans, for those rectangles, how many of the lowest things can
 * come from a picture painted earlier. Both carry state from call to call, so the order of calls
 * in a test matters. The plain tests feed them made-up contents, and the window tests compare real
 * pixels byte by byte.
 */
#include <algorithm>
#include <cmath>

#include <GLES3/gl3.h>
#include <gtest/gtest.h>

#include "engine/core/Screen.h"
#include "engine/host/Capture.h"
#include "engine/render/KeptPicture.h"
#include "engine/render/Renderer.h"
#include "engine/render/StillPicture.h"
#include "engine/render/gl/RenderTarget.h"
#include "engine/render/paint/Painter.h"
#include "engine/render/paint/RectMath.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Shape.h"
#include "support/AppTest.h"

using namespace engine;

namespace {

const Rect Target{{0, 0}, {1000, 1000}};

}  // namespace

TEST(KeptPictureTest, DrawsAgainOnlyWhereWhatIsPaintedChanged) {
    KeptPicture kept;
    // Contents are pairs of a digest and the pixels covered, in the order of painting. A new
    // digest stands for a thing that looks different.
    const KeptPicture::Contents still{{1, {{0, 0}, {1000, 1000}}}, {2, {{100, 100}, {200, 200}}}};
    EXPECT_EQ(kept.Changes(still, Target), std::vector{Target}) << "nothing is kept at first";
    EXPECT_TRUE(kept.Changes(still, Target).empty());

    // A thing moves: where it was and where it is now, to whole pixels.
    KeptPicture::Contents moved = still;
    // The part joins the old 100 to 200 with the new 110.5 to 210.5, and its far edge is rounded
    // outwards to 211.
    moved[1] = {3, {{110.5f, 100}, {210.5f, 200}}};
    const std::vector<Rect> parts = kept.Changes(moved, Target);
    ASSERT_EQ(parts.size(), 1u);
    EXPECT_EQ(parts[0], (Rect{{100, 100}, {211, 200}}));

    // Two far apart stay apart; then the same things in another order draw all again.
    KeptPicture::Contents two = moved;
    two.push_back({4, {{800, 800}, {850, 850}}});
    // Things that kept their digest, place and order add nothing; only the newcomer is reported.
    EXPECT_EQ(kept.Changes(two, Target), (std::vector<Rect>{{{800, 800}, {850, 850}}}));
    two.push_back({5, {{10, 900}, {20, 910}}});
    two.push_back({6, {{900, 10}, {910, 20}}});
    EXPECT_EQ(kept.Changes(two, Target).size(), 2u);
    // No digest and no rectangle is new here, but what overlaps would now look different, so order
    // counts as a change.
    std::swap(two[1], two[2]);
    EXPECT_EQ(kept.Changes(two, Target), std::vector{Target});

    // Much that changes is drawn again in one pass; a forgotten picture whole.
    const KeptPicture::Contents large{{7, {{0, 0}, {900, 900}}}};
    EXPECT_EQ(kept.Changes(large, Target), std::vector{Target});
    kept.Forget();
    EXPECT_EQ(kept.Changes(large, Target), std::vector{Target});
}

TEST(KeptPictureTest, ManyChangesBecomeFewPartsThatDoNotOverlap) {
    KeptPicture kept;
    // Uses up the first call, which would return the whole target; from here on only the things
    // added are reported.
    kept.Changes({}, Target);
    KeptPicture::Contents scattered;
    for (int i = 0; i < 30; ++i) {
        // Six columns 160 apart and five rows 190 apart, with heights of 30, 80 and 130. Number 7,
        // for example, sits in column 1 of row 1 and covers (160, 190) to (200, 270).
        const Vec2 corner(float(i % 6 * 160), float(i / 6 * 190));
        scattered.push_back({uint64_t(100 + i), {corner, corner + Vec2(40, 30 + i % 3 * 50)}});
    }
    const std::vector<Rect> parts = kept.Changes(scattered, Target);
    ASSERT_FALSE(parts.empty());
    EXPECT_LE(parts.size(), 16u);
    for (size_t a = 0; a < parts.size(); ++a) {
        for (size_t b = a + 1; b < parts.size(); ++b) {
            // Strict comparisons let parts share an edge, since no pixel is drawn twice then.
            const bool overlap = parts[a].min.x < parts[b].max.x && parts[b].min.x < parts[a].max.x &&
                                 parts[a].min.y < parts[b].max.y && parts[b].min.y < parts[a].max.y;
            EXPECT_FALSE(overlap) << a << " and " << b;
        }
    }
    for (const auto& [digest, pixels] : scattered) {
        // A changed thing has to lie within one single part; being covered by several together
        // would not pass.
        EXPECT_TRUE(std::any_of(parts.begin(), parts.end(), [&](const Rect& part) {
            return part.min.x <= pixels.min.x && part.min.y <= pixels.min.y && part.max.x >= pixels.max.x &&
                   part.max.y >= pixels.max.y;
        })) << digest;
    }

    // Two that lie close are drawn as one: the pixels between them cost less than a pass.
    kept.Changes({}, Target);
    const KeptPicture::Contents close{{200, {{100, 100}, {140, 140}}}, {201, {{150, 100}, {190, 140}}}};
    // Joining them costs the gap between, 10 by 40 pixels.
    EXPECT_EQ(kept.Changes(close, Target), (std::vector<Rect>{{{100, 100}, {190, 140}}}));
}

// A suite of its own, because googletest does not let TEST and TEST_F share a suite name and these
// tests need a running app.
class KeptWindowTest : public AppTest {};

TEST_F(KeptWindowTest, DrawingAgainOnlyWhatChangedGivesTheWholePicture) {
    Screen::SetSize({360, 640});
    Node& canvas = Node::Create("canvas").Add<ui::Canvas>().node;
    ui::RectOf(canvas.AddChild("back"))
        .Stretch({})
        .node.Add<ui::Shape>(ShapeStyle{.fill = Color::Hex(0x8f7ae0), .top = Color::Hex(0xb5a8f0), .knit = 0.05f});
    ui::RectTransform& mover = ui::RectOf(canvas.AddChild("mover")).SetSize({300, 300});
    mover.node.Add<ui::Shape>(
        ShapeStyle{.fill = Color::Hex(0xee4b4b), .radius = ShapeStyle::Round, .stitchColor = colors::White});

    Renderer::KeepPicture(true);
    Pixels kept;
    // The kept picture is patched from one position to the next, so an error left by an early move
    // would still be there in the last capture.
    for (const float x : {-400.0f, -100.0f, 250.0f}) {
        mover.SetAnchored({x, x / 2});
        Step();
        kept = CaptureFrame();
    }
    // Nothing has moved since the last capture, so there is nothing to draw.
    EXPECT_TRUE(Renderer::DrawFrame(Renderer::Quality::Still).unchanged);
    Renderer::KeepPicture(false);
    // With keeping off, the same still scene is drawn in full, which gives the picture to compare
    // with.
    EXPECT_FALSE(Renderer::DrawFrame(Renderer::Quality::Still).unchanged);
    const Pixels whole = CaptureFrame();
    EXPECT_EQ(kept.size, whole.size);
    EXPECT_TRUE(kept.rgba == whole.rgba) << "the kept picture differs from one drawn whole";
}

TEST_F(KeptWindowTest, PartsStartedFromTheStillPictureGiveTheWholePicture) {
    Screen::SetSize({360, 640});
    Node& canvas = Node::Create("canvas").Add<ui::Canvas>().node;
    ui::RectOf(canvas.AddChild("back"))
        .Stretch({})
        .node.Add<ui::Shape>(ShapeStyle{.fill = Color::Hex(0x8f7ae0), .top = Color::Hex(0xb5a8f0), .knit = 0.05f});
    ui::Shape& hill = ui::RectOf(canvas.AddChild("hill"))
                          .SetSize({900, 900})
                          .SetAnchored({0, -600})
                          .node.Add<ui::Shape>(ShapeStyle{.fill = Color::Hex(0x66d078),
                                                          .radius = ShapeStyle::Round,
                                                          .shadowColor = colors::Black.WithAlpha(0.3f),
                                                          .shadowBlur = 14,
                                                          .stitchColor = colors::White.WithAlpha(0.5f),
                                                          .knit = 0.05f});
    ui::RectTransform& mover = ui::RectOf(canvas.AddChild("mover")).SetSize({120, 120});
    // The mover and the label are see-through, so anything wrong beneath them would show in the
    // pixels.
    mover.node.Add<ui::Shape>(ShapeStyle{
        .fill = Color::Hex(0xee4b4b).WithAlpha(0.7f), .radius = ShapeStyle::Round, .stitchColor = colors::White});
    ui::RectOf(canvas.AddChild("label"))
        .SetSize({700, 60})
        .SetAnchored({0, -150})
        .node.Add<ui::Shape>(ShapeStyle{.fill = Color::Hex(0xfff4d6).WithAlpha(0.6f), .radius = 20});

    // A picture that is clear round its shape, as the scenery's are, sways on the hill's edge.
    ui::RectTransform& cloud = ui::RectOf(canvas.AddChild("cloud")).SetSize({260, 260}).SetAnchored({80, -40});
    cloud.node.Add<ui::Image>(Sprite::Named("home/cloud"));

    // It sways over the hill and the label, and the hill changes colour once, beneath it.
    const auto show = [&](int frame) {
        // From frame 0 to 15 the mover goes from x -60 to 52.5 in steps of 7.5, swaying up to 6
        // around y -150.
        mover.SetAnchored({-60 + 7.5f * float(frame), -150 + 6 * std::sin(float(frame))});
        cloud.node.SetLocalEuler({0, 0, 5 * std::sin(float(frame) / 2)});
        hill.style.fill = Color::Hex(frame < 8 ? 0x66d078 : 0x84dc88);
        Step();
        return CaptureFrame();
    };
    constexpr int Frames = 16;
    Renderer::KeepPicture(true);
    std::vector<Pixels> kept;
    // The kept frames run through in order first, each built on the one before. Switching between
    // kept and whole drawing frame by frame would not test that chain.
    for (int frame = 0; frame < Frames; ++frame) kept.push_back(show(frame));
    Renderer::KeepPicture(false);
    for (int frame = 0; frame < Frames; ++frame) {
        const Pixels whole = show(frame);
        ASSERT_EQ(kept[frame].size, whole.size);
        EXPECT_TRUE(kept[frame].rgba == whole.rgba) << "frame " << frame << " differs from one drawn whole";
    }
}

TEST_F(KeptWindowTest, PartsCopiedOutOfThePictureAreItsOwnPixels) {
    Screen::SetSize({360, 640});
    CaptureFrame();
    const Vec2i size{120, 90};
    const auto read = [&](const gl::RenderTarget& target) {
        target.BindForReading();
        std::vector<uint8_t> rgba(size_t(size.x * size.y) * 4);
        // Rows come lowest first. Both targets are read the same way, and the loop below takes the
        // parts' y in that same order.
        glReadPixels(0, 0, size.x, size.y, GL_RGBA, GL_UNSIGNED_BYTE, rgba.data());
        return rgba;
    };
    const gl::RenderTarget picture(size, gl::RenderTarget::Smoothing::Filter);
    picture.BeginFlat(Color::Hex(0x204060));
    {
        // The painter is gone at the end of this block, before the window target begins.
        Painter painter;
        painter.DrawShape({{-0.8f, -0.9f}, {0.7f, 0.6f}},
                          {.fill = Color::Hex(0xee4b4b).WithAlpha(0.8f), .radius = 0.3f, .knit = 0.05f});
    }
    const gl::RenderTarget window(size, gl::RenderTarget::Smoothing::Filter);
    // CopyParts is not told where to copy to; the pixels go to the target begun last, so this has
    // to come right before it.
    window.BeginFlat(colors::Black);
    // Edges between pixels are rounded to the nearest: 10.4 becomes 10 and 40.6 becomes 41. The
    // second part reaches the border of the target.
    const Rect parts[] = {{{10.4f, 5}, {50, 40.6f}}, {{70, 20}, {120, 90}}};
    picture.CopyParts(parts);

    const std::vector<uint8_t> source = read(picture), copied = read(window);
    for (int y = 0; y < size.y; ++y) {
        for (int x = 0; x < size.x; ++x) {
            // Pixel centres cannot fall on a rounded edge, so inside is never in doubt: of 10 to
            // 50, column 49 is the last one in.
            const Vec2 middle{float(x) + 0.5f, float(y) + 0.5f};
            const bool inside = std::ranges::any_of(parts, [&](const Rect& part) {
                return Rect{glm::round(part.min), glm::round(part.max)}.Contains(middle);
            });
            const size_t at = size_t(y * size.x + x) * 4;
            // Pixels outside the parts must keep the colour that the window was cleared to.
            const uint8_t black[] = {0, 0, 0, 255};
            const uint8_t* expected = inside ? &source[at] : black;
            ASSERT_TRUE(std::equal(expected, expected + 4, &copied[at])) << x << " " << y << (inside ? " inside" : "");
        }
    }
}

TEST(StillPictureTest, PaintsWhatLiesUnderAMoverOnceAndAgainWhenThatChanges) {
    KeptPicture kept;
    StillPicture still;
    // Ground, a hill, the mover, and a label over it.
    KeptPicture::Contents contents{
        {1, Target}, {2, {{0, 0}, {1000, 400}}}, {3, {{300, 300}, {400, 400}}}, {4, {{0, 350}, {1000, 380}}}};
    kept.Changes(contents, Target);
    const auto moveTo = [&](float x) {
        // The digest changes with x, so a move counts as a change of the mover and of nothing
        // else.
        contents[2] = {uint64_t(100 + x), {{x, 300}, {x + 100, 400}}};
        const std::vector<Rect> parts = kept.Changes(contents, Target);
        // Plan takes the parts that Changes has just returned, so the two must run in this order
        // and on the same contents.
        return still.Plan(kept, contents, parts, Target);
    };

    std::vector<StillPicture::Use> uses = moveTo(302);
    ASSERT_EQ(uses.size(), 1u);
    // The number counts things from the bottom up that can be taken from the still picture; the
    // mover is third, so two lie below it.
    EXPECT_EQ(uses[0].still, 2u) << "the ground and the hill stand still under it";
    EXPECT_TRUE(uses[0].paint);
    EXPECT_TRUE(Encloses(uses[0].area, Grown(uses[0].part, 32))) << "room to move on";
    // The first part was 300 to 402, so its area reaches at least from 268 to 434. The move to 320
    // needs 310 to 420, which still fits, and nothing has to be painted.
    for (const float x : {305.0f, 310.0f, 320.0f}) {
        uses = moveTo(x);
        ASSERT_EQ(uses.size(), 1u);
        EXPECT_FALSE(uses[0].paint) << x;
        EXPECT_EQ(uses[0].still, 2u);
    }

    // The hill beneath changes, and is drawn again with it; then what lies under the mover is painted again.
    contents[1].first = 5;
    // The hill's whole rectangle is drawn again and takes in the mover's, hence a single part.
    uses = moveTo(322);
    ASSERT_EQ(uses.size(), 1u);
    EXPECT_EQ(uses[0].still, 1u) << "the hill itself changed";
    uses = moveTo(324);
    ASSERT_EQ(uses.size(), 1u);
    EXPECT_TRUE(uses[0].paint) << "the still picture holds only the ground there";
    EXPECT_FALSE(moveTo(326)[0].paint);

    // Out of reach, where it goes is painted; where it was, nothing changed that is still there, and all is drawn.
    uses = moveTo(600);
    ASSERT_EQ(uses.size(), 2u);
    for (const StillPicture::Use& use : uses) {
        // The part left behind starts at 326, so its left edge tells the two apart.
        const bool goes = use.part.min.x >= 600;
        EXPECT_EQ(use.paint, goes);
        EXPECT_EQ(use.still, goes ? 2u : 0u);
    }
}

TEST(StillPictureTest, AnAreaReachesNoOtherPartOfTheFrame) {
    KeptPicture kept;
    StillPicture still;
    // The two bars are 30 pixels apart, less than the 32 of room that the test above expects round
    // a part, so their areas would run into each other if both were grown in full.
    KeptPicture::Contents contents{{1, Target}, {2, {{100, 100}, {150, 300}}}, {3, {{180, 100}, {230, 300}}}};
    kept.Changes(contents, Target);
    // Only the digests change, so both bars are drawn again where they stand, as two parts.
    contents[1].first = 12, contents[2].first = 13;
    const std::vector<Rect> parts = kept.Changes(contents, Target);
    ASSERT_EQ(parts.size(), 2u);
    const std::vector<StillPicture::Use> uses = still.Plan(kept, contents, parts, Target);
    ASSERT_EQ(uses.size(), 2u);
    for (const StillPicture::Use& use : uses) {
        EXPECT_TRUE(use.paint);
        EXPECT_TRUE(Encloses(use.area, use.part));
        EXPECT_TRUE(Encloses(Target, use.area));
    }
    EXPECT_FALSE(Overlap(uses[0].area, uses[1].area));
    // An area must also keep clear of the other part itself, not just of the room round it.
    EXPECT_FALSE(Overlap(uses[0].area, uses[1].part));
    EXPECT_FALSE(Overlap(uses[1].area, uses[0].part));
}
