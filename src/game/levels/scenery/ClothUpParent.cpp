/*
 * Builds a checked cloth with a rolled bolt at its back, a stitched seam and a lace edge at its
 * front, drawn by one renderer with two materials. Build leaves the node inactive with a cloth of
 * width 1; SetWidth swaps in a mesh for another width, and Open shows it.
 */
#include "game/levels/scenery/ClothUpParent.h"

#include "engine/render/MeshBuilder.h"
#include "engine/render/MeshRenderer.h"

namespace vintral {
namespace {

constexpr float Length = ClothUpParent::Length;
/// Clear of the garages, locks and marks that pass under it.
constexpr float Height = 0.46f;
constexpr float ScallopWidth = 0.36f;
constexpr Color Rose = Color::Hex(0xf76fa8);
constexpr Color Lace = Color::Hex(0xfffaf0);

MeshBuilder LaceEdge(float width) {
    // Only whole scallops, stretched to fill the width: 2 / 0.36 rounds to 6, each 0.333 wide. The
    // minimum of one keeps the division below from meeting zero on a very narrow cloth.
    const int scallops = std::max(RoundToInt(width / ScallopWidth), 1);
    const float pitch = width / float(scallops);
    MeshBuilder lace = shapes::Plane({width, 0.16f}).Move({0, 0.012f, 0.06f}).Paint(Lace);
    for (int i = 0; i < scallops; ++i) {
        const float x = pitch * (float(i) + 0.5f) - width / 2;
        lace.Add(shapes::Flat(outlines::Circle(pitch / 2, 14)).Move({x, 0.006f, -0.02f}).Paint(Lace));
        lace.Add(shapes::Flat(outlines::Circle(0.035f, 8)).Move({x, 0.02f, -0.08f}).Paint(Rose));
    }
    return lace;
}

/// Gingham that unrolls from a bolt at the origin and ends in lace.
MeshRef ClothMesh(float width) {
    // The cloth runs towards negative z, so its front edge, where the lace belongs, lies at
    // -Length.
    MeshBuilder trim = LaceEdge(width).Move({0, Height, -Length});
    const Outline seam = outlines::RoundedRect({width - 0.24f, Length - 0.4f}, 0.1f);
    trim.Add(shapes::Stitches(seam, 0.13f, 0.09f, 0.035f).Move({0, Height + 0.006f, 0.06f - Length / 2}).Paint(Lace));
    trim.Add(shapes::Capsule(0.2f, width + 0.2f, 14).Rotate({0, 0, 90}).Move({0, Height - 0.06f, -0.06f}));
    return shapes::Plane({width, Length}).Move({0, Height, -Length / 2}).AddPart(trim).Build();
}

}  // namespace

Ref<ClothUpParent> ClothUpParent::Build(Node& parent) {
    return Assemble<ClothUpParent>(parent, "ClothUpParent", [](ClothUpParent& cover, Node& node) {
        Material plain = Material::Matte(Rose);
        plain.ground = true;  // The bolt reaches behind the rod's curtain.
        const Material gingham = plain.With(Pattern::Checks, Vec2(2.2f), Rose.Lighter(0.7f));
        cover.cloth = node.Add<MeshRenderer>(MeshRef(), std::vector{gingham, plain});
        cover.SetWidth(1);
        node.SetActive(false);
    });
}

void ClothUpParent::SetWidth(float width) {
    // Widths that agree to two decimals share a name: 2.001 and 2.004 both ask for 2.00.
    cloth->mesh = CachedMesh(fmt::format("fabric cover {:.2f}", width), [width] { return ClothMesh(width); });
}

}  // namespace vintral
