/*
 * Shapes the horseshoe on its sled and assembles the magnet with its sparks. The outline is drawn
 * in x and z and then extruded, and the colours are painted into one mesh that all magnets share.
 */
#include "engine/render/MeshBuilder.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "game/mechanics/magnet/MagnetModel.h"
#include "game/mechanics/magnet/MagnetParent.h"

namespace vintral {
namespace {

constexpr Color Enamel = Color::Hex(0xe8322f);
constexpr Color Steel = Color::Hex(0xdfe5ee);
constexpr Color Sled = Color::Hex(0x3d4668);
constexpr Color Spark = Color::Hex(0xffd23c);
constexpr float OuterRadius = 0.39f;
constexpr float InnerRadius = 0.15f;
constexpr float BendZ = -0.03f;
constexpr float PoleZ = 0.2f;
constexpr float PoleLength = 0.22f;
constexpr float SledHeight = 0.14f;
constexpr float Thickness = 0.3f;

// Runs from the left pole round the outer bend to the right pole, then back along the inner bend.
// The inner steps count down, because the same direction twice would make the outline cross
// itself.
Outline Horseshoe() {
    constexpr int Steps = 8;
    const auto onBend = [](float radius, int step) {
        // From Pi to 2 Pi the arc passes through -z: step 0 is the left end, step 4 the back and
        // step 8 the right end. The outer bend thus reaches back to z = -0.03 - 0.39 = -0.42.
        const float angle = Pi + Pi * step / Steps;
        return Vec2(radius * std::cos(angle), BendZ + radius * std::sin(angle));
    };
    Outline outline{{-OuterRadius, PoleZ}};
    for (int i = 0; i <= Steps; ++i) outline.push_back(onBend(OuterRadius, i));
    outline.insert(outline.end(), {{OuterRadius, PoleZ}, {InnerRadius, PoleZ}});
    for (int i = Steps; i >= 0; --i) outline.push_back(onBend(InnerRadius, i));
    outline.emplace_back(-InnerRadius, PoleZ);
    return outline;
}

MeshRef MakeMagnet() {
    MeshBuilder magnet = shapes::Extrude(Horseshoe(), Thickness, 0.035f).Paint(Enamel);
    for (const float side : {-1.0f, 1.0f}) {
        // Centred on each arm, at x = 0.27 either way. The tip spans z from 0.17 to 0.39 and so
        // sinks 0.03 into the enamel, which ends at 0.2, leaving no gap.
        const Vec3 place{side * (OuterRadius + InnerRadius) / 2, 0, PoleZ + PoleLength / 2 - 0.03f};
        magnet.Add(
            shapes::Plate({OuterRadius - InnerRadius, PoleLength}, 0.04f, Thickness, 0.03f).Move(place).Paint(Steel));
    }
    // The horseshoe is lifted before the sled is added. In the other order the sled would be
    // raised with it.
    magnet.Move({0, SledHeight, 0}).Add(shapes::Plate({0.92f, 0.92f}, 0.2f, SledHeight, 0.04f).Paint(Sled));
    return magnet.Build();
}

ParticleSettings Sparks() {
    return {.shape = ParticleShape::Sparkle,
            .burst = 18,
            .speed = {2.5f, 5},
            .size = {0.25f, 0.5f},
            .radius = 0.25f,
            .coneAngle = 110,
            .palette = {Spark, colors::White, Color::Hex(0x7fd8ff)}};
}

}  // namespace

Ref<MagnetModel> MagnetModel::Build(Node& parent) {
    static const MeshRef mesh = MakeMagnet();
    return AddMesh(parent, "magnetModel", mesh, Material::Plastic(colors::White, 0.6f)).node.Add<MagnetModel>();
}

Ref<MagnetParent> MagnetParent::Build(Node& parent) {
    return Assemble<MagnetParent>(parent, "MagnetParent", [](MagnetParent& magnet, Node& node) {
        magnet.magnetModel = MagnetModel::Build(node);
        // A child of the magnet and not of the model, so it slides along but does not tilt. It
        // stays off until Burst detaches and plays it.
        magnet.magnetParticle = node.AddChild("magnetParticle", {0, 0.3f, 0}).Add<ParticleSystem>(Sparks());
        magnet.magnetParticle->node.SetActive(false);
        node.SetActive(false);
    });
}

}  // namespace vintral
