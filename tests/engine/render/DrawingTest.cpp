/*
 * Builds small scenes in front of one tilted camera and checks what comes out: the colour at a
 * world point, the counts of a frame, or the batches and particles collected for drawing. Shows
 * draws a frame and looks up the pixel that the camera gives for the point, so it tests projection
 * and shading together. Collect gathers a draw list without drawing it, for tests that care about
 * what would be drawn rather than how it looks. Changes over time are driven by Step and Wait
 * between such looks.
 */
#include <array>

#include "engine/core/Paths.h"
#include "engine/core/Screen.h"
#include "engine/host/Capture.h"
#include "engine/render/Animator.h"
#include "engine/render/DrawList.h"
#include "engine/render/Instancer.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Rope.h"
#include "engine/render/gl/Gl.h"
#include "engine/render/gl/Shaders.h"
#include "support/AppTest.h"

using namespace engine;

namespace {

constexpr Color Red = Color::Hex(0xec3b41);
constexpr Color Blue = Color::Hex(0x3ba0f7);

class DrawingTest : public AppTest {
protected:
    DrawingTest() { BuildStage(); }

    // Kept apart from the constructor because a restart needs the stage built anew, with root and
    // camera pointing at the new nodes.
    void BuildStage() {
        Screen::SetSize({90, 160});
        root = Node::Create("stage");
        // The camera looks at the origin: 8.66 up and 5 back is a slope of 60 degrees, at a
        // distance of 10. A point at the origin therefore lands in the middle of the 90 by 160
        // screen.
        camera = root->AddChild("camera", {0, 8.66f, -5}).SetLocalEuler({60, 0, 0}).Add<Camera>();
        camera->background = colors::Black;
    }

    MeshRenderer& AddTile(Vec3 position, const Material& material) {
        return AddMesh(*root, "tile", tile, material, position);
    }

    testing::AssertionResult Shows(Vec3 world, Color expected) const {
        const Pixels pixels = CaptureFrame();
        const Vec3 point = camera->WorldToScreen(world);
        // Screen points and picture rows count in opposite vertical directions, so the row is
        // flipped: a y of 80 in a picture 160 high reads row 79.
        const Color seen = pixels.At(int(point.x), pixels.size.y - 1 - int(point.y));
        // The distance is taken over the three colour channels, without alpha. It leaves room for
        // rounding, since one step of an 8-bit channel is about 0.004.
        if (glm::length(Vec3(seen.r - expected.r, seen.g - expected.g, seen.b - expected.b)) < 0.02f) {
            return testing::AssertionSuccess();
        }
        return testing::AssertionFailure() << "it shows " << seen.r << ", " << seen.g << ", " << seen.b;
    }

    static FrameStats StillFrame() {
        MeasureFrame();
        return Renderer::DrawFrame(Renderer::Quality::Still);
    }

    DrawList Collect() const { return DrawList(camera->CurrentView()); }

    const MeshRef tile = shapes::Plane({1, 1}).Build();
    Ref<Node> root;
    Ref<Camera> camera;
};

TEST_F(DrawingTest, ALitFaceShowsItsOwnColourWhereTheCameraSaysItIs) {
    AddTile({-1, 0, 3}, Material::Plastic(Red));
    // A negative scale mirrors the tile and turns its triangles' winding round; it still has to
    // show its face.
    AddTile({1, 0, -3}, Material::Plastic(Blue)).node.SetLocalScale({-1, 1, 1});
    for (const bool orthographic : {true, false}) {
        camera->orthographic = orthographic;
        EXPECT_TRUE(Shows({-1, 0, 3}, Red));
        EXPECT_TRUE(Shows({1, 0, -3}, Blue));
        EXPECT_TRUE(Shows({1, 0, 3}, colors::Black));

        const Ray ray = camera->ScreenPointToRay(camera->WorldToScreen({-1, 0, 3}));
        // Follows the ray down to the ground, where y is 0, and expects to arrive at the world
        // point that the screen point was made from.
        EXPECT_LT(glm::distance(ray.origin - ray.direction * (ray.origin.y / ray.direction.y), Vec3(-1, 0, 3)), 1e-3f);
    }
}

TEST_F(DrawingTest, AWorldDrawnAloneShowsOnlyItsListAndLeavesTheSceneToTheNextFrame) {
    AddTile({0, 0, 0}, Material::Plastic(Red));
    // The Empty tag starts a list with the camera's view but none of the scene's meshes.
    DrawList alone(camera->CurrentView(), DrawList::Empty{});
    const std::array blue{Material::Plastic(Blue)};
    alone.AddMesh(tile, blue, Mat4(1));
    const FrameStats frame = MeasureWorldFrame(alone, colors::Black);
    // A plane is two triangles; the scene's red tile would have added two more.
    EXPECT_EQ(frame.triangles, 2 + 1) << "the tile and the smoothing of its edges";
    EXPECT_GT(frame.milliseconds, 0);
    const Pixels pixels = Renderer::ReadPixels();
    const Vec3 middle = camera->WorldToScreen({0, 0, 0});
    const Color seen = pixels.At(int(middle.x), pixels.size.y - 1 - int(middle.y));
    EXPECT_GT(seen.b, seen.r) << "the list's blue tile, not the scene's red one";
    // An ordinary frame afterwards collects the scene again, so red is back at the very same spot.
    EXPECT_TRUE(Shows({0, 0, 0}, Red));
}

TEST_F(DrawingTest, AnEmissionSwitchedOffHidesTheGlowAndKeepsItsAmount) {
    // A dark colour leaves room for the glow to brighten it visibly.
    const Color dim = Color::Hex(0x402020);
    // From here on this name hides the fixture's mesh of the same name; AddTile still uses the
    // mesh.
    MeshRenderer& tile = AddTile({0, 0, 0}, Material::Plastic(dim));
    EXPECT_TRUE(Shows({0, 0, 0}, dim));
    tile.materials[0].glow = 1;
    EXPECT_FALSE(Shows({0, 0, 0}, dim));
    tile.materials[0].emission = false;
    EXPECT_TRUE(Shows({0, 0, 0}, dim));
    EXPECT_EQ(tile.materials[0].glow, 1);
}

TEST_F(DrawingTest, ColoursAndBlendWeightsShareOneCallAndUnseenMeshesCostNothing) {
    // At full weight the blend shape moves the plane by 2 along x, so the blue tile placed at x 0
    // shows at x 2 and leaves its own place black.
    const MeshRef sliding = shapes::Plane({1, 1}).AddBlendShape(shapes::Plane({1, 1}).Move({2, 0, 0})).Build();
    const auto add = [&](Vec3 place, Color color) -> auto& {
        return AddMesh(*root, "", sliding, {color}, place);
    };
    add({0, 0, 0}, Red);
    add({0, 0, 2}, Blue).SetBlendShapeWeight(0, 100);
    // This one lies out of view, and the three after it are inactive, scaled to nothing and
    // disabled. None of the four may add to the counts.
    add({50, 0, 0}, Red);
    add({0, 0, 0}, Red).node.SetActive(false);
    add({0, 0, 0}, Red).node.SetLocalScale(0);
    add({0, 0, 0}, Red).SetEnabled(false);

    const FrameStats stats = StillFrame();
    EXPECT_EQ(stats.drawCalls, 1);
    // Two visible tiles of two triangles, drawn in one call although their colours and weights
    // differ.
    EXPECT_EQ(stats.triangles, 4);
    EXPECT_TRUE(Shows({0, 0, 0}, Red));
    EXPECT_TRUE(Shows({2, 0, 2}, Blue));
    EXPECT_TRUE(Shows({0, 0, 2}, colors::Black));
}

TEST_F(DrawingTest, EdgesAreSmoothInBothQualities) {
    // Turned by 20 degrees, the edges cross the pixel grid at a slant, where missing smoothing
    // would show as hard steps.
    AddTile({}, Material::Unlit(colors::White)).node.SetLocalScale(3).SetLocalEuler({0, 20, 0});
    MeasureFrame();
    for (const auto quality : {Renderer::Quality::Live, Renderer::Quality::Still}) {
        Renderer::DrawFrame(quality);
        const Pixels pixels = Renderer::ReadPixels();
        // White on black leaves in-between values to the smoothed edges. The count below is of
        // bytes, not pixels, so a grey pixel adds one for each colour channel.
        const auto isBetween = [](uint8_t channel) { return channel > 30 && channel < 225; };
        EXPECT_GT(std::count_if(pixels.rgba.begin(), pixels.rgba.end(), isBetween), 150);
        EXPECT_EQ(pixels.At(45, 80), colors::White);
    }
}

TEST_F(DrawingTest, ASecondMaterialOutlinesTheMesh) {
    AddMesh(*root, "ball", shapes::Sphere(1, 24).Build(), Material::Unlit(Red))
        .materials.push_back(Material::Outline(Blue, 0.5f));
    EXPECT_TRUE(Shows({0, 0, 0}, Red));
    // The ball ends at 1 and its outline at 1.5, so 1.25 lies within the outline.
    EXPECT_TRUE(Shows({1.25f, 0, 0}, Blue));
}

TEST_F(DrawingTest, AMaskCutsOnlyGroundThatAsksForIt) {
    MeshRenderer& ground = AddMesh(*root, "ground", shapes::Plane({9, 9}).Build(), Material::Unlit(Red));
    // The cellar lies below the ground and is just as wide, so the slanted view through the hole
    // still meets it.
    AddMesh(*root, "cellar", shapes::Plane({9, 9}).Build(), Material::Unlit(Blue), {0, -1, 0});
    AddTile({}, Material::StencilMask());
    EXPECT_TRUE(Shows({}, Red));
    // Until the ground asks for it, the mask changes nothing; afterwards the hole is as large as
    // the mask tile, which leaves x 2 untouched.
    ground.GetMaterial().stencil = Stencil::CutOut;
    EXPECT_TRUE(Shows({}, Blue));
    EXPECT_TRUE(Shows({2, 0, 0}, Red));
}

TEST_F(DrawingTest, AnOccluderHidesAllButTheGroundAndWhatGoesOnTop) {
    AddTile({}, {.color = Red, .ground = true});
    MeshRenderer& hidden = AddTile({0, 0.1f, 0}, {.color = Blue});
    // The occluder is nearest to the camera and has no colour of its own to show: it blocks the
    // blue tile under it, while the red ground is let through.
    AddTile({0, 0.2f, 0}, Material::Occluder());
    EXPECT_TRUE(Shows({}, Red));
    hidden.GetMaterial().onTop = true;
    EXPECT_TRUE(Shows({}, Blue));
}

TEST_F(DrawingTest, EveryShadingAndPatternCompiles) {
    for (int pattern = 0; pattern <= int(Pattern::Frost); ++pattern) {
        // Shading and rainbow vary along with the pattern, so this takes one pass over the
        // patterns and not every combination: number 1, for instance, gets shading 1 and the
        // rainbow.
        AddTile({}, {.shading = Shading(pattern % 4), .pattern = Pattern(pattern), .rainbow = pattern % 2 == 1});
    }
    camera->postProcessing = true;
    // The loop made Frost + 1 tiles that cannot share a batch, and post-processing adds one more
    // call.
    EXPECT_EQ(StillFrame().drawCalls, int(Pattern::Frost) + 2);
}

TEST_F(DrawingTest, ShadingsAndPatternsShareOneProgramAndEachBatchShowsItsOwn) {
    Material striped = Material::Unlit(Red).With(Pattern::Stripes, {1, 1}, Blue);
    // Shifts the stripes so that the tile's centre, which Shows looks at, falls inside a blue one.
    striped.offset = {0.5f, 0};
    MeshRenderer& tile = AddTile({}, striped);
    EXPECT_TRUE(Shows({}, Blue)) << "the middle of a stripe";
    tile.GetMaterial().pattern = Pattern::None;
    EXPECT_TRUE(Shows({}, Red)) << "the same program, told that it has no pattern";
    tile.GetMaterial() = Material::Rainbow(Material::Unlit(Red));
    EXPECT_FALSE(Shows({}, colors::White)) << "and told of the rainbow";

    const auto program = [](Shading shading, Pattern pattern, bool rainbow) {
        // MeshProgram returns a reference, so equal addresses mean the very same program.
        return &gl::MeshProgram({.queue = Queue::Opaque, .shading = shading, .pattern = pattern, .rainbow = rainbow});
    };
    const auto* shared = program(Shading::Lit, Pattern::None, false);
    for (const Shading shading : {Shading::Lit, Shading::Unlit, Shading::Glass, Shading::Occluder}) {
        for (int pattern = 0; pattern <= int(Pattern::Frost); ++pattern) {
            for (const bool rainbow : {false, true}) EXPECT_EQ(program(shading, Pattern(pattern), rainbow), shared);
        }
    }
    EXPECT_NE(program(Shading::Outline, Pattern::None, false), shared);
}

TEST_F(DrawingTest, AnInstanceFollowsItsNodeActiveOrNotUntilRemovedOrDestroyed) {
    Instancer& instancer = root->Add<Instancer>();
    Node& first = root->AddChild("first");
    Node& second = root->AddChild("second", {0, 0, 2});
    instancer.AddInstance(tile, {Red}, first);
    instancer.AddInstance(tile, {Red}, second);
    // A second instance for the same node replaces the first: the count stays at 2 and the node
    // shows blue, not red.
    instancer.AddInstance(tile, {Blue}, first);
    first.SetActive(false);
    // An inactive node is still followed, so the move must be seen.
    first.SetLocalPosition({2, 0, 0});
    EXPECT_EQ(instancer.InstanceCount(), 2);
    EXPECT_TRUE(Shows({2, 0, 0}, Blue));

    instancer.RemoveInstance(first);
    // Removing a node that has no instance any more has to do no harm.
    instancer.RemoveInstance(first);
    EXPECT_TRUE(Shows({2, 0, 0}, colors::Black));
    EXPECT_EQ(instancer.MaterialOf(second)->color, Red);
    // Destroying the node takes its instance along without a call to RemoveInstance, and nothing
    // is left to draw.
    second.DestroyNow();
    EXPECT_TRUE(Collect().Batches().empty());
}

TEST_F(DrawingTest, AMaterialTweenLeavesACopyAlone) {
    MeshRenderer& original = AddTile({}, {Red});
    // The copy is made before the tween starts; a material shared by both would move its offset
    // too.
    const Ref<MeshRenderer> copy = original.node.Copy(*root).Get<MeshRenderer>();
    tween::MaterialOffset(original, {0, -4}, 0.1f);
    Wait(0.2);
    EXPECT_EQ(original.GetMaterial().offset, Vec2(0, -4));
    EXPECT_EQ(copy->GetMaterial().offset, Vec2());
}

TEST_F(DrawingTest, ACameraWithATargetSizeDrawsIntoItsOwnTexture) {
    Camera& second = Node::Create("second").Add<Camera>();
    // The second camera comes first in the hierarchy, yet the window must go on showing the stage
    // camera's black.
    second.node.SetAsFirstSibling();
    second.targetSize = {32, 16};
    second.background = Red;
    EXPECT_TRUE(Shows({}, colors::Black));
    ASSERT_NE(Renderer::TextureOf(second), nullptr);
    EXPECT_EQ(Renderer::TextureOf(second)->Size(), Vec2i(32, 16));
    EXPECT_EQ(Renderer::TextureOf(*camera), nullptr);
}

TEST_F(DrawingTest, DrawingGoesOnAfterARestart) {
    AddTile({}, {Red});
    EXPECT_TRUE(Shows({}, Red));
    Restart();
    BuildStage();
    AddTile({}, {Blue});
    EXPECT_TRUE(Shows({}, Blue));
}

TEST_F(DrawingTest, ParticlesOutliveAStopButNotTheirLifetime) {
    auto& system =
        root->Add<ParticleSystem>(ParticleSettings{.burst = 5, .rate = 10, .looping = true, .lifetime = {1}});
    EXPECT_TRUE(Collect().Particles().empty());
    system.Play();
    EXPECT_EQ(Collect().Particles().size(), 5u);
    // By now the burst is dead and the steady rate alone counts: 10 a second living for 1 second
    // make 10. The extra 0.05 keeps the look away from the moments when a particle is born or
    // dies.
    Wait(3.05);
    EXPECT_EQ(Collect().Particles().size(), 10u);
    system.Stop();
    Wait(0.5);
    // Half a second without new ones lets the older half die. After 0.6 more the last has gone,
    // and only then does the system count as finished.
    EXPECT_EQ(Collect().Particles().size(), 5u);
    Wait(0.6);
    EXPECT_FALSE(system.IsPlaying());
}

TEST_F(DrawingTest, ARopeHoldsItsEndsTrailsBehindThemAndTears) {
    Node& end = root->AddChild("end", {0, 1, 3});
    Rope& rope = root->Add<Rope>(root->AddChild("start", {0, 1, 0}), end, Material::Yarn(Red));
    Step();
    // The end jumps at once. The rope's last point must be exactly there after one step, while its
    // middle lags and catches up over the next two seconds.
    end.SetLocalPosition({2, 1, 3});
    Step();
    EXPECT_EQ(rope.PointAt(1), end.Position());
    const float trailing = rope.PointAt(0.5f).x;
    Wait(2);
    EXPECT_GT(rope.PointAt(0.5f).x, trailing + 0.3f);

    rope.Tear();
    Wait(0.1);
    // The rope is all there is to draw here, so the two batches are the torn rope, which then
    // vanishes by itself.
    EXPECT_EQ(Collect().Batches().size(), 2u);
    Wait(1);
    EXPECT_TRUE(Collect().Batches().empty());
}

TEST_F(DrawingTest, AnAnimatorRunsOneStateAtATimeAndGoesOnToTheNext) {
    Animator& animator = root->Add<Animator>();
    animator.Define("Walk",
                    [](Node& node) {
                        return tween::LocalMove(node, {9, 0, 0}, 0.1f);
                    })
        .Define(
            "Pop", [](Node& node) { return tween::Scale(node, 2, 0.1f); }, "Rest")
        .Define("Rest", [](Node& node) { return tween::Scale(node, 0.5f, 0.1f); });
    EXPECT_EQ(animator.CurrentStateLength(), 0);
    animator.Play("Walk");
    // Playing "Pop" at once has to stop "Walk" before it moves the node, which the unchanged
    // position at the end proves.
    animator.Play("Pop");
    EXPECT_FLOAT_EQ(animator.CurrentStateLength(), 0.1f);
    // Long enough for "Pop" and the "Rest" that follows it, at 0.1 seconds apiece; "Rest" names no
    // next state and stays current.
    Wait(0.5);
    EXPECT_EQ(animator.CurrentState(), "Rest");
    EXPECT_EQ(root->LocalScale(), Vec3(0.5f));
    EXPECT_EQ(root->LocalPosition(), Vec3());
}

TEST_F(DrawingTest, PicturesAreSavedOrTheFailureIsTold) {
    Node& moving = AddTile({}, {Red}).node;
    SaveScreenshot(dataDir / "shots/one.png");
    // A PNG file starts with one non-text byte, and its name follows from the second on.
    EXPECT_EQ(Paths::ReadFile(dataDir / "shots/one.png")->substr(1, 3), "PNG");
    // Here the parent is a file, so no folder can be made for the picture.
    EXPECT_THROW(SaveScreenshot(dataDir / "shots/one.png/two.png"), std::runtime_error);

    // The rectangle is in fractions of the screen: full width, and the middle half of the height.
    ClipRecorder recorder(Rect{{0, 0.25f}, {1, 0.75f}});
    recorder.AddFrame(0.1f);
    moving.SetLocalPosition({1, 0, 0});
    recorder.AddFrame(0.1f);
    recorder.Save(dataDir / "clip.webp");
    // Animated WebP files carry a chunk of this name.
    EXPECT_NE(Paths::ReadFile(dataDir / "clip.webp")->find("ANIM"), std::string::npos);
}

}  // namespace
