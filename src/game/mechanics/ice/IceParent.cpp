/*
 * Runs the ice on a bobbin through its two looks and its cracking. Opening blends the shell from
 * closed to open and then swaps it for the chunks. Cracking advances one index through the layers,
 * and both the ordinary crack and the revive go through the same loop. When the index reaches the
 * last layer, the ice hides itself and hands the bobbin back as touchable. The bobbin has to be
 * set before anything cracks.
 */
#include "game/mechanics/ice/IceParent.h"

#include "engine/render/MeshRenderer.h"
#include "game/board/bobbins/BobbinManager.h"
#include "game/board/bobbins/BobbinModel.h"
#include "game/board/bobbins/BobbinParent.h"
#include "game/board/bobbins/SpoolMeasures.h"
#include "game/board/grid/GridCell.h"
#include "game/foundation/sound/AudioManager.h"
#include "game/mechanics/ice/IceModel.h"

namespace vintral {

void IceParent::SetRotateForHalfBobbin(Ref<BobbinParent> bobbinParent) {
    // A yaw of 225 marks the first half, and any other yaw gets the second half's offset. The
    // comparison is approximate because the angle is read back from the node.
    const bool isFirstHalf = Approximately(bobbinParent->node.LocalEuler().y, 225);
    node.SetLocalEuler({0, bobbinParent->node.LocalEuler().y, 0});
    node.SetLocalPosition(isFirstHalf ? Vec3(-0.092f, RestPosition.y, 0.052f) : Vec3(-0.04f, RestPosition.y, 0));
}

// The two looks.

Routine IceParent::WarmUpPieces() {
    iceMeshesParent->SetActive(true);
    co_await Seconds(0.01f);
    // If the opening has finished during the wait, the chunks are the current look and must stay
    // shown.
    if (!_isIceMeshesActive) iceMeshesParent->SetActive(false);
}

Tween IceParent::TweenShell(const Material& material, float from, float to) {
    skinnedMeshRenderer->SetMaterial(material);
    skinnedMeshRenderer->SetBlendShapeWeight(0, from);
    // The previous blend is stopped first, so that a close soon after an open does not leave two
    // tweens writing the same weight.
    _blendTween.Kill();
    _blendTween = tween::BlendShape(skinnedMeshRenderer, 0, to, 0.1f).Eased(Ease::InOutSine);
    return _blendTween;
}

void IceParent::OpenBlendShape(Ref<BobbinParent> bobbinParent) {
    _bobbinParent = bobbinParent;
    TweenShell(activeIceMaterial, spool::Closed, spool::Open).OnComplete([this] {
        skinnedMeshRenderer->node.SetActive(false);
        _isIceMeshesActive = true;
        iceMeshesParent->SetActive(true);
    });
}

void IceParent::CloseBlendShape() {
    skinnedMeshRenderer->node.SetActive(true);
    iceMeshesParent->SetActive(false);
    TweenShell(disabledIceMaterial, spool::Open, spool::Closed);
}

// Cracking.

void IceParent::BreakTheIce() {
    if (!_currentGridCell->GetIsBrokenBox()) CrackLayers(1);
}

void IceParent::ReviveIce(Ref<BobbinParent> bobbinParent) {
    if (bobbinParent) _bobbinParent = bobbinParent;
    CrackLayers(LayerCount);
}

void IceParent::CrackLayers(int count) {
    // Ice that has gone makes no sound and does not thaw a second time.
    if (_currentIceIndex == LayerCount) return;
    _bobbinParent->GetBobbinModel()->BreakIceEffect();
    AudioManager::Instance()->PlaySound(SoundName::IceBreak);
    // Sound and effect play once per call, however many layers go. With one layer already cracked,
    // a revive asks for 4 but breaks layers 1, 2 and 3 and stops at index 4.
    for (; count > 0 && _currentIceIndex < LayerCount; --count) {
        for (const auto& piece : iceControls.at(_currentIceIndex++).IceModels) piece->Break();
    }
    if (_currentIceIndex == LayerCount) Thaw();
}

void IceParent::Thaw() {
    // A revive also thaws bobbins that have no way out yet, and an outline would say that they have.
    BobbinModel& model = *_bobbinParent->GetBobbinModel();
    if (model.GetIsOpen()) model.SetOriginalMaterial();
    _bobbinParent->SetIsIce(false, nullptr);
    node.SetActive(false);
    BobbinManager::Instance()->RemoveIceBobbinParent();
    BobbinManager::Instance()->AddTouchableBobbinParent(_bobbinParent);
}

}  // namespace vintral
