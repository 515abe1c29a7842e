/*
 * Lays out a picture of three by two pixels through the viewer and checks the knots and materials
 * that come of it. The fixture hands the viewer its template knot, base material and picture, and
 * each TestRead3D call replaces the layout before it. The tests change or remove those inputs
 * between calls to see what remains.
 */
#include "engine/render/MeshRenderer.h"
#include "game/board/fabrics/StitchMesh.h"
#include "game/daily/levels/PixelArtReaderTest.h"
#include "support/AppTest.h"

namespace vintral::DailyPuzzleSystem {
namespace {

using Pixel = StraightPixels::Pixel;

// NearRed is 5, 2 and 2 away from Red, close enough to be merged with it, while Blue is far from
// both.
constexpr Pixel Red{200, 10, 10, 255}, NearRed{205, 12, 8, 255}, Blue{10, 10, 200, 255}, Clear{0, 0, 0, 0};

class PixelArtLayoutTest : public AppTest {
protected:
    PixelArtLayoutTest() : viewer(Node::Create("viewer").Add<PixelArtReaderTest>()) {
        Node& knot = viewer.node.AddChild("knot");
        knot.Add<MeshRenderer>(StitchMesh(), Material::Matte(colors::White));
        // The template is inactive and scaled to a half, so the test can tell what a copy takes
        // over (the scale) and what it doesn't (being inactive).
        knot.SetLocalScale(0.5f).SetActive(false);
        viewer.knotPrefab = knot;
        viewer.baseKnotMaterial = Material::Plastic(colors::White, 0.7f);
        // Three wide and two high, the bottom row first: red, nothing, blue; then nearly red, red, nothing.
        viewer.sourcePixelArt = StraightPixels{{3, 2}, {Red, Clear, Blue, NearRed, Red, Clear}};
    }

    static Material MaterialOf(const Ref<Node>& knot) { return knot->Get<MeshRenderer>()->GetMaterial(); }

    PixelArtReaderTest& viewer;
};

TEST_F(PixelArtLayoutTest, EachOpaquePixelIsACopyOfTheKnotInItsGroupsMaterialAroundTheViewersMiddle) {
    viewer.TestRead3D();
    const std::vector<Ref<Node>>& knots = viewer.SpawnedKnots();
    ASSERT_EQ(knots.size(), 4u);
    // Row by row from the bottom, each row from the left, at spacing 0.2 about the middle.
    const std::vector<Vec3> places{{-0.2f, 0, -0.1f}, {0.2f, 0, -0.1f}, {-0.2f, 0, 0.1f}, {0, 0, 0.1f}};
    // The two clear pixels have no entry, so knot 1 is the blue pixel in column 2: x = (2 - 1) *
    // 0.2 = 0.2, and z = (0 - 0.5) * 0.2 = -0.1 for the bottom row.
    for (size_t i = 0; i < knots.size(); ++i) {
        EXPECT_EQ(knots[i]->Parent(), &viewer.node);
        EXPECT_NEAR(glm::distance(knots[i]->LocalPosition(), places[i]), 0, 1e-5f) << i;
        EXPECT_EQ(knots[i]->LocalScale(), Vec3(0.5f));
        EXPECT_TRUE(knots[i]->ActiveSelf());
    }
    EXPECT_FALSE(viewer.knotPrefab->ActiveSelf());

    // The reds are one colour, whose material is the base's in the colour of the group's root, met later.
    ASSERT_EQ(viewer.MadeMaterials().size(), 2u);
    EXPECT_EQ(viewer.MadeMaterials()[0].name, "DailyPuzzle_Color_0");
    EXPECT_EQ(viewer.MadeMaterials()[1].name, "DailyPuzzle_Color_1");
    const Material red = viewer.MadeMaterials()[0].material;
    EXPECT_FLOAT_EQ(red.color.r, 205 / 255.0f);
    EXPECT_FLOAT_EQ(red.gloss, 0.7f);
    for (const size_t i : {0u, 2u, 3u}) EXPECT_EQ(MaterialOf(knots[i]), red) << i;
    EXPECT_EQ(MaterialOf(knots[1]), viewer.MadeMaterials()[1].material);
}

TEST_F(PixelArtLayoutTest, ALayoutTakesAwayTheOneBeforeAndLaysOutNothingWithoutItsParts) {
    viewer.TestRead3D();
    // This is a copy of the list, so the old knots can still be asked after when the next layout
    // has replaced the viewer's own list.
    const std::vector<Ref<Node>> first = viewer.SpawnedKnots();
    viewer.TestRead3D();
    Step();
    EXPECT_TRUE(std::ranges::none_of(first, [](const Ref<Node>& knot) { return static_cast<bool>(knot); }));
    EXPECT_EQ(viewer.SpawnedKnots().size(), 4u);
    // Four knots and the template, which is a child of the viewer too.
    EXPECT_EQ(viewer.node.ChildCount(), 5);

    // Without a base material the earlier layout still goes, and only the template is left.
    viewer.baseKnotMaterial.reset();
    viewer.TestRead3D();
    Step();
    EXPECT_TRUE(viewer.SpawnedKnots().empty());
    EXPECT_TRUE(viewer.MadeMaterials().empty());
    EXPECT_EQ(viewer.node.ChildCount(), 1);

    viewer.baseKnotMaterial = Material::Matte(colors::White);
    viewer.knotPrefab = nullptr;
    viewer.TestRead3D();
    EXPECT_TRUE(viewer.SpawnedKnots().empty());

    // The template is the one child left, so it is found again at index 0.
    viewer.knotPrefab = viewer.node.Child(0);
    viewer.sourcePixelArt = StraightPixels{{2, 1}, {Clear, Clear}};
    viewer.TestRead3D();
    EXPECT_TRUE(viewer.SpawnedKnots().empty());
    // A picture with no opaque pixel still yields data, with an empty palette. ClearSpawned below
    // drops that data as well.
    ASSERT_TRUE(viewer.Data());
    EXPECT_TRUE(viewer.Data()->Palette.empty());

    viewer.ClearSpawned();
    EXPECT_FALSE(viewer.Data());
}

}  // namespace
}  // namespace vintral::DailyPuzzleSystem
