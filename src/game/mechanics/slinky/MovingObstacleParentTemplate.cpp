/*
 * Assembles a walking spring: a SlinkyParent whose seven coloured coils are stacked into a tower,
 * and a separate child node that looks for neighbouring cells. The obstacle is handed to both
 * parts, so they can call back into it. Coil order and height order run opposite ways here, and
 * the walking and wobbling code relies on that.
 */
#include "engine/physics/BoxCollider.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/MeshRenderer.h"
#include "game/board/grid/BoardTags.h"
#include "game/mechanics/slinky/MovingObstacleParent.h"
#include "game/mechanics/slinky/MovingObstacleRayControl.h"
#include "game/mechanics/slinky/SlinkyCircle.h"
#include "game/mechanics/slinky/SlinkyParent.h"

namespace vintral {
namespace {

constexpr uint32_t Rainbow[] = {0xff4d5e, 0xff9a2e, 0xffdd3c, 0x4fd964, 0x2fd0e8, 0x4a78ff, 0xb45cff};
constexpr float CoilRadius = 0.36f;
constexpr float WireRadius = 0.05f;
constexpr float LowestCoil = 0.1f;
constexpr float CoilPitch = 0.115f;

/// A slanted ring: a stack of them reads as one wound spring, and each can still tumble alone.
MeshRef MakeCoil() {
    return shapes::Torus(CoilRadius, WireRadius, 18, 5).Rotate({0, 0, 5}).Build();
}

}  // namespace

Ref<SlinkyParent> SlinkyParent::Build(MovingObstacleParent& obstacle) {
    return Assemble<SlinkyParent>(obstacle.node, "SlinkyParent", [&](SlinkyParent& slinky, Node& node) {
        static const MeshRef mesh = MakeCoil();
        slinky.movingObstacleParent = obstacle;
        // The full list of heights is needed before the first coil is placed, because the next
        // loop reads it from its end.
        for (int i = 0; i < Count(Rainbow); ++i) slinky.yValues.push_back(LowestCoil + CoilPitch * i);
        for (int i = 0; i < Count(Rainbow); ++i) {
            // The first colour goes on top: coil 0 takes yValues[6] = 0.1 + 0.115 * 6 = 0.79, and
            // coil 6 takes yValues[0] = 0.1.
            const Vec3 place{0, slinky.yValues[Count(Rainbow) - 1 - i], 0};
            Node& coil = AddMesh(node, "circle", mesh, Material::Plastic(Color::Hex(Rainbow[i]), 0.8f), place).node;
            coil.tag = tags::LevelMechanic;
            coil.layer = layers::Tap;
            coil.Add<BoxCollider>(BoxCollider::Role::Pickable, Vec3(2 * CoilRadius, CoilPitch, 2 * CoilRadius));
            coil.Add<SlinkyCircle>(slinky);
            slinky.circles.push_back(coil);
        }
    });
}

Ref<MovingObstacleParent> MovingObstacleParent::Build(Node& parent) {
    return Assemble<MovingObstacleParent>(
        parent, "MovingObstacleParent", [](MovingObstacleParent& obstacle, Node& node) {
            obstacle.slinkyParent = SlinkyParent::Build(obstacle);
            obstacle.movingObstacleRayControl = node.AddChild("RayControl").Add<MovingObstacleRayControl>(obstacle);
            node.SetActive(false);
        });
}

}  // namespace vintral
