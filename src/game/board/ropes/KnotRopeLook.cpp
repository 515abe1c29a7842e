// The rope as it is seen. No rule reads any of this.

#include "engine/render/Rope.h"
#include "game/board/bobbins/BobbinParent.h"
#include "game/board/ropes/KnotRope.h"
#include "game/board/ropes/KnotRopeManager.h"
#include "game/foundation/materials/MaterialManager.h"
#include "game/foundation/save/Prefs.h"
#include "game/foundation/slots/FootageHooks.h"

namespace vintral {
namespace {

constexpr float YarnRadius = 0.062f;
constexpr float EdgeWidth = 0.016f;
constexpr float Stiffness = 140;
constexpr float Damping = 11;
constexpr float ReelSeconds = 0.2f;
constexpr float ScrollLength = 2000;
constexpr float ScrollSeconds = 50;

/// Keeps the rope in sight on a table of its own shade.
Material EdgeFor(Color yarn) {
    // A weighted brightness, in which green counts most. Pure blue gives 0.11 and gets a lighter
    // edge, while pure green gives 0.59 and gets a darker one.
    const bool isDark = 0.3f * yarn.r + 0.59f * yarn.g + 0.11f * yarn.b < 0.4f;
    return Material::Outline(isDark ? yarn.Lighter(0.45f) : yarn.Darker(0.5f), EdgeWidth);
}

/// How a pair of footage settings compares with its defaults, within what the springs can bear.
float FootageFactor(std::string_view factorKey, float usualFactor, std::string_view iterationsKey) {
    constexpr int UsualIterations = 8;
    // With nothing saved both ratios are 1, so the springs keep their usual values. Dividing by
    // the usual factor is what makes 1.4 count as 1.
    const float factor = Prefs::GetFloat(factorKey, usualFactor) / usualFactor;
    // The count becomes a float before the division, so 12 iterations give 1.5 and not 1. A saved
    // 0 ends at 0.1, so a spring never loses all its force.
    return std::clamp(factor * float(Prefs::GetInt(iterationsKey, UsualIterations)) / UsualIterations, 0.1f, 4.0f);
}

}  // namespace

Ref<KnotRope> KnotRope::Build(Node& parent) {
    return Assemble<KnotRope>(parent, "KnotRope", [](KnotRope& rope, Node& node) {
        rope.knotRopeFirstAttachment = node.AddChild("knotEnd");
        rope.knotRopeSecondAttachment = node.AddChild("bobbinEnd");
        rope.obiRod = node.Add<Rope>(rope.knotRopeFirstAttachment, rope.knotRopeSecondAttachment, Material());
        rope.obiRod->radius = YarnRadius;
        rope.obiRod->stiffness = Stiffness;
        rope.obiRod->damping = Damping;
        rope.obiRod->endAxis = {0, 0, 1};
        // It arches over the stitches and the slots' rims rather than through them.
        rope.obiRod->sag = {0.05f, 0.06f, 0};
        node.SetActive(false);
    });
}

// Starts from the constants and not from the rope's present values, so repeated calls don't
// multiply up.
void KnotRope::ApplyFootageSettings() {
    obiRod->stiffness = Stiffness * FootageFactor("StretchShearFactor", 1.4f, "StretchSheariterations");
    obiRod->damping = Damping * FootageFactor("BendTwistFactor", 1, "BendTwistiterations");
    FootageRopeSettings.Run();
}

// _bobbinParent must be set by now, because the colour comes from its id. The material goes on
// before the scrolling starts, since the scroll begins at that material's offset.
void KnotRope::Unroll(Vec3 start) {
    SetMaterial(MaterialManager::Instance()->GetObiRopeMaterial(_bobbinParent->GetBobbinId()));
    knotRopeFirstAttachment->SetPosition(start);
    knotRopeSecondAttachment->SetPosition(start);
    KnotRopeManager::Instance()->AddObiSolver(obiRod);
    node.SetActive(true);
    MoveTextureOffset();
}

void KnotRope::SetMaterial(const Material& material) {
    obiRod->materials = {material, EdgeFor(material.color)};
}

void KnotRope::SetHighlightMaterial() {
    // Keeps the yarn and swaps only the edge. The next SetMaterial brings the usual edge back.
    obiRod->materials = {obiRod->GetMaterial(), MaterialManager::Instance()->GetHighlightMaterial()};
}

void KnotRope::MoveTextureOffset() {
    // The target is relative to the present offset. It averages 40 units a second.
    _offsetTweener = tween::MaterialOffset(obiRod, obiRod->GetMaterial().offset - Vec2(0, ScrollLength), ScrollSeconds);
}

void KnotRope::AttachTo(Ref<Node> point) {
    obiRod->endPoint = point;
}

Tween KnotRope::ReelIn() {
    const Vec3 from = knotRopeFirstAttachment->Position();
    // The start is fixed when the pull begins, but the bobbin's end is read again at every step,
    // so the loose end still arrives if that point moves meanwhile.
    const auto pull = [this, from](float t) {
        knotRopeFirstAttachment->SetPosition(Lerp(from, obiRod->endPoint->Position(), t));
    };
    return tween::Float(this, 0, 1, ReelSeconds, pull).Eased(Ease::InOutSine);
}

// Ends the scroll, which would otherwise run on for a hidden rope, and ties the rope to its own
// second end again so that it lets go of the point it was attached to.
void KnotRope::ResetRope() {
    _offsetTweener.Kill();
    KnotRopeManager::Instance()->RemoveObiSolver(obiRod);
    AttachTo(knotRopeSecondAttachment);
    node.SetActive(false);
}

}  // namespace vintral
