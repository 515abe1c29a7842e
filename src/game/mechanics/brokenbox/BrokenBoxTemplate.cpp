/*
 * Builds the crate from code-made meshes and wires it up for breaking. Flat boards form nailed
 * sides, and the sides join a dark core in one crate mesh; the loose planks are separate nodes,
 * each placed where its flight is to end. The whole crate and the pieces hang under sibling nodes,
 * the pieces switched off, so that one can take the other's place. A built box starts inactive.
 */
#include "engine/physics/BoxCollider.h"
#include "engine/render/ContactShadow.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "game/board/grid/BoardTags.h"
#include "game/mechanics/brokenbox/BrokenBoxCellFinder.h"
#include "game/mechanics/brokenbox/BrokenBoxParent.h"
#include "game/mechanics/brokenbox/BrokenBoxRigidObject.h"

namespace vintral {
namespace {

constexpr Color Plank = Color::Hex(0xb9773c);
constexpr Color Batten = Color::Hex(0xe3ab66);
constexpr Color Gap = Color::Hex(0x4d2c17);
constexpr float Width = 0.9f;
/// Enough to hide a hatch.
constexpr float Height = 0.56f;
constexpr float BattenWidth = 0.125f;
constexpr int PieceCount = 8;

MeshBuilder Board(Vec2 size, float thickness, Color color) {
    return shapes::Box({size.x, thickness, size.y}).Move({0, thickness / 2, 0}).DropFacing({0, -1, 0}).Paint(color);
}

/// One side of the crate, lying flat: planks in a nailed frame.
MeshBuilder Side(Vec2 size, int planks) {
    MeshBuilder side;
    // The planks share what the two battens leave: for the lid, (0.9 - 0.25) / 4 gives a pitch of
    // 0.1625, with centres from -0.24375 to 0.24375. Each plank is 0.022 narrower than the pitch,
    // so the dark core shows between them.
    const float pitch = (size.y - 2 * BattenWidth) / static_cast<float>(planks);
    for (int i = 0; i < planks; ++i) {
        const float z = (static_cast<float>(i) - static_cast<float>(planks - 1) / 2) * pitch;
        side.Add(Board({size.x - 0.1f, pitch - 0.022f}, 0.012f, Plank.Lighter(i % 2 ? 0.08f : 0)).Move({0, 0, z}));
    }
    const Vec2 corner = (size - BattenWidth) / 2.0f;
    for (const float sign : {-1.0f, 1.0f}) {
        // The two pairs of battens overlap at the corners; their unequal heights, 0.045 and 0.036,
        // keep the tops from lying in one plane and flickering.
        side.Add(Board({size.x, BattenWidth}, 0.045f, Batten).Move({0, 0, sign * corner.y}));
        side.Add(Board({BattenWidth, size.y}, 0.036f, Batten.Darker(0.08f)).Move({sign * corner.x, 0, 0}));
        for (const float z : {-corner.y, corner.y}) {
            // At 0.05 the nail heads lie just above the higher batten.
            side.Add(shapes::Flat(outlines::Circle(0.024f, 6)).Move({sign * corner.x, 0.05f, z}).Paint(Gap));
        }
    }
    return side;
}

/// The brace across the top has snapped in the middle.
MeshBuilder SnappedBrace() {
    const Outline half{{-0.47f, -0.06f}, {0.03f, -0.06f},  {-0.045f, -0.02f},
                       {0.01f, 0.015f},  {-0.075f, 0.06f}, {-0.47f, 0.06f}};
    const MeshBuilder stump = shapes::Extrude(half, 0.03f).Move({-0.012f, 0, 0}).Paint(Batten);
    // The second stump is the first turned half round, so the jagged ends face each other across a
    // crack, about 0.07 wide along both long edges.
    return MeshBuilder(stump).Add(MeshBuilder(stump).Rotate({0, 180, 0})).Rotate({0, -45, 0});
}

MeshRef CrateMesh() {
    constexpr float Core = Width - 0.07f;
    // The rest of the height is left to the boards: 0.52 plus a 0.045 batten comes to about
    // Height.
    const Vec3 onTop{0, Height - 0.04f, 0};
    // Only the lid and the side at negative z are boarded; the other faces stay bare core. The
    // brace joins the lid before the move, so it is lifted with it.
    return shapes::Box({Core, onTop.y, Core})
        .Move(onTop / 2.0f)
        .Paint(Gap)
        .Add(Side(Vec2(Width), 4).Add(SnappedBrace()).Move(onTop))
        .Add(Side({Width, onTop.y}, 2).Rotate({-90, 0, 0}).Move({0, onTop.y / 2, -Core / 2}))
        .Build();
}

ParticleSettings Splinters() {
    return {.shape = ParticleShape::Shard,
            .burst = 18,
            .lifetime = {0.35f, 0.6f},
            .speed = {3, 5},
            .spin = 400,
            .radius = 0.35f,
            .palette = {Plank, Batten}};
}

/// Where the plank's flight ends: all round the crate, some high and some low.
BrokenBoxRigidObject& AddPiece(Node& parent, int index) {
    static const MeshRef mesh = Board({0.8f, 0.2f}, 0.07f, Batten).Build();
    // The pieces stand 45 degrees apart, starting at 20: piece 0 ends at x 0.31, z 0.85 and height
    // 0.45, piece 1 at x 0.82, z 0.38 and height 0.9.
    const float yaw = 360.0f * static_cast<float>(index) / PieceCount + 20;
    const Vec3 end{0.9f * std::sin(Radians(yaw)), index % 2 ? 0.9f : 0.45f, 0.9f * std::cos(Radians(yaw))};
    MeshRenderer& plank = AddMesh(parent, "plank", mesh, Material::Plastic(colors::White, 0.15f), end);
    // Fold later stores this pose as the target, so it has to be set before Fold runs.
    return plank.node.SetLocalEuler({index % 2 ? 35 : -25, yaw + 30, 20}).Add<BrokenBoxRigidObject>();
}

}  // namespace

Ref<BrokenBoxParent> BrokenBoxParent::Build(Node& parent) {
    return Assemble<BrokenBoxParent>(parent, "BrokenBox", [](BrokenBoxParent& box, Node& root) {
        static const MeshRef crate = CrateMesh();
        box.boxAll = root.AddChild("whole");
        box.boxAll->Add<ContactShadow>(Vec2(Width + 0.06f), 0.06f);
        box.boxObjects.emplace_back(AddMesh(*box.boxAll, "crate", crate, Material::Plastic(colors::White, 0.15f)).node);

        const Vec3 middle{0, Height / 2, 0};
        box.brokenBoxAll = root.AddChild("pieces", middle + Vec3(0, 0.2f, 0));
        box.brokenBoxAll->SetActive(false);
        for (int i = 0; i < PieceCount; ++i) box.brokenBoxRigidObjects.emplace_back(AddPiece(*box.brokenBoxAll, i));
        box.breakDuration = 0.45f;
        box.woodParticle = root.AddChild("splinters", {0, Height, 0}).Add<ParticleSystem>(Splinters());
        box.woodParticle->node.SetActive(false);

        for (const Vec3& side : {Vec3(0, 0, 1), Vec3(1, 0, 0), Vec3(0, 0, -1), Vec3(-1, 0, 0)}) {
            box._brokenBoxCellFinders.emplace_back(root.AddChild("finder", side).Add<BrokenBoxCellFinder>(box));
        }
        root.tag = tags::LevelMechanic;
        root.layer = layers::Tap;
        // Just inside a bobbin's box, so that the bobbin takes the taps as soon as it is uncovered.
        root.Add<BoxCollider>(BoxCollider::Role::Pickable, Vec3(0.88f, 0.54f, 0.78f), Vec3(0, 0.32f, 0));
        root.SetActive(false);
    });
}

}  // namespace vintral
