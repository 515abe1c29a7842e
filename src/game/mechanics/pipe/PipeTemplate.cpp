/*
 * Builds the pipe in two poses, at rest and with a widened mouth, and adds the count and a soft
 * shadow. Pipe runs once for each pose, and the second becomes the blend shape that
 * PipeParent::TweenMouth drives.
 */
#include "engine/render/MeshBuilder.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/paint/WorldSprite.h"
#include "engine/render/paint/WorldText.h"
#include "game/mechanics/pipe/PipeParent.h"

namespace vintral {
namespace {

constexpr Color Steel = Color::Hex(0x9db4dc);
constexpr Color Brass = Color::Hex(0xffc93c);
constexpr Color Night = Color::Hex(0x26284f);
constexpr float Radius = 0.32f;
constexpr float Axle = 0.31f;
constexpr float CollarStart = 0.22f;
constexpr float Throat = 0.32f;
constexpr float CollarEnd = 0.47f;

/// Lays a profile of (radius, z) along the pipe.
MeshBuilder Along(const Outline& profile) {
    // The lathe turns the profile round an upright axis; the rotation lays that axis along z, and
    // the move lifts it to the axle's height.
    return shapes::Lathe(profile, 16).Rotate({90, 0, 0}).Move({0, Axle, 0});
}

/// A bend that comes up through a flange in the tray, and ends in a brass collar `flare` wider than at rest.
MeshBuilder Pipe(float flare) {
    // At rest this is 0.32 + 0.06 = 0.38, and with a flare of 0.09 it is 0.47. The flare may shift
    // points but not change their number, since a blend shape pairs the points of both poses.
    const float collar = Radius + 0.06f + flare;
    MeshBuilder pipe = Along({{0, -0.43f},
                              {0.13f, -0.405f},
                              {0.24f, -0.33f},
                              {0.3f, -0.22f},
                              {Radius, -0.11f},
                              {Radius + flare / 2, CollarStart}});
    // Paint is called on the whole pipe here and colours the bend as well, so it has to come
    // before the brass parts are added.
    pipe.Add(shapes::Cylinder(Radius, Axle, 16).Move({0, 0, -0.11f})).Paint(Steel);
    pipe.Add(shapes::Cylinder(Radius + 0.07f, 0.09f, 16, 0.03f).Move({0, -0.03f, -0.08f}).Paint(Brass));
    pipe.Add(Along({{Radius, CollarStart - 0.01f},
                    {collar - 0.02f, CollarStart},
                    {collar, CollarStart + 0.03f},
                    {collar, CollarEnd - 0.03f},
                    {collar - 0.025f, CollarEnd},
                    {collar - 0.07f, CollarEnd}})
                 .Paint(Brass));
    // The dark lining runs from the rim at 0.47 back to 0.32 and closes there with a disc, so the
    // mouth looks hollow.
    pipe.Add(Along({{collar - 0.07f, CollarEnd}, {collar - 0.09f, Throat}, {0, Throat}}).Paint(Night));
    const Outline arrow{{-0.11f, CollarStart + 0.055f}, {0.11f, CollarStart + 0.055f}, {0, CollarEnd - 0.035f}};
    // Lies 0.004 above the collar, so the two surfaces don't flicker into each other, and it rises
    // with the flare.
    return pipe.Add(shapes::Flat(arrow).Move({0, Axle + collar + 0.004f, 0}).Paint(Night));
}

}  // namespace

Ref<PipeParent> PipeParent::Build(Node& parent) {
    return Assemble<PipeParent>(parent, "Pipe", [](PipeParent& pipe, Node& root) {
        static const MeshRef mesh = Pipe(0).AddBlendShape(Pipe(0.09f)).Build();
        pipe.skinnedMeshRenderer = AddMesh(root, "body", mesh, Material::Plastic(colors::White, 0.7f));
        pipe.countText = root.AddChild("count").Add<WorldText>("", 0.48f, TextStyle::Outlined(Night)).SetMaxWidth(0.5f);

        Node& ground = root.AddChild("shadow", {0, -0.035f, 0}).SetLocalEuler({90, 0, 0});
        pipe.shadow = ground.Add<WorldSprite>(ShapeStyle{.radius = 0.3f, .feather = 0.14f}, Vec2(1.06f));
        pipe.shadow->color = Color::Hex(0x5b3a2e, 0.35f);
    });
}

}  // namespace vintral
