/*
 * Builds the pin's nodes and its mesh, and fits them to the number of barred cells. Build leaves
 * the model empty, because the length comes with the stored data. FitToLength then stretches the
 * pin's node along x and undoes the stretch for the children that must keep their true size.
 */
#include "engine/physics/BoxCollider.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/MeshRenderer.h"
#include "game/board/grid/GridLayout.h"
#include "game/mechanics/pin/PinCellFinder.h"
#include "game/mechanics/pin/PinParent.h"

namespace vintral {
namespace {

constexpr Color Steel = Color::Hex(0xe6ebf3);
constexpr Color Edge = Color::Hex(0x3d4668);
constexpr Color Clasp = Color::Hex(0xf0427f);
constexpr float WireRadius = 0.052f;
constexpr float CoilRadius = 0.43f;
/// Just over a closed bobbin.
constexpr float WireHeight = 0.47f;
constexpr float WireSpread = 0.19f;

/// A safety pin: its coil goes round the anchor's bobbin, and its clasp lies on the last barred cell.
MeshRef MakeSafetyPin(int length) {
    const float end = length + 0.1f;
    std::vector<Vec3> wire{{end, 0, WireSpread}, {0.9f, 0, WireSpread}, {0.66f, 0, WireSpread + 0.02f}};
    // 16 points from 45 to 315 degrees leave the coil open towards +x, where the two straight
    // wires run off.
    for (int degrees = 45; degrees <= 315; degrees += 18) {
        wire.emplace_back(CoilRadius * std::cos(Radians(degrees)), 0, CoilRadius * std::sin(Radians(degrees)));
    }
    wire.insert(wire.end(), {{0.66f, 0, -WireSpread - 0.02f}, {0.9f, 0, -WireSpread}, {end, 0, -WireSpread}});

    MeshBuilder pin = shapes::Tube(wire, WireRadius, 6).Paint(Steel);
    pin.Add(shapes::Torus(CoilRadius, WireRadius, 18, 5).Move({0, -0.1f, 0}).Paint(Steel));
    // The last three points cut a notch 0.14 deep into the edge that faces the coil.
    const Outline cap{{0, -0.28f}, {0.42f, -0.28f}, {0.42f, 0.28f}, {0, 0.28f}, {0, 0.1f}, {0.14f, 0}, {0, -0.1f}};
    pin.Add(shapes::Extrude(outlines::Rounded(cap, 0.16f), 0.15f, 0.04f).Move({end - 0.04f, -0.06f, 0}).Paint(Clasp));
    return pin.Move({0, WireHeight, 0}).Build();
}

}  // namespace

Ref<PinParent> PinParent::Build(Node& parent) {
    return Assemble<PinParent>(parent, "PinParent", [](PinParent& pin, Node& node) {
        pin.boxCollider = AddFinderBox(node);
        pin.pinCellFinder = PinCellFinder::Build(pin);
        // The extra node takes the counter-scale, which leaves the model's own scale free for the
        // tween in Open.
        pin.pinModel = node.AddChild("trueSize").AddChild("pinModel");
    });
}

void PinParent::FitToLength() {
    // Never below 1, so the divisions below are sound: 0 gives 1, and 2.6 gives 3.
    const int length = RoundToInt(std::clamp<float>(s.x, 1, GridLayout::MaxSide));
    const Vec3 stretch(length, 1, 1);
    node.SetLocalScale(stretch);
    // The centre is in stretched units: for length 4 it is 0.625, times 4 = 2.5, the middle of
    // cells 1 to 4.
    boxCollider->center.x = 0.5f + 0.5f / length;
    pinCellFinder->node.SetLocalScale(1.0f / stretch);
    pinModel->Parent()->SetLocalScale(1.0f / stretch);

    // The length is part of the key, so pins of equal length share one mesh.
    const MeshRef mesh = CachedMesh(fmt::format("safety pin {}", length), [&] { return MakeSafetyPin(length); });
    pinModel->Add<MeshRenderer>(mesh, std::vector{Material::Metal(colors::White), Material::Outline(Edge, 0.022f)});
}

}  // namespace vintral
