/*
 * Switches a spool's body between shut and open by tweening one blend shape, and keeps the
 * collider, the outline material and the top disc in step with it. _isOpen makes repeated calls
 * harmless, and both directions share _coverTween, so a new movement replaces the one under way.
 */
#include "game/daily/board/bobbins/DailyBobbinModel.h"

#include "engine/physics/BoxCollider.h"
#include "engine/render/MeshRenderer.h"
#include "game/board/bobbins/SpoolMeasures.h"
#include "game/daily/board/bobbins/DailyBobbinRopeControl.h"

namespace vintral::DailyPuzzleSystem {
namespace {

constexpr float CoverSeconds = 0.1f;
const Vec3 OpenTop{0, 0.908f, 0};

}  // namespace

void DailyBobbinModel::OpenBobbin() {
    if (_isOpen) return;
    _isOpen = true;
    SetColliderEnabled(true);
    topCircleMeshRenderer->node.SetActive(true);
    topCircleMeshRenderer->node.SetLocalPosition(OpenTop);
    SetOutlineMaterial();
    _coverTween.Kill();
    // The cover is put fully shut first, so the opening plays from the same start even when it
    // interrupts a closing.
    skinnedMeshRenderer->SetBlendShapeWeight(0, spool::Closed);
    _coverTween = tween::BlendShape(skinnedMeshRenderer, 0, spool::Open, CoverSeconds).Eased(Ease::InOutSine);
}

void DailyBobbinModel::CloseBobbin() {
    if (!_isOpen) return;
    _isOpen = false;
    SetColliderEnabled(false);
    RemoveOutlineMaterial();
    _coverTween.Kill();
    // The disc drops to its closed place when the cover has finished, not at the start as in
    // OpenBobbin. Its material is copied again then, in case the body's has changed.
    _coverTween = tween::BlendShape(skinnedMeshRenderer, 0, spool::Closed, CoverSeconds)
                      .Eased(Ease::InOutSine)
                      .OwnedBy(this)
                      .OnComplete([this] {
                          topCircleMeshRenderer->node.SetActive(true);
                          topCircleMeshRenderer->node.SetLocalPosition(spool::ClosedTop);
                          SyncTopCircleMaterial();
                      });
}

void DailyBobbinModel::SetColliderEnabled(bool enabled) {
    if (boxCollider) boxCollider->SetEnabled(enabled);
}

void DailyBobbinModel::SetOutlineMaterial() {
    // The list is rebuilt from its first entry, so a second call does not stack another outline.
    // The body material must stay at index 0, since the removal, the disc and SetMaterial all rely
    // on it.
    skinnedMeshRenderer->materials = {skinnedMeshRenderer->materials.front(), outlineMaterial};
}

void DailyBobbinModel::RemoveOutlineMaterial() {
    skinnedMeshRenderer->materials.resize(1);
}

// _isOpen is left as it was: OpenBobbin on a spool that was already open returns at once and does
// not bring the collider back.
void DailyBobbinModel::JumpControl() {
    SetColliderEnabled(false);
    _coverTween.Kill();
    node.SetLocalEuler(Vec3(0)).SetLocalPosition(Vec3(0));
}

void DailyBobbinModel::SyncTopCircleMaterial() {
    topCircleMeshRenderer->materials = {skinnedMeshRenderer->materials.front()};
}

void DailyBobbinModel::SetMaterial(const Material& bobbinMaterial, const Material& ropeMaterial) {
    // Replacing just the first entry keeps the outline of an open spool.
    skinnedMeshRenderer->materials.front() = bobbinMaterial;
    topCircleMeshRenderer->materials = {bobbinMaterial};
    bobbinRopeControl->SetMaterial(ropeMaterial);
}

}  // namespace vintral::DailyPuzzleSystem
