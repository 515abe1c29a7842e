/*
 * Carries the pieces mounted on a spool, such as keys, locks, brushes and counters, up and down
 * with its cover. MoveUpOrDownMounted passes one direction to all of them, and each setter brings
 * a new piece to the height that fits the spool or its cell. It also holds back keys that reach
 * the lock of a hidden bobbin until that bobbin is shown.
 */
#include "engine/render/MeshRenderer.h"
#include "game/board/bobbins/BobbinModel.h"
#include "game/board/bobbins/BobbinParent.h"
#include "game/board/bobbins/SpoolMeasures.h"
#include "game/board/grid/GridCell.h"
#include "game/foundation/config/LocalRemoteManager.h"
#include "game/levels/format/LevelContext.h"
#include "game/mechanics/LevelMechanicManager.h"
#include "game/mechanics/hyperactive/HyperactiveParent.h"
#include "game/mechanics/locks/KeyModel.h"
#include "game/mechanics/locks/LockModel.h"
#include "game/mechanics/markers/LayeredBobbinParent.h"
#include "game/mechanics/paintbrush/PaintbrushParent.h"
#include "game/mechanics/switcher/BobbinColorSwitcher.h"

namespace vintral {
namespace {

constexpr float RiseSeconds = 0.08f;
constexpr float SinkSeconds = 0.11f;

/// Replaces `running` with a move to one of the two heights.
Tween Ride(Tween& running, Node& mounted, bool up, spool::Perch perch) {
    // Both heights are fixed targets, so a piece stopped halfway simply travels on from where it
    // is.
    running.Kill();
    running = tween::LocalMove(mounted, Axis::Y, up ? perch.raised : perch.lowered, up ? RiseSeconds : SinkSeconds);
    return running.Eased(Ease::InOutSine);
}

/// A level under test may still hold what its designer has placed.
template <class Piece>
void HideLeftOver(const Node& model) {
    if (!IsLevelTestMode()) return;
    if (const Ref<Piece> piece = model.GetInChildren<Piece>()) piece->node.SetActive(false);
}

}  // namespace

void BobbinModel::OnCreate() {
    // The footage build can ask for another amount than the usual 60.
    if (const auto local = LocalRemoteManager::Instance()) _maxRopeCount = local->bobbinRopeCount;
    StartRoutine(RaiseLateKey());
}

/// Some keys are handed out after the top row has opened.
Routine BobbinModel::RaiseLateKey() {
    co_await Seconds(1);
    // Skipped when the key has been raised in the meantime or the spool is no longer open.
    if (_isOpen && _bobbinParent->GetIsKeyCell() && !_keyModelIsUpPosition) MoveUpOrDownKeyModel(true);
}

void BobbinModel::MoveUpOrDownMounted(bool up) {
    // Key and lock are moved only if the bobbin says it has them. The calls further down make
    // their own checks.
    if (_bobbinParent->GetIsKeyCell()) MoveUpOrDownKeyModel(up);
    if (_bobbinParent->GetIsLocked()) MoveUpOrDownLockModel(up);
    MoveUpOrDownBobbinColorSwitchModel(up);
    MoveUpOrDownDoubleBobbin(up);
    MoveUpOrDownPaintBrushModel(up);
    MoveUpOrDownHyperactiveParent(up);
    MoveUpOrDownLayeredParent(up);
}

void BobbinModel::MoveUpOrDownKeyModel(bool up) {
    // Noted before the early return, so the wanted height is recorded even when there is no key or
    // it is in flight.
    _keyModelIsUpPosition = up;
    _keyTween.Kill();
    // A key on its way to a lock has its own movement, which a ride would disturb.
    if (!_keyModel || _keyModel->GetIsMoving()) return;
    _keyModel->StopAnimate(false);
    // The callback holds its own reference to the key, so it finishes the one that rode even if
    // another has been mounted since. It clears the stored tween before the idle animation starts
    // again.
    Ride(_keyTween, _keyModel->node, up, spool::KeyPerch).OnComplete([key = _keyModel] {
        key->SetKeyAnimateTween({});
        key->StartAnimate();
    });
    _keyModel->SetKeyAnimateTween(_keyTween);
}

void BobbinModel::MoveUpOrDownLockModel(bool up) {
    if (_lockModel) Ride(_lockTween, _lockModel->node, up, spool::LockPerch);
}

void BobbinModel::MoveUpOrDownBobbinColorSwitchModel(bool up) {
    // The second test lets a switcher that was raised sink again after the bobbin has stopped
    // being a colour switcher.
    if (!_bobbinParent->GetIsColorSwitcher() && !_isOpenColorSwitchModel) return;
    _isOpenColorSwitchModel = up;
    if (up) {
        OpenOrCloseTopCircleModel(true);
    } else {
        // On the way down the top circle drops to its closed place at once; on the way up it moves
        // to the open height only when the ride has ended.
        topCircleMeshRenderer->node.SetLocalPosition(spool::ClosedTop);
    }
    Ride(_moveUpOrDownSwitcherTween, _bobbinParent->GetColorSwitcher()->node, up, spool::SwitcherPerch)
        .OnComplete([=, this] {
            if (up) topCircleMeshRenderer->node.SetLocalPosition({0, spool::OpenHeight, 0});
        });
}

void BobbinModel::MoveUpOrDownPaintBrushModel(bool up) {
    if (_paintbrushParent) Ride(_moveUpOrDownTween, _paintbrushParent->node, up, spool::BrushPerch);
}

void BobbinModel::MoveUpOrDownHyperactiveParent(bool up) {
    if (_hyperactiveParent) Ride(_moveUpOrDownHyperActiveTween, _hyperactiveParent->node, up, spool::HyperactivePerch);
}

void BobbinModel::MoveUpOrDownLayeredParent(bool up) {
    if (_layeredBobbinParent)
        Ride(_moveUpOrDownLayeredBobbinTween, _layeredBobbinParent->node, up, spool::LayerCounterPerch);
}

void BobbinModel::MoveUpOrDownDoubleBobbin(bool up) {
    if (!_bobbinParent->GetIsDoubleBobbin()) return;
    // The inner bobbin has no opening of its own here: its cover and top circle follow the outer
    // one, and its open flag stays untouched.
    BobbinModel& inner = *_bobbinParent->GetDoubleBobbinParent()->GetBobbinModel();
    inner.topCircleMeshRenderer->node.SetLocalPosition(up ? Vec3(0, 0.885f, 0) : spool::ClosedTop);
    inner.OpenOrCloseTopCircleModel(true);
    // From where it is: a closed bobbin is closed again whenever the grid is looked over.
    inner.TweenCover(inner.skinnedMeshRenderer->BlendShapeWeight(0), up ? spool::Open : spool::Closed);
}

void BobbinModel::SetPaintBrushParent(Ref<PaintbrushParent> paintbrushParent) {
    _paintbrushParent = paintbrushParent;
    // The brush may arrive when the spool is already open, so it goes straight to the height for
    // the current state.
    MoveUpOrDownPaintBrushModel(_isOpen);
}

void BobbinModel::SetLayeredBobbin(Ref<LayeredBobbinParent> layeredBobbinParent) {
    _layeredBobbinParent = layeredBobbinParent;
    MoveUpOrDownLayeredParent(_isOpen);
}

void BobbinModel::SetHyperactiveBobbin(Ref<HyperactiveParent> hyperactiveParent) {
    _hyperactiveParent = hyperactiveParent;
    MoveUpOrDownHyperactiveParent(_isOpen);
    if (!_bobbinParent->GetIsHalfBobbin()) return;
    // A half bobbin stands turned on its cell, and the piece is turned back against it: 225 + 45
    // and 315 - 45 both give 270, so it faces the same way on either. Other angles are left as
    // they are.
    const float yaw = _bobbinParent->node.LocalEuler().y;
    if (Approximately(yaw, 225)) _hyperactiveParent->node.SetLocalEuler({0, 45, 0});
    if (Approximately(yaw, 315)) _hyperactiveParent->node.SetLocalEuler({0, -45, 0});
}

// Locks and keys.

/// What belongs to a hidden bobbin lies on its cell, where it can be seen.
void BobbinModel::Mount(Node& mounted, Vec3 onSpool, Vec3 onCell) {
    const bool isShown = _bobbinParent->node.ActiveSelf();
    // The parent is changed first because the position below is relative to it.
    mounted.SetParent(isShown ? &node : _bobbinParent->node.Parent());
    mounted.SetLocalPosition(isShown ? onSpool : onCell);
}

void BobbinModel::SetLockModel(Ref<LockModel> lockModel) {
    // Has to run before the new lock is mounted, or the search among the children could find and
    // hide that one.
    HideLeftOver<LockModel>(node);
    _lockModel = lockModel;
    Mount(lockModel->node, {0, spool::LockPerch.lowered, -0.101f}, {0, 0.26f, -0.175f});
}

void BobbinModel::SetKeyModel(Ref<KeyModel> keyModel, bool isChildKeyControl) {
    if (isChildKeyControl) HideLeftOver<KeyModel>(node);
    _keyModel = keyModel;
    // Inactive nodes are included because the bobbin may be hidden when its key is handed out.
    const Ref<GridCell> cell = node.GetInParents<GridCell>(Inactive::Include);
    if (cell && cell->GetIsFlipGateCell()) keyModel->SetBlockerCell();
    Mount(keyModel->node, {0, spool::KeyPerch.lowered, 0}, {0, 0.119f, 0});
    // Mount has just placed the key at its lowered height, which is too low for an open spool.
    if (_isOpen) MoveUpOrDownKeyModel(true);
}

void BobbinModel::UnlockLockModel(Ref<GridCell> gridCellWithKey, Ref<GridCell> lockedCell) {
    // The key is looked up through the bobbin on its cell, so that cell must still hold its bobbin
    // at this point.
    const Ref<KeyModel> key = gridCellWithKey->GetBobbinParent()->GetBobbinModel()->GetKeyModel();
    if (!_isDisabledModel) {
        _lockModel->Unlock(key, lockedCell, _bobbinParent);
        return;
    }
    _lockedCell = lockedCell;
    // A key that is already waiting is not sent to the waiting place a second time.
    if (!AddUnique(pendingKeyModels, key)) return;
    LevelMechanicManager::Instance()->KeyModelMovePendingPosForBrokenBox(key);
}

void BobbinModel::SetIsDisableModel(bool isDisable) {
    _isDisabledModel = isDisable;
    if (isDisable) return;
    // The list is emptied before the first unlock, so a call that comes back here finds no key to
    // use twice, and keys added meanwhile do not disturb the loop.
    for (const auto& key : std::exchange(pendingKeyModels, {})) _lockModel->Unlock(key, _lockedCell, _bobbinParent);
}

}  // namespace vintral
