/*
 * Builds the basket's meshes from turned profiles and assembles the box from them. Weave stacks
 * rounds whose colours alternate, and the basket and the lid are both made of it. Build hangs the
 * lid on a hinge node and fills in the references that the box's animations use.
 */
#include "engine/render/ContactShadow.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/MeshRenderer.h"
#include "game/mechanics/markers/Cloud.h"
#include "game/mechanics/markers/CountBadge.h"
#include "game/mechanics/wicker/WickerBoxParent.h"

namespace vintral {
namespace {

constexpr Color Straw = Color::Hex(0xf2cd7f);
constexpr Color Cane = Color::Hex(0xa86a30);
constexpr Color Ribbon = Color::Hex(0xe8506b);
constexpr float Radius = 0.45f;
constexpr float Height = 0.48f;
constexpr int Stakes = 14;

/// One round of the weave: it passes before and behind the stakes in turn, and the next round does the opposite.
/// `from` and `to` are its edges as (radius, y).
MeshBuilder Round(Vec2 from, Vec2 to, int round) {
    // The crest is the middle of the strip pushed out at a right angle by 0.3 of its length. From
    // (0.39, 0.04) to (0.41, 0.18) it lands at about (0.442, 0.104). Profiles must run upwards or
    // from the rim inwards, or the bulge would point into the basket.
    const Vec2 along = to - from;
    const Vec2 crest = (from + to) / 2.0f + Vec2(along.y, -along.x) * 0.3f;
    constexpr int Segments = Stakes * 2;
    int index = 0;
    return shapes::Lathe({from, crest, to}, Segments).EditVertices([&](Vertex& vertex) {
        // Relies on vertices coming ring by ring, with 29 to a ring as the seam is doubled. In
        // round 1, index 30 is column 1 of the crest, and 1 + 1 is even, so it lies behind. The
        // even number of segments gives both ends of the seam one colour.
        const bool isCrest = index / (Segments + 1) == 1;
        const bool isBehind = (index++ % (Segments + 1) + round) % 2 == 0;
        vertex.color = isBehind ? Cane : isCrest ? Straw.Lighter(0.25f) : Straw.Mixed(Cane, 0.35f);
        vertex.tinted = 0;
    });
}

// Four points make three rounds. The index goes along as the round's number, which shifts the
// pattern by one column each time.
MeshBuilder Weave(const Outline& profile) {
    MeshBuilder weave;
    for (int i = 0; i + 1 < Count(profile); ++i) weave.Add(Round(profile[i], profile[i + 1], i));
    return weave;
}

MeshRef BasketMesh() {
    // Faces are dropped before the dark lining is added, so the lining stays whole.
    return Weave({{0.39f, 0.04f}, {0.41f, 0.18f}, {0.425f, 0.32f}, {0.43f, Height - 0.02f}})
        .DropFacing({0, 0, 1}, 70)
        .Add(shapes::Lathe({{0.43f, Height}, {0.4f, Height}, {0.385f, 0.05f}, {0, 0.05f}}, 14).Paint(Cane.Darker(0.4f)))
        .Build();
}

/// From its hinge, towards +z.
MeshRef LidMesh() {
    return Weave({{Radius - 0.03f, 0.03f}, {0.325f, 0.08f}, {0.23f, 0.11f}})
        .Add(shapes::Lathe({{0.23f, 0.11f}, {0, 0.12f}}, 14).Paint(Straw))
        .Add(shapes::Lathe({{0, 0}, {Radius - 0.02f, 0}}, 14).Paint(Ribbon.Lighter(0.5f)))
        .Add(shapes::Torus(Radius - 0.015f, 0.036f, 20, 5).Move({0, 0.015f, 0}).Paint(Ribbon))
        .Move({0, 0, Radius})
        .Build();
}

}  // namespace

Ref<WickerBoxParent> WickerBoxParent::Build(Node& parent) {
    return Assemble<WickerBoxParent>(parent, "WickerBox", [](WickerBoxParent& box, Node& root) {
        // Built on the first call and shared by all later boxes.
        static const MeshRef basket = BasketMesh();
        static const MeshRef lid = LidMesh();
        const Material wicker = Material::Plastic(colors::White, 0.1f);
        root.Add<MeshRenderer>(basket, wicker);
        root.Add<ContactShadow>(0.95f, 0.06f);
        // Turned about, so that the lid opens away from the player.
        Node& hinge = root.AddChild("hinge", {0, Height, Radius}).SetLocalEuler({0, 180, 0});
        box.lidModel = AddMesh(hinge, "lid", lid, wicker).node;
        box.amountText = AddCountBadge(root, {0, Height + 0.15f, -0.02f}, 0.46f, Cane);
        box.cloudParticle = AddCloud(root, {0, Height, 0});
        root.SetActive(false);
    });
}

}  // namespace vintral
