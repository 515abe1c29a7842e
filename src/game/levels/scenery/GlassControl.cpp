#include "game/levels/scenery/GlassControl.h"

#include "engine/render/MeshBuilder.h"
#include "engine/render/MeshRenderer.h"
#include "game/board/fabrics/Knot.h"
#include "game/foundation/config/LocalRemoteManager.h"
#include "game/foundation/materials/ColorModeObject.h"
#include "game/foundation/rendering/GpuManager.h"
#include "game/levels/format/LevelContext.h"
#include "game/levels/scenery/ClothUpParent.h"
#include "game/levels/scenery/LevelDesign.h"

namespace vintral {
namespace {

constexpr float LeftMargin = 0.345f;
constexpr float RightMargin = 0.255f;
/// The rod's axis, from the feet of its stands.
constexpr Vec3 RodOffset{0, 0.24f, -0.08f};
constexpr float RodRadius = 0.165f;
constexpr Color RodWood = Color::Hex(0xe2ad6c);
/// How far the backing reaches past the front row, and under the rod.
constexpr float Hem = 0.5f;
constexpr float Tuck = 0.28f;
/// A stitch whose origin is this far beyond the rod has no part in front of it.
constexpr float StitchReach = 0.16f;
/// Far wider than any screen. A damaged level could ask for a seam that takes for ever to stitch.
constexpr float MaxWidth = 100;

MeshRef RodMesh() {
    constexpr float Length = GlassControl::RodLength;
    return shapes::Cylinder(RodRadius, Length, 16).Move({0, -Length / 2, 0}).Rotate({0, 0, 90}).Build();
}

/// A turned knob with a collar, on the end of the rod that `side` points to.
MeshRef KnobMesh(float side) {
    MeshBuilder knob = shapes::Sphere(0.235f, 18).Move({0, -0.075f, 0});
    knob.Add(shapes::Torus(RodRadius + 0.005f, 0.035f, 16, 6).Move({0, -0.27f, 0}).Shade(0.86f));
    return knob.Rotate({0, 0, -90 * side}).Move(RodOffset).Build();
}

/// A stitched mat that hangs from the origin towards the front.
MeshRef BackingMesh(float width, float length) {
    return CachedMesh(fmt::format("fabric backing {:.2f} {:.2f}", width, length), [=] {
        const Vec2 size{width, length};
        MeshBuilder mat = shapes::Flat(outlines::RoundedRect(size, 0.24f));
        MeshBuilder seam = shapes::Stitches(outlines::RoundedRect(size - Vec2(0.17f), 0.17f), 0.13f, 0.09f, 0.03f);
        return mat.Add(seam.Move({0, 0.002f, 0}).Shade(1.45f)).Move({0, 0.006f, -length / 2}).Build();
    });
}

void LimitKnots(float maxZ) {
    if (const Ref<GpuManager> gpu = GpuManager::Instance(); gpu && gpu->GetGPUInstancing()) {
        gpu->GetGPUInstancing()->maxZ = maxZ;
    }
}

}  // namespace

Ref<GlassControl> GlassControl::Build(Node& parent) {
    return Assemble<GlassControl>(parent, "GlassControl", [&parent](GlassControl& glass, Node& node) {
        static const MeshRef rod = RodMesh();
        static const MeshRef leftKnob = KnobMesh(-1);
        static const MeshRef rightKnob = KnobMesh(1);
        static const MeshRef curtain = shapes::Box({1, 2, 30}).Move({0, 0.9f, 15}).Build();
        Material wood = Material::Plastic(RodWood, 0.35f);
        wood.ground = true;  // Half of the rod lies behind the curtain.

        glass.glassTop = AddMesh(node, "glassTop", rod, wood).node;
        glass.glassStandLeft = AddMesh(node, "glassStandLeft", leftKnob, wood).node;
        glass.glassStandRight = AddMesh(node, "glassStandRight", rightKnob, wood).node;
        glass.curtain = AddMesh(node, "curtain", curtain, Material::Occluder()).node;
        glass.clothUpParent = ClothUpParent::Build(node);
        glass.backing = ColorModeObject::Build(parent, "backing", BackingMesh(1, 1), ColorMode::Backing)->meshRenderer;
        glass.backing->SetEnabled(false);
        node.SetActive(false);
    });
}

void GlassControl::Set(Ref<Knot> leftKnot, Ref<Knot> rightKnot) {
    node.SetActive(true);
    const float frontZ = leftKnot->node.Position().z;
    const float z = frontZ + LocalRemoteManager::Instance()->glassIncreaseZValue;
    const float left = leftKnot->node.Position().x - LeftMargin;
    const float right = rightKnot->node.Position().x + RightMargin;
    const float width = std::min(std::abs(right - left), MaxWidth);
    Frame((left + right) / 2, width, frontZ, z + RodOffset.z);

    const Ref<LevelDesign> design = LevelDesign::Instance();
    const bool isKnotCovered = design && design->GetData()->isKnotCovered;
    if (isKnotCovered && !CurrentLevelOverride().removeKnotCovered) return SetClothUpParent();

    glassStandLeft->SetPosition({left, 0, z});
    glassStandRight->SetPosition({right, 0, z});
    glassTop->SetLocalScale({width / RodLength, 1, 1}).SetPosition(Vec3(0, 0, z) + RodOffset);
}

void GlassControl::Frame(float centerX, float width, float frontZ, float rodZ) {
    const Vec3 top{centerX, 0, rodZ};
    backing->mesh = BackingMesh(width, rodZ - frontZ + Hem + Tuck);
    backing->node.SetPosition(top + Vec3(0, 0, Tuck));
    backing->SetEnabled(true);
    curtain->SetLocalScale({width, 1, 1}).SetPosition(top);
    clothUpParent->node.SetPosition(top);
    clothUpParent->SetWidth(width);
    LimitKnots(rodZ + StitchReach);
}

void GlassControl::SetClothUpParent() {
    clothUpParent->Open();
    for (const Ref<Node>& part : {glassStandLeft, glassStandRight, glassTop}) part->SetActive(false);
}

float GlassControl::HiddenFromZ() const {
    if (!node.IsActive()) return INFINITY;
    return curtain->Position().z - (clothUpParent->node.IsActive() ? ClothUpParent::Length : 0);
}

void GlassControl::OnDisable() {
    if (backing) backing->SetEnabled(false);
    LimitKnots(INFINITY);
}

}  // namespace vintral
