/*
 * Assembles the node trees of the key, the padlock and the chained slot out of meshes shaped in
 * code. Each mesh sits in a function-local static, so the first Build that needs it pays for it
 * and later instances share it. The Build functions fill in the component's references and leave
 * the root inactive, so the caller has to switch it on. The chained slot nests a whole padlock,
 * built by the same LockModel::Build, and then overrides its place and scale.
 */
#include "engine/render/MeshRenderer.h"
#include "engine/render/paint/WorldText.h"
#include "game/mechanics/locks/Hardware.h"
#include "game/mechanics/locks/KeyModel.h"
#include "game/mechanics/locks/LockModel.h"
#include "game/mechanics/locks/LockedSlotParent.h"
#include "game/mechanics/markers/CountBadge.h"

namespace vintral {
namespace {

using namespace hardware;

/// The padlock's body floats over its origin, which on a fabric lies among the stitches.
constexpr Vec3 BodyCenter{0, 0.22f, -0.13f};
constexpr Vec3 BodySize{0.48f, 0.17f, 0.38f};
// The top of the body, 0.22 + 0.085 = 0.305. The key targets and the count badge are placed from
// it, so they follow when the body is moved or resized.
constexpr float FaceHeight = BodyCenter.y + BodySize.y / 2;

// The key lies along z with its ring at the back and its teeth in front, so its +z is the
// direction in which it enters a lock.
MeshRef KeyMesh() {
    static const MeshRef mesh = [] {
        MeshBuilder key = shapes::Torus(0.125f, 0.062f, 12, 6).Move({0, 0, -0.24f});
        key.Add(shapes::Capsule(0.055f, 0.56f, 6).Rotate({90, 0, 0}).Move({0, 0, 0.14f}));
        key.Add(shapes::Sphere(0.085f, 8).Scale({1, 1, 0.55f}).Move({0, 0, -0.04f}));
        // Moving a tooth by half its length puts its inner end at x = 0, inside the shaft, so it
        // sticks out towards +x only. The front tooth reaches x = 0.2, the other one 0.16.
        for (const auto& [z, length] : {std::pair(0.33f, 0.2f), std::pair(0.19f, 0.16f)}) {
            key.Add(shapes::RoundedBox({length, 0.08f, 0.09f}, 0.03f, 1).Move({length / 2, 0, z}));
        }
        return key.Build();
    }();
    return mesh;
}

MeshRef BodyMesh() {
    static const MeshRef mesh = [] {
        MeshBuilder keyhole = shapes::Flat(outlines::Circle(0.058f, 10)).Move({0, 0, 0.035f});
        keyhole.Add(shapes::Flat({{-0.045f, -0.1f}, {0.045f, -0.1f}, {0.018f, 0.02f}, {-0.018f, 0.02f}})).Paint(Ink);
        // The flat layers need small gaps, or they would flicker against each other. The face lies
        // 0.003 above the body's top at 0.085, and the keyhole 0.004 above the face, at 0.092.
        MeshBuilder face = shapes::Flat(outlines::RoundedRect({0.34f, 0.26f}, 0.07f, 3)).Shade(1.18f);
        face.Add(keyhole.Move({0, 0.004f, 0})).Move({0, BodySize.y / 2 + 0.003f, 0});
        return shapes::RoundedBox(BodySize, 0.075f).Add(face).Build();
    }();
    return mesh;
}

/// Its origin is the middle of the bend.
MeshRef ShackleMesh() {
    static const MeshRef mesh = [] {
        constexpr float Radius = 0.135f;
        // The legs differ in length: this one runs back to z = -0.3, the other only to -0.24. With
        // the node at z = 0.23 they end at -0.07 and -0.01, both within the body, which spans
        // -0.32 to 0.06. Moving the node or shortening a leg can bring an open tube end into view.
        std::vector<Vec3> bend{{Radius, 0, -0.3f}};
        // Steps of 30 are exact in a float, so the loop does reach 180 and yields seven points. A
        // step with a rounding error could lose the last one.
        for (float angle = 0; angle <= 180; angle += 30) {
            bend.emplace_back(Radius * std::cos(Radians(angle)), 0, Radius * std::sin(Radians(angle)) - 0.12f);
        }
        bend.emplace_back(-Radius, 0, -0.24f);
        return shapes::Tube(bend, 0.047f).Build();
    }();
    return mesh;
}

MeshRef RowChainMesh() {
    // The two halves meet at y = 0.17, z = -0.08. That is inside the padlock's body, which begins
    // at y = 0.135, so the joint stays hidden.
    static const MeshRef mesh = Strand({-0.5f, 0.17f, 0.05f}, {0, 0.17f, -0.08f}, 0.7f)
                                    .Add(Strand({0.5f, 0.17f, 0.05f}, {0, 0.17f, -0.08f}, 0.7f))
                                    .Build();
    return mesh;
}

/// From the two corners on one side of a slot to its middle, which lies towards +x.
MeshBuilder SlotChains() {
    // Returned unbuilt, so that the caller can mirror the strands for the other side before it
    // builds the mesh.
    MeshBuilder chains;
    for (const Vec3& corner : {Vec3(-0.06f, 0, 0.42f), Vec3(0.13f, 0, -0.4f)}) {
        chains.Add(Strand(corner, {0.46f, 0.05f, 0.1f}, 0.72f));
        chains.Add(shapes::Sphere(0.075f, 8).Move(corner).Paint(Iron));
    }
    return chains;
}

}  // namespace

Ref<KeyModel> KeyModel::Build(Node& parent) {
    return Assemble<KeyModel>(parent, "KeyModel", [](KeyModel& key, Node& root) {
        key.meshRenderer = AddEdgedMesh(root, "key", KeyMesh(), Material::Metal(Gold));
        key.meshRenderer->materials.back().outlineWidth = 0.028f;
        root.SetLocalEuler({0, 45, 0}).SetActive(false);
    });
}

Ref<LockModel> LockModel::Build(Node& parent) {
    return Assemble<LockModel>(parent, "LockModel", [](LockModel& lock, Node& root) {
        const Material steel = Material::Metal(Steel);
        lock.darkMaterial = Edge();
        lock.meshRenderer = AddEdgedMesh(root, "body", BodyMesh(), Material::Plastic(Gold), BodyCenter);
        // The shackle has a node of its own, so it can spring while the body stays still.
        lock.lockUp = AddEdgedMesh(root, "lockUp", ShackleMesh(), steel, {0, BodyCenter.y, 0.23f}).node;
        lock.rowChain = AddEdgedMesh(root, "rowChain", RowChainMesh(), steel).node;
        lock.rowChain->SetActive(false);

        const Vec3 keyhole{0, FaceHeight, BodyCenter.z + 0.02f};
        // The key comes in at a slant from the side: heading straight down, it would be seen end on.
        const Vec3 slant{35, 90, 0};
        // Opposite to the way the slanted key points. Both targets lie on this line through the
        // keyhole, 0.55 and 0.2 away, so the key slides 0.35 along its own shaft. The 70 degrees
        // added at the end make it turn on the way in.
        const Vec3 back = FromEuler(slant) * Vec3(0, 0, -1);
        lock.keyTarget = root.AddChild("keyTarget", keyhole + 0.55f * back).SetLocalEuler(slant);
        lock.keyTargetEnd = root.AddChild("keyTargetEnd", keyhole + 0.2f * back).SetLocalEuler(slant + Vec3(0, 0, 70));
        lock.amountText = AddCountBadge(root, {0.22f, FaceHeight + 0.14f, -0.33f}, 0.32f, Ink);
        lock.amountText->node.SetActive(false);
        root.SetLocalScale(RestScale).SetActive(false);
    });
}

Ref<LockedSlotParent> LockedSlotParent::Build(Node& parent) {
    return Assemble<LockedSlotParent>(parent, "LockedSlotParent", [](LockedSlotParent& shut, Node& root) {
        static const MeshRef left = SlotChains().Build();
        static const MeshRef right = SlotChains().Scale({-1, 1, 1}).Build();
        // A slot's pad lies behind its origin.
        Node& onPad = root.AddChild("onPad", {0, 0, 0.31f});
        // `side` is -1 or 1. The chains' inner ends lie 0.46 from their node and the node 0.45
        // from the middle, so before the yaw the two sides overlap by about 0.02.
        const auto addChains = [&](const MeshRef& mesh, float side) -> Node& {
            const Vec3 place{side * 0.45f, 0.12f, -0.1f};
            Node& chains = AddEdgedMesh(onPad, "chains", mesh, Material::Metal(Steel), place).node;
            // Left gets +12 degrees and right -12, the same signs as in SwayTo. Together with the
            // padlock's position below, the parts start in the Taut pose, from which the first
            // sway sets out.
            return chains.SetLocalEuler({0, -side * Taut.chainYaw, 0});
        };
        shut.chainObjectLeft = addChains(left, -1);
        shut.chainObjectRight = addChains(right, 1);
        shut.lockModel = LockModel::Build(onPad);
        // Replaces the RestScale that LockModel::Build has set.
        shut.lockModel->node.SetLocalPosition(Taut.lockPosition).SetLocalScale(1.1f);
        root.SetActive(false);
    });
}

}  // namespace vintral
