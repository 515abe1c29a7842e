/*
 * Makes the hatch's meshes and puts the hatch together, with a finder and a mat for each of the
 * eight cells around it. Both lists are filled in the order of Neighbours, and HatchParent picks
 * the upper mats by their index, so that order must not change alone. The root stays inactive
 * until Init.
 */
#include "engine/render/ContactShadow.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/paint/WorldText.h"
#include "game/mechanics/hatch/HatchCellFinder.h"
#include "game/mechanics/hatch/HatchParent.h"

namespace vintral {
namespace {

constexpr Color Enamel = Color::Hex(0x1f9fa6);
constexpr Color Deep = Color::Hex(0x124a5c);
constexpr Color Brass = Color::Hex(0xffd257);
/// Enough to hide a closed bobbin.
constexpr float Height = 0.42f;
// The radius of the opening, which the drum and the door share.
constexpr float Mouth = 0.26f;
constexpr float TileTop = 0.044f;
/// Clockwise from the one above.
constexpr Vec2 Neighbours[] = {{0, 1}, {1, 1}, {1, 0}, {1, -1}, {0, -1}, {-1, -1}, {-1, 0}, {-1, 1}};

/// An eight-sided drum, with an arrow towards each cell that it serves.
MeshRef DrumMesh() {
    const auto octagon = [](const Outline& profile) { return shapes::Lathe(profile, 8).Facet().Rotate({0, 22.5f, 0}); };
    // Each profile starts at the point where the one before it ended, so the bands meet without a
    // gap. The last goes down inside the mouth and closes the floor at 0.05.
    MeshBuilder drum = octagon({{0.48f, 0}, {0.48f, 0.13f}, {0.46f, 0.15f}}).Paint(Deep);
    drum.Add(octagon({{0.46f, 0.15f}, {0.46f, 0.3f}, {0.49f, 0.32f}, {0.49f, Height - 0.03f}}).Paint(Enamel));
    drum.Add(octagon({{0.49f, Height - 0.03f}, {0.46f, Height}, {Mouth, Height}}).Paint(Enamel.Lighter(0.12f)));
    drum.Add(octagon({{Mouth, Height}, {Mouth, 0.05f}, {0, 0.05f}}).Paint(Deep.Darker(0.5f)));
    // The arrow reaches from 0.31 to 0.415, which fits on the rim between the mouth at 0.26 and
    // the edge at 0.46.
    const MeshBuilder arrow =
        shapes::Flat({{-0.075f, 0.31f}, {0.075f, 0.31f}, {0, 0.415f}}).Move({0, Height + 0.004f, 0}).Paint(Brass);
    // Each turn works on a fresh copy, so the angles do not add up.
    for (float yaw = 0; yaw < 360; yaw += 45) drum.Add(MeshBuilder(arrow).Rotate({0, yaw, 0}));
    return drum.Build();
}

/// From its far edge, towards which it slides away.
MeshRef DoorMesh() {
    // The origin lies on the door's far rim, so scaling z to 0 in PlayDropEffect draws the door
    // back to that edge. The extra 0.01 of radius covers the edge of the mouth.
    return shapes::Cylinder(Mouth + 0.01f, 0.025f, 16).Paint(Deep).Move({0, 0, -Mouth}).Build();
}

MeshRef MatMesh() {
    return shapes::Flat(outlines::RoundedRect(Vec2(0.9f), 0.17f, 3)).Build();
}

}  // namespace

Ref<HatchParent> HatchParent::Build(Node& parent) {
    return Assemble<HatchParent>(parent, "Hatch", [](HatchParent& hatch, Node& root) {
        static const MeshRef drum = DrumMesh();
        static const MeshRef door = DoorMesh();
        static const MeshRef mat = MatMesh();
        const Material enamel = Material::Plastic(colors::White, 0.4f);
        root.Add<MeshRenderer>(drum, enamel);
        root.Add<ContactShadow>(1.0f, 0.06f);
        hatch.door = AddMesh(root, "door", door, enamel, {0, Height, Mouth}).node;
        Node& label = root.AddChild("amount", {0, Height + 0.04f, 0}).SetLocalEuler({90, 0, 0});
        hatch.amountText = label.Add<WorldText>("", 0.48f, TextStyle::Outlined(Deep, 0.06f)).SetMaxWidth(0.42f);

        for (const Vec2& side : Neighbours) {
            const Vec3 place{side.x, 0, side.y};
            // The finder's box is one cell in size and centred on its node, so the node's place
            // chooses the cell.
            hatch._hatchCellFinders.emplace_back(root.AddChild("finder", place).Add<HatchCellFinder>(hatch));
            MeshRenderer& marker =
                AddMesh(root, "mat", mat, Material::Matte(Enamel.Lighter(0.5f)), place + Vec3(0, TileTop, 0));
            // It stays off until AddTargetCell finds a cell under it.
            marker.SetEnabled(false);
            hatch.spriteRenderers.emplace_back(marker);
        }
        hatch._hardLevelColor = Enamel.Lighter(0.2f);
        root.SetActive(false);
    });
}

}  // namespace vintral
