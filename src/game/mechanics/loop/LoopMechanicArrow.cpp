/*
 * Draws one stretch of a loop's track and turns it towards the next cell. The mesh is made once,
 * runs along +z from its own cell, and is shared by all the stretches.
 */
#include "game/mechanics/loop/LoopMechanicArrow.h"

#include "engine/render/MeshBuilder.h"
#include "engine/render/MeshRenderer.h"
#include "game/board/grid/GridCell.h"

namespace vintral {
namespace {

constexpr Color Track = Color::Hex(0x14a9a4);
constexpr Color Paper = Color::Hex(0xfffaf0);

/// Stretches overlap at the cells' centres and make one ribbon. It lies a little under its node, below the bobbins.
MeshRef MakeTrack() {
    // The band is centred half a unit ahead and is longer than a unit by its own width. At width
    // 0.94 it runs from z = -0.47 to 1.47, so its round ends circle both cells' centres. The `y`
    // values set the layers: dark rim, track, then arrows on top.
    const auto band = [](float width, float y, Color color) {
        return shapes::Flat(outlines::RoundedRect({width, 1 + width}, 0.49f * width, 5))
            .Move({0, y, 0.5f})
            .Paint(color);
    };
    const Outline arrowhead{{-0.12f, -0.12f}, {0, -0.06f}, {0.12f, -0.12f}, {0, 0.14f}};
    MeshBuilder track = band(1.04f, -0.019f, Track.Darker(0.35f)).Add(band(0.94f, -0.017f, Track));
    track.Add(shapes::Flat(outlines::Arrow(0.5f, 0.38f, 0.15f)).Move({0, -0.014f, 0}).Paint(Track.Lighter(0.55f)));
    for (const float side : {-1.0f, 1.0f}) {
        track.Add(shapes::Extrude(arrowhead, 0.1f).Move({side * 0.35f, -0.014f, 0.5f}).Paint(Paper));
    }
    return track.Build();
}

}  // namespace

Ref<LoopMechanicArrow> LoopMechanicArrow::Build(Node& parent) {
    return Assemble<LoopMechanicArrow>(parent, "LoopMechanicArrow", [](LoopMechanicArrow& marker, Node& node) {
        static const MeshRef track = MakeTrack();
        marker.arrow = AddMesh(node, "arrow", track, Material::Plastic(colors::White, 0.3f)).node;
    });
}

void LoopMechanicArrow::LookTargetLoopCell(Ref<GridCell> targetLoopCell) {
    // A yaw of 0 looks along +z, hence x before z in atan2: a target straight along +x gives 90.
    // Height is ignored, and the yaw is set in world space, so a turned parent does not matter.
    // The length is not fitted to the distance, so the cells have to be one unit apart.
    const Vec3 towards = targetLoopCell->node.Position() - arrow->Position();
    arrow->SetEuler({0, Degrees(std::atan2(towards.x, towards.z)), 0});
}

}  // namespace vintral
