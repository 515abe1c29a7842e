#include <gtest/gtest.h>

#include "engine/core/Screen.h"
#include "engine/host/Capture.h"
#include "engine/render/KeptPicture.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Shape.h"
#include "support/AppTest.h"

using namespace engine;

namespace {

const Rect Target{{0, 0}, {1000, 1000}};

}  // namespace

TEST(KeptPictureTest, DrawsAgainOnlyWhereWhatIsPaintedChanged) {
    KeptPicture kept;
    const KeptPicture::Contents still{{1, {{0, 0}, {1000, 1000}}}, {2, {{100, 100}, {200, 200}}}};
    EXPECT_EQ(kept.Changes(still, Target), std::vector{Target}) << "nothing is kept at first";
    EXPECT_TRUE(kept.Changes(still, Target).empty());

    // A thing moves: where it was and where it is now, to whole pixels.
    KeptPicture::Contents moved = still;
    moved[1] = {3, {{110.5f, 100}, {210.5f, 200}}};
    const std::vector<Rect> parts = kept.Changes(moved, Target);
    ASSERT_EQ(parts.size(), 1u);
    EXPECT_EQ(parts[0], (Rect{{100, 100}, {211, 200}}));

    // Two far apart stay apart; then the same things in another order draw all again.
    KeptPicture::Contents two = moved;
    two.push_back({4, {{800, 800}, {850, 850}}});
    EXPECT_EQ(kept.Changes(two, Target), (std::vector<Rect>{{{800, 800}, {850, 850}}}));
    two.push_back({5, {{10, 900}, {20, 910}}});
    two.push_back({6, {{900, 10}, {910, 20}}});
    EXPECT_EQ(kept.Changes(two, Target).size(), 2u);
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
    kept.Changes({}, Target);
    KeptPicture::Contents scattered;
    for (int i = 0; i < 30; ++i) {
        const Vec2 corner(float(i % 6 * 160), float(i / 6 * 190));
        scattered.push_back({uint64_t(100 + i), {corner, corner + Vec2(40, 30 + i % 3 * 50)}});
    }
    const std::vector<Rect> parts = kept.Changes(scattered, Target);
    ASSERT_FALSE(parts.empty());
    EXPECT_LE(parts.size(), 8u);
    for (size_t a = 0; a < parts.size(); ++a) {
        for (size_t b = a + 1; b < parts.size(); ++b) {
            const bool overlap = parts[a].min.x < parts[b].max.x && parts[b].min.x < parts[a].max.x &&
                                 parts[a].min.y < parts[b].max.y && parts[b].min.y < parts[a].max.y;
            EXPECT_FALSE(overlap) << a << " and " << b;
        }
    }
    for (const auto& [digest, pixels] : scattered) {
        EXPECT_TRUE(std::any_of(parts.begin(), parts.end(), [&](const Rect& part) {
            return part.min.x <= pixels.min.x && part.min.y <= pixels.min.y && part.max.x >= pixels.max.x &&
                   part.max.y >= pixels.max.y;
        })) << digest;
    }
}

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
    for (const float x : {-400.0f, -100.0f, 250.0f}) {
        mover.SetAnchored({x, x / 2});
        Step();
        kept = CaptureFrame();
    }
    EXPECT_TRUE(Renderer::DrawFrame(Renderer::Quality::Still).unchanged);
    Renderer::KeepPicture(false);
    EXPECT_FALSE(Renderer::DrawFrame(Renderer::Quality::Still).unchanged);
    const Pixels whole = CaptureFrame();
    EXPECT_EQ(kept.size, whole.size);
    EXPECT_TRUE(kept.rgba == whole.rgba) << "the kept picture differs from one drawn whole";
}
