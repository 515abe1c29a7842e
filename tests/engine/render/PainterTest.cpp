/*
 * Paints small scenes with a Painter and judges them by the pixels that reach the screen, by the
 * number of draw calls and by the faults reported. Most tests hand a lambda to Draw, which hangs
 * it on a fresh canvas, runs a step and keeps a capture; Shows then looks up single canvas points
 * in that capture. Later tests leave this path and work on world sprites, picture sources, the
 * texture cache and recorded clips, taking captures of their own where they need them.
 */
#include <fstream>

#include "engine/core/Fault.h"
#include "engine/core/Paths.h"
#include "engine/core/Screen.h"
#include "engine/host/Capture.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/paint/Painter.h"
#include "engine/render/paint/SpriteSource.h"
#include "engine/render/paint/TextureCache.h"
#include "engine/render/paint/WorldSprite.h"
#include "engine/scene/Scenes.h"
#include "engine/text/TextLayout.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Clip.h"
#include "support/AppTest.h"

namespace engine {
namespace {

constexpr Color Red{1, 0, 0, 1}, Green{0, 1, 0, 1}, Blue{0, 0, 1, 1};
constexpr Rect Square{{-600, -600}, {600, 600}};

class Drawing final : public ui::Graphic {
public:
    std::function<void(Painter&)> draw;

    void Paint(Painter& painter) override {
        // The black ground comes before the test's own drawing, so a spot left unpainted reads as
        // black. The tests that expect colors::Black rely on this.
        painter.DrawRect(ui::CanvasRect(), colors::Black);
        draw(painter);
    }
};

class PainterTest : public AppTest {
protected:
    // The lambda stays with the new node and can run again in later frames, while the stored
    // capture stays as it was. Each call adds another canvas and points `canvas` at it.
    void Draw(std::function<void(Painter&)> draw) {
        Screen::SetSize({360, 640});
        canvas = Node::Create("canvas").Add<ui::Canvas>();
        canvas->node.AddChild("drawing").Add<Drawing>().draw = std::move(draw);
        Step();
        _pixels = CaptureFrame();
    }

    testing::AssertionResult Shows(Vec2 canvasPoint, Color expected) const {
        const Vec2i pixel = ui::CanvasToScreen(canvasPoint);
        // Screen points count y upwards from the bottom, but the rows of a capture run downwards
        // from the top. In a picture 640 high, y = 0 is row 639.
        const Color seen = _pixels.At(pixel.x, _pixels.size.y - 1 - pixel.y);
        const Vec3 rgb{seen.r, seen.g, seen.b};
        // The tolerance is a distance in RGB, which leaves room for rounding and blending. Alpha
        // plays no part.
        if (glm::distance(rgb, {expected.r, expected.g, expected.b}) < 0.06f) return testing::AssertionSuccess();
        return testing::AssertionFailure() << "it shows " << rgb.r << " " << rgb.g << " " << rgb.b;
    }

    const Pixels& Picture() const { return _pixels; }

    Ref<ui::Canvas> canvas;

private:
    Pixels _pixels;
};

TEST_F(PainterTest, ShapeLayersMeetWithoutGapsOrShowingThrough) {
    Draw([](Painter& painter) {
        // At half alpha over black, fill and lip must not overlap visibly: any blue beneath the
        // red would shine through and shift the colour along the column checked below.
        painter.MultiplyAlpha(0.5f);
        painter.DrawShape(Square, {.fill = Red, .radius = 200, .lip = 60, .lipColor = Blue});
    });
    for (float y = -580; y < 590; y += 4) ASSERT_TRUE(Shows({0, y}, Red.Darker(0.5f))) << y;
    // The lip reaches 60 below the square's edge at -600, so -630 lies in the middle of it.
    EXPECT_TRUE(Shows({0, -630}, Blue.Darker(0.5f)));
    // The corner's circle has its centre at (400, 400) and a radius of 200; (580, 580) is about
    // 255 away and so outside the shape.
    EXPECT_TRUE(Shows({580, 580}, colors::Black));
}

TEST_F(PainterTest, OnlySomethingSolidOverTheWholeScreenHidesWhatIsBeneath) {
    using Cover = std::function<void(Painter&, Rect)>;
    const auto after = [](std::function<void(Painter&)> prepare) -> Cover {
        return [prepare](Painter& painter, Rect screen) {
            prepare(painter);
            painter.DrawRect(screen, Red);
        };
    };
    const auto shape = [](ShapeStyle style) -> Cover {
        return [style](Painter& painter, Rect screen) { painter.DrawShape(screen, style); };
    };
    // The screen in pieces, which meet at `seam` and are `gap` apart.
    const auto pieces = [](float seam, float gap, Color lower) -> Cover {
        return [=](Painter& painter, Rect screen) {
            // One band lies below the seam and two halves, split at x = 0, lie above it. Full
            // cover can thus only be found by putting pieces together, as no single one fills the
            // screen.
            painter.DrawRect({screen.min, {screen.max.x, seam}}, lower);
            painter.DrawRect({{screen.min.x, seam + gap}, {0, screen.max.y}}, Red);
            painter.DrawRect({{0, seam + gap}, screen.max}, Red);
        };
    };
    // The flag says whether HidesTarget must answer yes. A wrong yes would lose what lies beneath,
    // a wrong no only costs drawing. The last case shows such a no: with the seam at -650 the
    // pieces still meet, but the lower band is just 50 of 1400 high.
    const std::pair<Cover, bool> cases[] = {
        {after([](Painter&) {}), true},
        {after([](Painter& painter) { painter.MultiplyAlpha(0.9f); }), false},
        {after([](Painter& painter) { painter.Clip(Square); }), false},
        {after([](Painter& painter) { painter.Hole(Square); }), false},
        {after([](Painter& painter) {
             painter.SetTransform(Mat4(EulerMatrix({0, 0, 20})));
         }),
         false},
        {shape({.fill = Red, .top = Blue}), true},
        {shape({.fill = Red, .top = colors::Clear}), false},
        {shape({.fill = Red, .radius = 100}), false},
        {shape({.fill = Red, .radius = ShapeStyle::Round}), false},
        {pieces(100, 0, Red), true},
        {pieces(100, 2, Red), false},
        {pieces(100, 0, Red.WithAlpha(0.9f)), false},
        {pieces(-650, 0, Red), false},
    };
    std::vector<bool> found, expected;
    Draw([&](Painter&) {
        const Rect screen{{-700, -700}, {700, 700}};
        for (const auto& [cover, hides] : cases) {
            // Scaling by 1 / 700 maps the rectangle onto -1 to 1, exactly the whole target. A new
            // painter for each case keeps a clip, hole or alpha from reaching the next one.
            Painter painter(Mat4(Mat3(1 / screen.max.x)));
            cover(painter, screen);
            found.push_back(painter.HidesTarget());
            expected.push_back(hides);
        }
    });
    // One answer per case also shows that the drawing was painted just once; a second pass would
    // double both lists and still leave them equal.
    EXPECT_EQ(found.size(), std::size(cases));
    EXPECT_EQ(found, expected);
}

TEST_F(PainterTest, SolidPiecesThatFillTheScreenHideOnlyWhatWasDrawnBeforeTheFirst) {
    Draw([](Painter& painter) {
        for (int card = 0; card < 20; ++card) {
            // Both remainder and division are on integers, giving column and row: card 16 is
            // column 0, row 4, with its middle at (-400, 500). That spot is checked for red below.
            const Vec2 middle{card % 4 * 250 - 400, card / 4 * 250 - 500};
            painter.DrawShape({middle - 100.0f, middle + 100.0f}, {.fill = Blue, .radius = 30});
            painter.DrawSprite(Sprite::Named("coin"), {middle - 80.0f, middle + 80.0f});
        }
        painter.DrawRect({{-2000, 0}, {2000, 2000}}, Red);
        // The green piece comes between the two red halves that fill the screen together. Dropping
        // everything before the last half, instead of before the first, would lose it.
        painter.DrawRect({{-100, 200}, {100, 400}}, Green);
        painter.DrawRect({{-2000, -2000}, {2000, 0}}, Red);
    });
    EXPECT_TRUE(Shows({0, 300}, Green));
    EXPECT_TRUE(Shows({0, -250}, Red));
    EXPECT_TRUE(Shows({-400, 500}, Red));
    EXPECT_LE(MeasureFrame().drawCalls, 2);
}

TEST_F(PainterTest, APictureCountsAsPaintedOnlyWhereItShows) {
    // The cloud fills the middle of its square picture, whose top and bottom are clear.
    const std::function<void(Painter&)> turns[] = {
        [](Painter&) {},
        [](Painter& painter) {
            painter.SetTransform(Mat4(EulerMatrix({0, 0, 25})));
        },
        [](Painter& painter) { painter.Mirror(100); },
    };
    for (size_t turn = 0; turn < std::size(turns); ++turn) {
        // The quad's middle is at (50, 150), away from the origin, so a rotation or mirroring that
        // the bounds ignored would put them in the wrong place.
        const Rect quad{{-250, -150}, {350, 450}};
        Rect painted, quadPixels;
        Draw([&](Painter& painter) {
            const Painter::Scope scope(painter);
            turns[turn](painter);
            painter.DrawSprite(Sprite::Named("home/cloud"), quad);
            painted = painter.Contents().back().second;
            // A plain rectangle has no clear margin, so its bounds are those of the whole quad
            // under the same transform. Its alpha is too faint to count as shown in the pixel
            // loop.
            painter.DrawRect(quad, colors::Clear.WithAlpha(0.001f));
            quadPixels = painter.Contents().back().second;
        });
        EXPECT_LT(painted.Width() * painted.Height(), 0.75f * quadPixels.Width() * quadPixels.Height()) << turn;
        int shown = 0;
        const Pixels& pixels = Picture();
        for (int y = 0; y < pixels.size.y; ++y) {
            for (int x = 0; x < pixels.size.x; ++x) {
                const Color seen = pixels.At(x, pixels.size.y - 1 - y);
                if (seen.r + seen.g + seen.b == 0) continue;
                ++shown;
                // The half steps test the middle of the pixel. The bounds count y upwards, hence
                // the flipped row when the colour is read.
                EXPECT_TRUE(painted.Contains({float(x) + 0.5f, float(y) + 0.5f})) << turn << " at " << x << " " << y;
            }
        }
        // Without enough lit pixels the loop above would pass without having checked anything.
        EXPECT_GT(shown, 1000) << turn;
    }
}

TEST_F(PainterTest, SomethingSeenEdgeOnKeepsNothingApart) {
    Draw([](Painter& painter) {
        painter.DrawShape({{-300, -100}, {-10, 100}}, {.fill = Blue, .radius = 30});
        {
            // A card's rim, squeezed to nothing and a little tilted: its bounds are wide, its area is none.
            const Painter::Scope scope(painter);
            // The squeeze applies first and the tilt second. The remaining line is 1200 long, so
            // its bounds are about 1200 * sin(4°) = 84 wide and reach over both blue shapes, which
            // start 10 from the middle. Counted as an overlap, it would keep them from sharing a
            // draw call.
            painter.SetTransform(Mat4(EulerMatrix({0, 0, 4})) * glm::scale(Mat4(1), Vec3(0, 1, 1)));
            painter.DrawSprite(Sprite::Named("coin"), {{-50, -600}, {50, 600}});
        }
        painter.DrawShape({{10, -100}, {300, 100}}, {.fill = Blue, .radius = 30});
    });
    EXPECT_TRUE(Shows({-100, 0}, Blue));
    EXPECT_TRUE(Shows({100, 0}, Blue));
    EXPECT_TRUE(Shows({0, 300}, colors::Black));
    EXPECT_LE(MeasureFrame().drawCalls, 2);
}

TEST_F(PainterTest, ClipsHolesAndFiltersEndWithTheirScope) {
    Draw([](Painter& painter) {
        {
            const Painter::Scope scope(painter);
            painter.Clip(Square, 300);
            painter.Hole({{-100, -100}, {100, 100}});
            painter.Grey();
            painter.DrawRect(ui::CanvasRect(), Green);
        }
        painter.DrawRect({{-50, 800}, {50, 900}}, Green);
    });
    // Pure green turns into grey at its usual luminance weight of 0.59.
    EXPECT_TRUE(Shows({300, 0}, {0.59f, 0.59f, 0.59f}));
    EXPECT_TRUE(Shows({0, 0}, colors::Black));
    // With a clip radius of 300 the corner's centre is (300, 300), and (570, 570) is about 382
    // away from it.
    EXPECT_TRUE(Shows({570, 570}, colors::Black));
    EXPECT_TRUE(Shows({0, 700}, colors::Black));
    // This point lies outside the clip of the closed scope. Its plain green shows that both clip
    // and grey filter are gone.
    EXPECT_TRUE(Shows({0, 850}, Green));
}

TEST_F(PainterTest, ASectorRunsClockwiseFromTheTop) {
    // A share of 0.4 is 144 degrees. (500, -300) lies at about 121 degrees and is filled, (100,
    // -500) at about 169 is not. The sector is cut from the rectangle, not from a circle, so even
    // the corner at (550, 550) is red.
    Draw([](Painter& painter) { painter.DrawSector({}, Square, 0.4f, Red); });
    EXPECT_TRUE(Shows({550, 550}, Red));
    EXPECT_TRUE(Shows({500, -300}, Red));
    EXPECT_TRUE(Shows({100, -500}, colors::Black));
    EXPECT_TRUE(Shows({-100, 500}, colors::Black));
}

TEST_F(PainterTest, BatchingKeepsTheOrderOfOverlapsAndSurvivesARestart) {
    const auto draw = [](Painter& painter) {
        const TextLayout label = TextLayout::Of("24", {});
        for (int card = 0; card < 40; ++card) {
            const Vec2 middle{card % 5 * 250 - 500, card / 5 * 250 - 1000};
            painter.DrawShape({middle - 100.0f, middle + 100.0f}, {.fill = Blue, .radius = 30});
            painter.DrawSprite(Sprite::Named("coin"), {middle - 80.0f, middle + 80.0f});
            painter.DrawText(label, middle, TextStyle::Outlined(Red), colors::White);
        }
        // Drawn last, this must cover card 22, whose middle is (0, 0). Batching may reorder only
        // what doesn't overlap, or the card's coin or label would come out on top.
        painter.DrawShape({{-100, -100}, {100, 100}}, {.fill = Green});
    };
    for (int run = 0; run < 2; ++run) {
        Restart();
        Draw(draw);
        EXPECT_TRUE(Shows({0, 0}, Green));
        // Card 23 has its middle at (250, 0). At 90 above it only the card shows, since the coin
        // ends at 80; at 60 the coin covers the blue.
        EXPECT_TRUE(Shows({250, 90}, Blue));
        EXPECT_FALSE(Shows({250, 60}, Blue));
        // The 121 items have to share a handful of draw calls, after a restart as well as before.
        EXPECT_LE(MeasureFrame().drawCalls, 5);
    }
}

TEST_F(PainterTest, WorldSpritesHideBehindMeshesUnlessOnTopAndReachACameraPicture) {
    Draw([](Painter&) {});
    Node& world = Node::Create("world");
    auto& camera = world.AddChild("camera", {0, 0, -10}).Add<Camera>();
    camera.targetSize = {90, 160};
    AddMesh(world, "wall", shapes::Box({20, 20, 1}).Build(), Material::Unlit(Red));
    auto& original = world.AddChild("sprite", {0, 3, 2}).Add<WorldSprite>(Sprite(), Vec2(2));
    original.color = Green;
    // The checks run on a copy whose original is gone, so colour, size and picture must have come
    // along with it.
    const Ref<WorldSprite> sprite = original.node.Copy(world).Get<WorldSprite>();
    original.node.DestroyNow();
    auto& picture = canvas->node.AddChild("picture").Add<ui::Clip>();
    picture.camera = camera;
    picture.Transform().Stretch();

    // Row 128 is above the middle of the 640 rows, where the sprite at height 3 appears. The wall
    // is red, so strong green can only come from the sprite.
    const auto isSeen = [] { return CaptureFrame().At(180, 128).g > 0.9f; };
    EXPECT_FALSE(isSeen());
    sprite->onTop = true;
    EXPECT_TRUE(isSeen());
    sprite->onTop = false;
    // The wall spans -0.5 to 0.5 in depth and the camera stands at -10, so moving from 2 to -2
    // brings the sprite in front of the wall.
    sprite->node.SetPosition({0, 3, -2});
    EXPECT_TRUE(isSeen());
    sprite->node.SetActive(false);
    EXPECT_FALSE(isSeen());
}

TEST_F(PainterTest, EveryShippedPictureHasInkAndAnUnknownOneIsAFault) {
    for (const auto& entry : std::filesystem::recursive_directory_iterator(Paths::Asset("art"))) {
        if (!entry.is_regular_file()) continue;
        // The name is the path below the art folder without its extension, with folders kept, as
        // in "home/cloud".
        const std::string name = entry.path().lexically_relative(Paths::Asset("art")).replace_extension();
        const Sprite sprite = Sprite::Named(name);
        ASSERT_TRUE(sprite) << name;
        // Shrunk to a single texel, the picture has one alpha left, which is above zero only if
        // something was drawn.
        EXPECT_GT(sprite.Source()->Rasterize(32).Shrunk({1, 1}).At(0, 0).a, 0) << name;
    }
    EXPECT_TRUE(Sprite::Emoji("🐑") && Sprite::Emoji("❤️") && Sprite::Emoji("🧑‍🌾"));
    EXPECT_TRUE(TakeFaults().empty());

    // Each lookup has to fail for the next one to run, so three faults mean that all were tried.
    // The second name leads back to a picture that exists and is still refused.
    EXPECT_FALSE(Sprite::Named("no_such") || Sprite::Named("../art/coin") || Sprite::Emoji("a"));
    EXPECT_EQ(TakeFaults().size(), 3u);
}

TEST_F(PainterTest, APictureIsReadAgainForAnotherSizeAndABrokenOneIsReportedOnce) {
    const auto emoji = SpriteSource::FromEmoji("🐑");
    ASSERT_TRUE(emoji);
    const Bitmap whole = emoji->Rasterize(4096), small = emoji->Rasterize(32);
    EXPECT_EQ(emoji->FinestSide(), std::max(whole.size.x, whole.size.y));
    EXPECT_EQ(emoji->NativeSize(), Vec2(whole.size));
    EXPECT_TRUE(emoji->Rasterize(4096).texels == whole.texels);
    // A new source that starts with the small size must match the one that was read at full size
    // first, so earlier reads leave no trace.
    EXPECT_TRUE(SpriteSource::FromEmoji("🐑")->Rasterize(32).texels == small.texels);

    const std::filesystem::path file = dataDir / "broken.png";
    std::ofstream(file) << "not a picture";
    const auto broken = SpriteSource::FromFile("broken", file);
    // A file that can't be read yields a single texel at any size, and the repeated attempts add
    // no further fault.
    for (const int side : {16, 64}) EXPECT_EQ(broken->Rasterize(side).size, Vec2i(1, 1));
    EXPECT_EQ(broken->NativeSize(), Vec2(1, 1));
    EXPECT_EQ(TakeFaults().size(), 1u);
}

/// A square picture that counts how often it is read.
class CountedPicture final : public SpriteSource {
public:
    CountedPicture() : SpriteSource("counted") {}
    mutable int reads = 0;

protected:
    Bitmap Read() const override {
        ++reads;
        return Bitmap({250, 250});
    }
};

TEST_F(PainterTest, ANewSceneForgetsThePicturesOfTheLastOnlyPastOnePage) {
    Scenes::Register("scene", [](Node&) {});
    CaptureFrame();
    std::vector<std::unique_ptr<CountedPicture>> sources;
    const auto addPictures = [&](int count) {
        for (int added = 0; added < count; ++added) {
            // The sources are held by pointer, so the picture handed to the cache keeps its
            // address while the vector grows.
            TextureCache::Current().Picture(*sources.emplace_back(std::make_unique<CountedPicture>()), 250);
        }
    };
    const auto readsAfterALoad = [&](const CountedPicture& source) {
        Scenes::Load("scene");
        Step();
        CaptureFrame();
        // Asking again reads the source only if the load made the cache forget it: the count is 1
        // if it was kept and 2 if not.
        TextureCache::Current().Picture(source, 250);
        return source.reads;
    };
    // Sixteen fit on a page. However full the pages were, two are enough to start again.
    addPictures(48);
    EXPECT_EQ(readsAfterALoad(*sources.back()), 2);
    addPictures(10);
    // After the reset the cache holds the one picture asked for again plus these 10, which fit on
    // one page, so the load keeps them. Another 20 make 31 and need a second page.
    EXPECT_EQ(readsAfterALoad(*sources.back()), 1);
    addPictures(20);
    EXPECT_EQ(readsAfterALoad(*sources.back()), 2);
}

TEST_F(PainterTest, AClipReportsEveryFrameAndAMissingOneOnlyWarns) {
    Color shown = Red;
    Draw([&](Painter& painter) { painter.DrawRect({{-2000, 0}, {2000, 2000}}, shown); });
    ClipRecorder recorder;
    for (const Color color : {Red, Green, Blue}) {
        // The drawing holds `shown` by reference, so changing it here gives each recorded frame
        // its own colour.
        shown = color;
        recorder.AddFrame(0.1f);
    }
    recorder.Save(dataDir / "three.webp");
    shown = colors::Black;

    auto& clip = canvas->node.AddChild("clip").Add<ui::Clip>("no_such");
    std::string heard;
    clip.onPrepared.Subscribe(clip, [&] { heard += "p"; });
    clip.onFrame.Subscribe(clip, [&](int frame) { heard += std::to_string(frame); });
    clip.onFinished.Subscribe(clip, [&] { heard += "."; });
    clip.Play();
    Wait(0.5);
    // A missing file still reports that it is prepared, but neither a frame nor an end.
    EXPECT_EQ(std::exchange(heard, {}), "p");
    EXPECT_TRUE(WasLogged("no_such"));

    clip.SetFile(dataDir / "three.webp");
    clip.Transform().Stretch();
    clip.Play();
    Wait(0.45);
    // Frames last 0.1 seconds: 0, 1 and 2 start at 0, 0.1 and 0.2, the end comes at 0.3, and the
    // loop shows 0 again and then 1 at 0.4.
    EXPECT_EQ(std::exchange(heard, {}), "p012.01");
    const Pixels pixels = CaptureFrame();
    // Frame 1 is the green one, painted only in the upper half, so the two rows also show that the
    // clip isn't upside down.
    EXPECT_GT(pixels.At(180, 100).g, 0.9f);
    EXPECT_LT(pixels.At(180, 540).g, 0.1f);

    clip.loop = false;
    Wait(1);
    // Looping is turned off during frame 1, so the running round still plays its last frame and
    // then ends.
    EXPECT_EQ(heard, "2.");
    EXPECT_FALSE(clip.IsPlaying());
}

}  // namespace
}  // namespace engine
