// The cushion and its needles. The group faces the camera, so here y runs up the screen.

#include "engine/render/MeshBuilder.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/paint/WorldSprite.h"
#include "game/boosters/needle/MagicNeedleBooster.h"
#include "game/boosters/needle/MagicNeedleGroup.h"
#include "game/kit/Theme.h"

namespace vintral {
namespace {

constexpr Color Velvet = Color::Hex(0xf2546b);
constexpr Color Gold = Color::Hex(0xffc93c);
constexpr Color Beech = Color::Hex(0xd9a066);

// Half-width and half-height of the cushion, before OnCushion narrows it at the grooves.
constexpr float CushionRadius = 2.1f;
constexpr float CushionHeight = 1.25f;
// Sets the number of grooves and of seams together. The sphere in MakeCushion also takes its
// detail from it, as a multiple, so changing it here keeps all three in step.
constexpr int Lobes = 8;
/// Tipped towards the camera, so that its top shows.
constexpr Vec3 CushionTilt{-24, 0, 0};
/// The needle in a bobbin leans to the top left of the screen.
constexpr Vec3 PiercingEuler{35, 0, 38};
// Places the ring of the eye and the sparkles. The thread in MakeNeedle has the same height
// written out as 4.7, so move that point too.
constexpr float EyeHeight = 4.7f;

Vec3 OnCushion(float around, float up) {
    const float pinch = 0.9f + 0.1f * std::sqrt(std::abs(std::sin(around * Lobes / 2)));
    const float reach = CushionRadius * std::cos(up) * pinch;
    // The height is pinched as well, so along a groove the top is at 1.125, not 1.25.
    return {reach * std::cos(around), CushionHeight * std::sin(up) * pinch, reach * std::sin(around)};
}

// Follows the surface from 60 degrees below the waist to the very top. At a multiple of 45 degrees
// it lies in a groove, and there all seams meet at one point, which the leaf covers.
MeshBuilder Seam(float around) {
    std::vector<Vec3> path;
    for (int degrees = -60; degrees <= 90; degrees += 10)
        path.push_back(OnCushion(around, glm::radians(float(degrees))));
    return shapes::Tube(path, 0.075f).Paint(Gold);
}

MeshRef MakeCushion() {
    // Each point of the unit sphere gives back its two angles, and OnCushion puts it where they
    // lead. The clamp keeps a y that rounding has pushed just past 1 from making asin return NaN.
    MeshBuilder cushion = shapes::Sphere(1, Lobes * 6).Deform([](Vec3 point) {
        return OnCushion(std::atan2(point.z, point.x), std::asin(std::clamp(point.y, -1.0f, 1.0f)));
    });
    for (int lobe = 0; lobe < Lobes; ++lobe) cushion.Add(Seam(glm::radians(360.0f * float(lobe) / Lobes)));
    const MeshBuilder leaf = shapes::Extrude(outlines::Rounded(outlines::Star(6, 0.85f, 0.4f), 0.08f), 0.14f, 0.05f);
    cushion.Add(MeshBuilder(leaf).Move({0, CushionHeight - 0.08f, 0}).Paint(kit::Go));
    cushion.Add(shapes::Cylinder(1.85f, 0.4f, 32, 0.12f).Move({0, -CushionHeight - 0.1f, 0}).Paint(Beech));
    // The tilt comes last, so that the seams, leaf and base can be placed on an upright cushion
    // and then lean with it as one piece.
    return cushion.Rotate(CushionTilt).Build();
}

MeshRef MakeBulge() {
    // Both sizes come from the same torus, so their vertices match one to one, as a blend shape
    // needs. Raising its weight swells the ring from 0.3 to full size.
    const auto ring = [](float scale) { return shapes::Torus(0.17f, 0.09f, 12).Scale(scale).Rotate(CushionTilt); };
    return ring(0.3f).AddBlendShape(ring(1)).Build();
}

/// Along y, with its origin where a bobbin sits on it.
MeshRef MakeNeedle() {
    MeshBuilder needle =
        shapes::Lathe({{0, -2.6f}, {0.13f, -1.9f}, {0.22f, -0.8f}, {0.26f, 2}, {0.3f, 3.8f}, {0, 4}}, 12);
    // The ring is stood up first and stretched afterwards, so that the stretch runs along the
    // needle.
    needle.Add(shapes::Torus(0.42f, 0.19f, 20, 8).Rotate({90, 0, 0}).Scale({1, 2, 1}).Move({0, EyeHeight, 0}));
    // Goes through the middle of the eye, from positive z in front of it to negative z behind.
    const auto thread = shapes::Spline({{-1.3f, 3.2f, 0.4f},
                                        {-0.9f, 4.5f, 0.5f},
                                        {0, 4.7f, 0},
                                        {0.9f, 4.4f, -0.5f},
                                        {0.8f, 3.3f, -0.4f},
                                        {1.4f, 2.4f, -0.3f}});
    return needle.Add(shapes::Tube(thread, 0.15f).Paint(Color::Hex(0x5fd4ff))).Build();
}

// There is no burst, only a looping rate, so the sparkles keep coming for as long as the node is
// enabled.
ParticleSettings Sparkle() {
    return {.shape = ParticleShape::Sparkle,
            .burst = 0,
            .rate = 9,
            .looping = true,
            .playOnEnable = true,
            .speed = {0.6f, 1.6f},
            .size = {0.7f, 1.3f},
            .radius = 1.1f,
            .coneAngle = 180,
            .gravity = {},
            .palette = {colors::White, Color::Hex(0xffe97a)}};
}

}  // namespace

// `side` is -1, 0 or 1. The outer needles mirror each other in place and lean, and at 0 every
// sideways term vanishes. The meshes are static, so the three needles share one of each.
Ref<MagicNeedleBooster> MagicNeedleBooster::Build(Node& parent, Node& cushion, float side) {
    static const MeshRef needle = MakeNeedle();
    static const MeshRef bulge = MakeBulge();
    return Assemble<MagicNeedleBooster>(parent, "MagicNeedleBooster", [&](MagicNeedleBooster& self, Node& root) {
        const Vec3 hole = side == 0 ? Vec3(0, 0.78f, -1.25f) : Vec3(side * 1.1f, 0.66f, -1.05f);
        root.SetLocalPosition(hole).SetActive(false);
        self.childModel = root.AddChild("childModel");
        self.childModel->SetLocalEuler({0, 0, side * -16}).SetLocalScale(BodyScale);
        self.childModelUpPosition = {side * 0.6f, 2.1f, 0};

        // The model is mounted so that it stands upright at rest, and leans into the bobbin once the tip has turned.
        const Quat facing = FromEuler(MagicNeedleGroup::Upright);
        const Quat body = facing * FromEuler(StabEuler);
        // Worked back from the final pose: with the body at StabEuler and magicNeedleModel at
        // TipEuler, body * tip * mount cancels down to PiercingEuler. At rest the inverse on
        // magicNeedleModel cancels the mount instead.
        const Quat mount = glm::inverse(body * FromEuler(TipEuler)) * FromEuler(PiercingEuler);
        const Vec3 bodyToBobbin = Vec3(0, 0.45f, 0) - FromCell - facing * StabPosition * FlightScale;
        // Takes the offset to the bobbin out of the body's rotation and both scales, which makes
        // it a local position under childModel.
        self._tipStabPosition = glm::inverse(body) * bodyToBobbin / (FlightScale * BodyScale);
        self.magicNeedleModel = self.childModel->AddChild("magicNeedleModel").SetLocalRotation(glm::inverse(mount));
        Node& model = AddMesh(*self.magicNeedleModel, "needle", needle, Material::Metal(Gold)).node;
        model.SetLocalRotation(mount);

        self.starParticleSystem = model.AddChild("starParticleSystem", {0, EyeHeight, 0});
        self.starParticleSystem->Add<ParticleSystem>(Sparkle());
        // Hangs on the cushion and not on the needle, so it stays at the hole when the needle
        // leaves. `hole` serves under both parents, which holds while the cushion's node has no
        // offset of its own.
        self.pillowShader = AddMesh(cushion, "pillowShader", bulge, Material::Felt(Velvet), hole);
        self.pillowShader->node.SetActive(false);
    });
}

Ref<MagicNeedleGroup> MagicNeedleGroup::Build(Node& parent) {
    static const MeshRef cushion = MakeCushion();
    return Assemble<MagicNeedleGroup>(parent, "MagicNeedleGroup", [](MagicNeedleGroup& self, Node& root) {
        root.SetLocalPosition({-11, 6.5f, -7}).SetLocalEuler(Upright + Vec3(0, 0, 25)).SetActive(false);
        self.parent = root.AddChild("parent", {0, 1.5f, 0});
        self.pillowModel = AddMesh(*self.parent, "pillowModel", cushion, Material::Felt(Velvet)).node;
        // The cushion must exist by now, because each needle adds its bulge to it.
        self.firstMagicNeedleBooster = MagicNeedleBooster::Build(*self.parent, *self.pillowModel, -1);
        self.secondMagicNeedleBooster = MagicNeedleBooster::Build(*self.parent, *self.pillowModel, 0);
        self.thirdMagicNeedleBooster = MagicNeedleBooster::Build(*self.parent, *self.pillowModel, 1);

        // A child of the root and not of `parent`, so moving the cushion does not move the
        // dimming. It starts fully transparent.
        self.blackEffect = root.AddChild("blackEffect").Add<WorldSprite>(Sprite(), Vec2(80));
        self.blackEffect->color = kit::Dimming.WithAlpha(0);
        self.blackEffect->sortingOrder = 50;
    });
}

}  // namespace vintral
