/*
 * Builds the garage's box from simple shapes and puts the row count on its lid. The mesh is made
 * at the first Build and shared by later garages. The node is left inactive for Init to switch on.
 */
#include "engine/render/MeshBuilder.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/paint/WorldText.h"
#include "game/mechanics/garage/GarageParent.h"

namespace vintral {
namespace {

constexpr Color Wood = Color::Hex(0xc98a4b);
constexpr Color LidWood = Color::Hex(0xecc088);
constexpr Color Paper = Color::Hex(0xfffaf0);
constexpr Color Ink = Color::Hex(0x5b3a2e);
constexpr Vec2 Footprint{1.06f, 0.74f};
constexpr float BodyHeight = 0.27f;
constexpr float LidHeight = 0.06f;
/// The middle of the four rows that the box hides, a little forward to make up for its height.
constexpr Vec3 Center{0, 0.03f, 0.02f};

/// A wooden sewing box with a dark slot in its front, from which the rows come.
MeshRef BoxMesh() {
    // The body is 0.04 smaller than the lid both ways, so the lid juts out by 0.02 all round.
    MeshBuilder box = shapes::Plate(Footprint - Vec2(0.04f), 0.1f, BodyHeight).Paint(Wood);
    // The body's front is at -0.35 and the slot runs from -0.365 to -0.345, so it shows 0.015 in
    // front of the wood.
    box.Add(shapes::Box({0.88f, 0.17f, 0.02f}).Move({0, 0.09f, 0.015f - Footprint.y / 2}).Paint(Ink));
    box.Add(shapes::Plate(Footprint, 0.12f, LidHeight, 0.03f).Move({0, BodyHeight, 0}).Paint(LidWood));

    MeshBuilder inlay = shapes::Stitches(outlines::RoundedRect(Footprint - Vec2(0.15f), 0.07f), 0.07f, 0.045f, 0.022f);
    inlay.Paint(Wood.Darker(0.15f));
    inlay.Add(shapes::Cylinder(0.27f, 0.012f, 20).Paint(Wood.Darker(0.15f)));
    // The paper is smaller but thicker than the disc under it, which leaves a darker ring 0.03
    // wide.
    inlay.Add(shapes::Cylinder(0.24f, 0.02f, 20).Paint(Paper));
    for (const float side : {-1.0f, 1.0f}) {
        MeshBuilder arrow = shapes::Flat(outlines::Arrow(0.24f, 0.15f, 0.06f)).Rotate({0, 180, 0});
        inlay.Add(arrow.Move({side * 0.36f, 0, 0}).Paint(Ink.Lighter(0.15f)));
    }
    return box.Add(inlay.Move({0, BodyHeight + LidHeight + 0.004f, 0})).Build();
}

}  // namespace

Ref<GarageParent> GarageParent::Build(Node& parent) {
    return Assemble<GarageParent>(parent, "GarageParent", [](GarageParent& garage, Node& node) {
        static const MeshRef mesh = BoxMesh();
        AddMesh(node, "box", mesh, Material::Plastic(colors::White, 0.15f), Center);
        // The number has a node of its own, so that TextScaleEffect can make it pop without the
        // box.
        garage.textParent = node.AddChild("textParent", Center + Vec3(0, BodyHeight + LidHeight + 0.04f, 0));
        garage.amountText = garage.textParent->SetLocalEuler({90, 0, 0}).Add<WorldText>("", 0.44f).SetMaxWidth(0.38f);
        garage.amountText->color = Ink;
        node.SetActive(false);
    });
}

}  // namespace vintral
