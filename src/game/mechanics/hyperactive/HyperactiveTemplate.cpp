/*
 * Builds the hyperactive marker, a lightning bolt between two wings, as one mesh coloured through
 * its vertices and drawn with a single white material. The bolt and the wings are separate
 * builders, which Build joins and mounts on the spool's top. The root is left hidden, so the
 * bobbing starts only once the marker has both been given its bobbin and been shown.
 */
#include "engine/render/MeshBuilder.h"
#include "engine/render/MeshRenderer.h"
#include "game/mechanics/hyperactive/HyperactiveParent.h"

namespace vintral {
namespace {

constexpr Color Bolt = Color::Hex(0xffdf3d);
constexpr Color Edge = Color::Hex(0x3a2d5c);
/// The marker rides below the spool's top, and a little before its middle.
constexpr Vec3 OnSpoolTop{0.048f, 0.355f, 0};

MeshBuilder Lightning() {
    const Outline face{{0.13f, 0.27f},   {-0.15f, -0.035f}, {-0.015f, -0.035f},
                       {-0.13f, -0.27f}, {0.15f, 0.055f},   {0.02f, 0.055f}};
    const Outline edge{{0.22f, 0.4f},   {-0.215f, -0.065f}, {-0.065f, -0.065f},
                       {-0.22f, -0.4f}, {0.215f, 0.085f},   {0.072f, 0.085f}};
    // The bright face lies 0.01 above the 0.035 thick dark plate, so the two surfaces do not
    // coincide and flicker.
    return shapes::Extrude(edge, 0.035f).Paint(Edge).Add(shapes::Flat(face).Move({0, 0.045f, 0}).Paint(Bolt));
}

/// Three feathers that fan out towards +x.
MeshBuilder Wing() {
    MeshBuilder wing;
    for (const float feather : {0.0f, 1.0f, 2.0f}) {
        const float length = 0.36f - 0.055f * feather;
        const auto plate = [&](float grow) {
            return shapes::Flat(outlines::RoundedRect(Vec2(length, 0.115f) + 2 * grow, 0.055f + grow, 3));
        };
        MeshBuilder part = plate(0.016f).Paint(Edge).Add(plate(0).Move({0, 0.006f, 0}));
        // The move by half its length puts a feather's inner end on the origin, so the turn fans
        // it about its root. Feather 0 is 0.36 long at -42 degrees, feather 2 is 0.25 long at 18
        // degrees and lies 0.024 lower, which keeps the overlapping feathers apart.
        wing.Add(part.Move({length / 2, 0.012f * (2 - feather), 0}).Rotate({0, 30 * feather - 42, 0}));
    }
    return wing.Rotate({0, 0, 14}).Move({0.2f, 0.005f, 0});
}

}  // namespace

Ref<HyperactiveParent> HyperactiveParent::Build(Node& parent) {
    return Assemble<HyperactiveParent>(parent, "Hyperactive", [](HyperactiveParent& marker, Node& root) {
        // Built on the first call and shared by later markers. The second wing is the first one
        // mirrored in x.
        static const MeshRef mesh = Lightning().Move({0, 0.03f, 0}).Add(Wing()).Add(Wing().Scale({-1, 1, 1})).Build();
        marker.arrowObject = AddMesh(root, "arrow", mesh, Material::Matte(colors::White), OnSpoolTop).node;
        // The marker itself is mounted a quarter turn round.
        marker.arrowObject->SetLocalEuler({0, 90, 0});
        root.SetActive(false);
    });
}

}  // namespace vintral
