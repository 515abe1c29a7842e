/*
 * Keeps a stitch's colour id, row and hidden state, and passes what is to be seen on to its
 * KnotModel. Init supplies the fabric and SetKnotsParent the row; DisableKnot uses both unchecked,
 * so they must come first. While a knot is hidden its id may change unseen, and
 * DisableQuestionKnot then shows the latest one.
 */
#include "game/board/fabrics/Knot.h"

#include "game/board/fabrics/KnotHandler.h"
#include "game/board/fabrics/KnotModel.h"
#include "game/boosters/needle/MagicNeedleHandler.h"
#include "game/foundation/materials/MaterialManager.h"
#include "game/mechanics/markers/LayeredFabricParent.h"

namespace vintral {

Ref<Knot> Knot::Build(Node& parent) {
    return Assemble<Knot>(parent, "Knot", [](Knot& knot, Node& node) { knot.knotModel = node.Add<KnotModel>(); });
}

void Knot::Init(int knotId, Ref<KnotHandler> knotHandler) {
    _knotId = knotId;
    _knotHandler = knotHandler;
    ShowColor(false);
}

void Knot::ChangeIdAndMaterial(int knotId, bool gpuVisibleControl) {
    _knotId = knotId;
    if (!_isQuestion) ShowColor(gpuVisibleControl);
}

void Knot::ShowColor(bool gpuVisibleControl) {
    // A shuffle or a rainbow block may still name a knot that has been delivered; it must not come back.
    if (!node.ActiveSelf()) return;
    knotModel->SetMaterial(MaterialManager::Instance()->GetKnotMaterial(_knotId), gpuVisibleControl);
}

void Knot::SetKnotsParent(Ref<KnotsParent> knotsParent) {
    _knotsParent = knotsParent;
    knotsParent->AddKnot(this);
}

void Knot::DisableKnot() {
    _knotHandler->RemoveKnot(this);
    RemoveGpu();
    node.SetActive(false);

    if (_layeredFabricParent) _layeredFabricParent->node.SetActive(false);
    if (_nextLayeredFabricParent) {
        Node& label = _nextLayeredFabricParent->node;
        // The next layer's label appears only if the first child of its parent is active.
        label.SetActive(label.Parent()->Child(0).ActiveSelf());
    }
}

void Knot::SetQuestionKnot(Ref<QuestionMark> questionMark) {
    _isQuestion = true;
    knotModel->SetMaterial(MaterialManager::Instance()->GetQuestionKnotMaterial());
    if (questionMark) _knotsParent->SetQuestionMark(questionMark);
}

void Knot::DisableQuestionKnot() {
    const bool magicNeedleIsFinish = *MagicNeedleHandler::MagicNeedleIsFinish;
    // A knot that is still available stays hidden unless the magic needle flag is set; one that is
    // no longer available is revealed either way.
    if (!_isQuestion || (_isAvailable && !magicNeedleIsFinish)) return;
    _isQuestion = false;
    ShowColor(false);
}

void Knot::ShuffleEffect() {
    constexpr float PulseScale = 1.2f;
    constexpr float PulseSeconds = 0.1f;
    // Both halves of the pulse share this member, so Kill stops whichever is running and a
    // restarted pulse still ends at scale 1.
    _shuffleScaleTween.Kill();
    _shuffleScaleTween = tween::Scale(node, PulseScale, PulseSeconds).Eased(Ease::InOutSine).OnComplete([this] {
        _shuffleScaleTween = tween::Scale(node, 1, PulseSeconds).Eased(Ease::InOutSine);
    });
}

void Knot::RemoveGpu() {
    knotModel->RemoveGpu();
}

}  // namespace vintral
