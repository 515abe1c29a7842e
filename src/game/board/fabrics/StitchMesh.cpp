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

/// A plump strand in 8 triangles, as a board shows over 1,200 stitches at once: a rim of six points round a ridge of
/// two. Its normals and its shaded rim do the rest.
MeshBuilder Leg() {
    constexpr Vec2 Rim[] = {{0, 1.02f},  {0.95f, 0.56f},   {0.95f, -0.56f},
                            {0, -1.02f}, {-0.95f, -0.56f}, {-0.95f, 0.56f}};
    constexpr uint32_t Front = 6, Back = 7;
    MeshBuilder leg;
    const auto addPoint = [&leg](Vec3 place, Vec2 tilt, float brightness) {
        leg.AddVertex({.position = place * LegRadii,
                       .normal = Normalized({tilt.x, 1, tilt.y}),
                       .color = {brightness, brightness, brightness, 1}});
    };
    for (const Vec2& point : Rim) addPoint({point.x, 0, point.y}, point * Vec2(0.9f, 0.6f), 0.85f);
    for (const float end : {1.0f, -1.0f}) addPoint({0, 0.85f, 0.58f * end}, {0, 0.15f * end}, 1.13f);

    leg.AddTriangle(Front, 5, 0).AddTriangle(Front, 0, 1).AddTriangle(Front, 1, 2).AddTriangle(Front, 2, Back);
    return leg.AddTriangle(Back, 2, 3).AddTriangle(Back, 3, 4).AddTriangle(Back, 4, 5).AddTriangle(Back, 5, Front);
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
