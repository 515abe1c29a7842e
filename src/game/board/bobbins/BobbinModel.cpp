/*
 * Dresses and moves a spool's cover: its materials, its top circle, the hidden colour, and the
 * half and merge shapes. An opening runs from the guards through the mounted pieces and the cover
 * tween to the outline, and ends with listing the bobbin as touchable unless it is frozen. The
 * open flag ties it together, because closing is refused while that flag is set and a booster
 * opens the spool without setting it. The parent bobbin must be known first, since colour, ice and
 * double state are read from it.
 */
#include "game/board/bobbins/BobbinModel.h"

#include "engine/physics/BoxCollider.h"
#include "engine/render/MeshRenderer.h"
#include "game/board/bobbins/BobbinManager.h"
#include "game/board/bobbins/BobbinMovement.h"
#include "game/board/bobbins/BobbinParent.h"
#include "game/board/bobbins/BobbinRopeControl.h"
#include "game/board/bobbins/QuestionParticle.h"
#include "game/board/bobbins/SpoolMeasures.h"
#include "game/board/bobbins/SpoolMeshes.h"
#include "game/foundation/config/LocalRemoteManager.h"
#include "game/foundation/materials/MaterialManager.h"
#include "game/foundation/pool/ParticleManager.h"

namespace vintral {
namespace {

constexpr float CoverSeconds = 0.1f;
constexpr float OpeningHop = 0.25f;
constexpr int MergeBobbinCapacity = 20;

}  // namespace

void BobbinModel::Init(Ref<BobbinParent> bobbinParent, Ref<Slot> targetSlot) {
    _bobbinParent = bobbinParent;
    _targetSlot = targetSlot;
}

// The look.

const Material& BobbinModel::ColorMaterial() const {
    return MaterialManager::Instance()->GetBobbingMaterial(_bobbinParent->GetBobbinId());
}

void BobbinModel::SetMaterial(const Material& activeMaterial, const Material& bobbingRopeMaterial) {
    skinnedMeshRenderer->materials = {activeMaterial};
    topCircleMeshRenderer->materials = {activeMaterial};
    bobbinRopeControl->SetMaterial(bobbingRopeMaterial);
    // The assignment above leaves a single material, so an open spool has to get its outline back
    // here.
    if (_isOpen) SetOriginalMaterial();
}

void BobbinModel::SetOriginalMaterial() {
    skinnedMeshRenderer->materials = {ColorMaterial(), MaterialManager::Instance()->GetOutlineMaterial()};
}

void BobbinModel::SetCloseMaterial() {
    skinnedMeshRenderer->materials = {ColorMaterial()};
}

void BobbinModel::SetHighlightMaterial() {
    skinnedMeshRenderer->materials = {ColorMaterial(), MaterialManager::Instance()->GetHighlightMaterial()};
}

// Relies on the colour being first in the list and the outline or highlight second; cutting to one
// entry keeps the colour.
void BobbinModel::DisableOutlineMaterial() {
    skinnedMeshRenderer->materials.resize(1);
}

void BobbinModel::OpenOrCloseTopCircleModel(bool isOpen) {
    topCircleMeshRenderer->node.SetActive(isOpen);
}

void BobbinModel::SetColliderEnabledOrDisabled(bool enabled) {
    boxCollider->SetEnabled(enabled);
}

// A hidden colour.

void BobbinModel::SetQuestionMaterialControl(Ref<BobbinParent> bobbinParent) {
    // The top circle carries the bobbin's colour, so it stays hidden as long as the colour is a
    // secret.
    OpenOrCloseTopCircleModel(!_isQuestion);
    if (!_isQuestion) return;
    _bobbinParent = bobbinParent;
    skinnedMeshRenderer->materials = {MaterialManager::Instance()->GetQuestionBobbinMaterial()};
    questionObject->SetActive(true);
    // The inner bobbin of a double would give itself away too. PlayQuestionParticle switches it on
    // again.
    if (bobbinParent->GetIsDoubleBobbin()) bobbinParent->GetDoubleBobbinParent()->node.SetActive(false);
}

void BobbinModel::CloseQuestionMaterialCompassControl() {
    if (!_isQuestion) return;
    Reveal();
    SetCloseMaterial();
}

// Leaves the question material on the spool, so the caller must set a colour material right after
// it.
void BobbinModel::Reveal() {
    _isQuestion = false;
    questionObject->SetActive(false);
    PlayQuestionParticle();
}

void BobbinModel::PlayQuestionParticle() {
    if (_bobbinParent->GetIsDoubleBobbin()) _bobbinParent->GetDoubleBobbinParent()->node.SetActive(true);
    if (const auto particle = ParticleManager::Instance()->GetQuestionParticle()) {
        particle->node.SetPosition(node.Position());
        particle->PlayParticleSystem();
    }
}

// Open and closed.

void BobbinModel::SetCover(float weight) {
    skinnedMeshRenderer->SetBlendShapeWeight(0, weight);
    const MeshRef& mesh = skinnedMeshRenderer->mesh;
    // Half and merge spools keep their own mesh. A whole one is matched to the weight just
    // written: at 100 it takes the closed mesh, at 99 the default one that can deform.
    if (mesh != halfBobbinMesh && mesh != mergeBobbinMesh) SetDefaultBobbinMesh();
}

Tween BobbinModel::TweenCover(float from, float to) {
    // Two running tweens would both write the weight, so an opening that interrupts a closing
    // replaces it.
    blendTween.Kill();
    blendTween = tween::Float(this, from, to, CoverSeconds, [this](float weight) { SetCover(weight); });
    return blendTween.Eased(Ease::InOutSine);
}

void BobbinModel::OpenCover() {
    OpenOrCloseTopCircleModel(false);
    TweenCover(spool::Closed, spool::Open);
}

void BobbinModel::OpenBobbin(Ref<BobbinParent> bobbinParent, bool isJumpEffect, bool isOpenForZipperBag) {
    // A bobbin in a zipper bag opens only when the caller says it is for the bag, and a pipe
    // bobbin not at all. Neither gets its collider switched on.
    if ((bobbinParent->GetZipperBagParent() && !isOpenForZipperBag) || _isPipeBobbin) return;
    SetColliderEnabledOrDisabled(true);
    // Comes after the collider, so a repeated call makes an open bobbin tappable again without a
    // second hop or a second listing.
    if (_isOpen) return;

    // Reveal and the mounted pieces read the parent, so it is stored before they run.
    _bobbinParent = bobbinParent;
    if (_isQuestion) Reveal();
    bobbinParent->BlockerControl();
    MoveUpOrDownMounted(true);
    if (isJumpEffect) OpenJumpEffect(OpeningHop);
    _isOpen = true;
    _isClose = false;
    OpenCover();

    SetOriginalMaterial();
    if (bobbinParent->GetIsIceBobbin()) {
        // A frozen bobbin looks open but has no outline and is not counted among the touchable
        // ones.
        DisableOutlineMaterial();
    } else {
        BobbinManager::Instance()->AddTouchableBobbinParent(bobbinParent);
    }
}

// Marks and shows the spool open, but leaves the collider, the mounted pieces and the touchable
// list alone.
void BobbinModel::OpenForLayeredBobbin(Ref<BobbinParent> bobbinParent) {
    tween::Scale(bobbinParent, 1, 0.25f).Eased(Ease::InOutSine);
    OpenCover();
    _isOpen = true;
    _isClose = false;
    SetOriginalMaterial();
}

void BobbinModel::OpenForBobbinsUpBooster(Ref<BobbinParent> bobbinParent) {
    // Set up before the open check, so bobbins that are already open wobble as well. The hop takes
    // 0.2 seconds and turns the same node, so 0.21 lets it finish first.
    CallAfter(0.21f, &BobbinModel::StartBobbinsUpAnimate);
    if (_isOpen) return;

    _bobbinParent = bobbinParent;
    OpenCover();
    SetColliderEnabledOrDisabled(true);
    MoveUpOrDownMounted(true);
    OpenJumpEffect(OpeningHop);
    if (_isQuestion) {
        tween::LocalMove(questionObject, Axis::Y, spool::QuestionPerch.raised, 0.07f).Eased(Ease::Linear);
        // Stops before the colour material would disclose the secret; only the question mark rises
        // with the cover.
        return;
    }
    SetOriginalMaterial();
    if (bobbinParent->GetIsIceBobbin()) DisableOutlineMaterial();
}

void BobbinModel::CloseBobbinModel(bool instantClose) {
    if (_isOpen || _isMagicNeedleBobbinModel) return;

    // Checks the question flag when it runs, not when the closing starts, so a colour revealed in
    // between still gets its top circle.
    const auto showTop = [this] {
        if (!_isQuestion) OpenOrCloseTopCircleModel(true);
    };
    if (instantClose) {
        // A tween left running would overwrite the closed weight set on the next line.
        blendTween.Kill();
        SetCover(spool::Closed);
        showTop();
    } else {
        // Starts from the present weight. A cover caught at 40 goes from 40 to 100, and one
        // already shut stays at 100 without flashing open.
        TweenCover(skinnedMeshRenderer->BlendShapeWeight(0), spool::Closed).OnComplete(showTop);
    }

    MoveUpOrDownMounted(false);
    if (_isQuestion) {
        tween::LocalMove(questionObject, Axis::Y, spool::QuestionPerch.lowered, 0.11f).Eased(Ease::Linear);
    } else {
        SetCloseMaterial();
    }
}

// Variants.

void BobbinModel::SetPipeBobbin(bool isPipeBobbin) {
    _isPipeBobbin = isPipeBobbin;
    SetColliderEnabledOrDisabled(!isPipeBobbin);
}

// Letting go gives back only the collider; the top circle stays as it was.
void BobbinModel::SetWickerBobbin(bool isHeld) {
    SetColliderEnabledOrDisabled(!isHeld);
    if (isHeld) OpenOrCloseTopCircleModel(true);
}

void BobbinModel::SwitchTopCircle(Ref<MeshRenderer> top) {
    top->materials = {topCircleMeshRenderer->GetMaterial()};
    // Read before the old circle is hidden, because the new one takes over its visibility as well
    // as its material.
    const bool isShown = topCircleMeshRenderer->node.ActiveSelf();
    OpenOrCloseTopCircleModel(false);
    topCircleMeshRenderer = top;
    OpenOrCloseTopCircleModel(isShown);
}

void BobbinModel::SetHalfBobbin(float eulerY) {
    skinnedMeshRenderer->mesh = halfBobbinMesh;
    SwitchTopCircle(topCircleHalfMeshRenderer);
    _bobbinParent->GetBobbinMovement()->SetHalfBobbin();
    _bobbinParent->node.SetLocalEuler({0, eulerY, 0});
}

void BobbinModel::SetMergeBobbin() {
    _maxRopeCount = MergeBobbinCapacity;
    skinnedMeshRenderer->mesh = mergeBobbinMesh;
    SwitchTopCircle(topCircleMergeMeshRenderer);
    _bobbinParent->GetBobbinMovement()->SetMergeBobbin();
}

// Restores the capacity only. The merge mesh and its top circle stay in place.
void BobbinModel::DisableMergeBobbin() {
    _maxRopeCount = LocalRemoteManager::Instance()->bobbinRopeCount;
}

void BobbinModel::SetDefaultBobbinMesh() {
    const bool isShut = skinnedMeshRenderer->BlendShapeWeight(0) >= spool::Closed;
    skinnedMeshRenderer->mesh = isShut ? spool::WholeClosed() : defaultBobbinMesh;
}

}  // namespace vintral
