#include "game/board/fabrics/StitchMesh.h"

#include "engine/render/MeshBuilder.h"
#include "game/Game.h"

namespace vintral {
namespace {

/// Half the width, the height and half the length of one leg of the V.
constexpr Vec3 LegRadii{0.056f, 0.075f, 0.15f};
constexpr float LegSpread = 0.049f;
constexpr float LegSplay = 21;
/// The tip dips into the stitch below it.
constexpr float LegDip = 9;
constexpr Vec3 Center{-0.045f, 0.035f, 0};

/// A plump strand in 14 triangles, as a board shows some 800 stitches at once: a rim of eight points round a crown of
/// four. Its normals and its shaded rim do the rest.
MeshBuilder Leg() {
    MeshBuilder leg;
    const auto addRing = [&leg](int points, float reach, float height, float tilt, float brightness) {
        for (int i = 0; i < points; ++i) {
            const float angle = 2 * Pi * float(i) / float(points);
            const Vec3 outward{std::sin(angle), 0, std::cos(angle)};
            leg.AddVertex({.position = (outward * reach + Vec3(0, height, 0)) * LegRadii,
                           .normal = Normalized(outward * Vec3(tilt, 0, tilt * 0.6f) + Vec3(0, 1, 0)),
                           .color = {brightness, brightness, brightness, 1}});
        }
    };
    addRing(8, 1, 0, 1.2f, 0.74f);
    addRing(4, 0.66f, 0.8f, 0.3f, 1.06f);

    for (uint32_t i = 0; i < 4; ++i) {
        const uint32_t crown = 8 + i;
        const uint32_t nextCrown = 8 + (i + 1) % 4;
        leg.AddTriangle(crown, 2 * i, 2 * i + 1);
        leg.AddTriangle(crown, 2 * i + 1, nextCrown);
        leg.AddTriangle(nextCrown, 2 * i + 1, (2 * i + 2) % 8);
    }
    return leg.AddTriangle(8, 9, 11).AddTriangle(9, 10, 11);
}

MeshRef BuildStitch() {
    // The dark side of the yarn fills the gaps, so that the table does not glint through.
    MeshBuilder stitch = shapes::Plane({0.2f, 0.2f}).Move({0, -0.02f, 0.04f}).Shade(0.55f);
    for (const float side : {-1.0f, 1.0f}) {
        stitch.Add(Leg().Rotate({-LegDip, side * LegSplay, 0}).Move({side * LegSpread, 0, 0}));
    }
    return stitch.Move(Center).Build();
}

}  // namespace

const MeshRef& StitchMesh() {
    static const MeshRef mesh = BuildStitch();
    return mesh;
}

}  // namespace vintral
