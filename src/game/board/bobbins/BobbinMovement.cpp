/*
 * Takes a bobbin off the board and brings it to rest in a slot, by an animated jump or, in instant
 * mode, within a single call. The entry methods record the bobbin and its slot in `_bobbinParent`
 * and `_targetSlot`; the later steps and the tween callbacks read these members, so both must be
 * set before StartJump or InstantJump runs. Both routes meet in SettleInSlot, which readies the
 * spool and the slot's bar before any knots are asked for. Moving a bobbin to a revive slot and
 * joining two halves follow paths of their own and end in their own callbacks.
 */
#include "game/board/bobbins/BobbinMovement.h"

#include "game/board/bobbins/BobbinManager.h"
#include "game/board/bobbins/BobbinModel.h"
#include "game/board/bobbins/BobbinParent.h"
#include "game/board/bobbins/Pulse.h"
#include "game/board/bobbins/SpoolMeasures.h"
#include "game/board/fabrics/KnotManager.h"
#include "game/board/grid/GridManager.h"
#include "game/board/slots/Slot.h"
#include "game/board/slots/SlotBar.h"
#include "game/board/slots/SlotManager.h"
#include "game/boosters/BaseBooster.h"
#include "game/boosters/BoosterManager.h"
#include "game/boosters/needle/MagicNeedleHandler.h"
#include "game/foundation/config/RemoteManager.h"
#include "game/foundation/materials/MaterialManager.h"
#include "game/foundation/sound/HapticManager.h"
#include "game/mechanics/LevelMechanicManager.h"

namespace vintral {
namespace {

constexpr float JumpSeconds = 0.25f;
/// A half lies on its side, so that the cut shows.
constexpr float HalfBobbinRoll = -125;

const Material& ColorOf(const BobbinParent& bobbin) {
    return MaterialManager::Instance()->GetBobbingMaterial(bobbin.GetBobbinId());
}

void TakeOffBoard(Ref<BobbinParent> bobbin) {
    BobbinManager::Instance()->RemoveTouchableBobbinParent(bobbin);
    BobbinManager::Instance()->RemoveAllActiveBobbinParents(bobbin);
}

// Starts two tweens of equal length and easing but returns only the turn. A callback chained to
// the result therefore fires when the move is due to end as well.
Tween MoveAndTurn(Node& spool, Vec3 position, float yaw, float seconds) {
    tween::LocalMove(spool, position, seconds).Eased(Ease::InOutSine);
    return tween::LocalRotate(spool, {0, yaw, 0}, seconds).Eased(Ease::InOutSine);
}

}  // namespace

// Setting `_targetSlot` also tells a pending conveyor or loop step that the bobbin has gone: their
// arrival callbacks test it and then leave the cell alone.
void BobbinMovement::LeaveGrid(Ref<BobbinParent> bobbinParent, Ref<Slot> targetSlot) {
    bobbinParent->GetBobbinModel()->JumpControl();
    CloseShadowObject();
    _bobbinParent = bobbinParent;
    _targetSlot = targetSlot;
}

void BobbinMovement::MoveBobbin(Ref<BobbinParent> bobbinParent, Ref<Slot> targetSlot) {
    // Without a slot nothing has been touched yet, so the bobbin simply stays where it is.
    if (!targetSlot) return;
    LeaveGrid(bobbinParent, targetSlot);
    // Before the jump, which in instant mode can release the inner bobbin within the call.
    DoubleBobbinControl();
    if (RemoteManager::Instance()->instantModeEnabled) return InstantJump();
    StartJump(true);
}

// Unlike MoveBobbin, this puts the bobbin into the slot itself. It also lays the node down at
// once, which is why StartJump is told not to tween the rotation.
void BobbinMovement::MoveForDoubleBobbin(Ref<BobbinParent> bobbinParent, Ref<Slot> targetSlot) {
    HapticManager::Instance()->PlaySuccess();
    bobbinParent->StopReviveEffect();
    targetSlot->SetBobbinParent(bobbinParent, false, 0);
    LeaveGrid(bobbinParent, targetSlot);
    node.SetLocalEuler(spool::Lying);
    if (targetSlot->GetIsReviveSlot()) SlotManager::Instance()->AddReviveSlot(targetSlot);
    if (RemoteManager::Instance()->instantModeEnabled) return InstantJump();
    StartJump(false);
}

/// The inner bobbin shows at both ends once the outer one lies down.
void BobbinMovement::DoubleBobbinControl() {
    if (!_bobbinParent->GetIsDoubleBobbin()) return;
    BobbinParent& inner = *_bobbinParent->GetDoubleBobbinParent();
    // Thinner at 0.6 across but longer at 1.15 along y, the inner spool can stick out of the outer
    // one.
    inner.node.SetLocalPosition({0, -0.071f, 0}).SetLocalScale({0.6f, 1.15f, 0.6f});
    inner.GetBobbinMovement()->CloseShadowObject();
    inner.GetBobbinModel()->OpenOrCloseTopCircleModel(false);
    inner.GetBobbinModel()->SetOriginalMaterial();
}

void BobbinMovement::StartJump(bool withChangeRotate) {
    if (_bobbinParent->GetIsDoubleBobbin()) BobbinManager::Instance()->AddDoubleBobbinParentInSlot(_bobbinParent);
    // Has to come before TakeOffBoard, while this bobbin is still in the list of active ones.
    BobbinManager::Instance()->SetInitialAllActiveBobbinParentsCount();
    if (_bobbinParent->GetIsPaintBrush()) {
        // The flag is cleared as the brush passes to the slot, so a later jump of the same bobbin
        // does not hand it over again.
        _bobbinParent->SetIsPaintBrush(false);
        _targetSlot->SetPaintBrush(_bobbinParent);
    }
    if (_bobbinParent->GetIsMergeBobbin()) LevelMechanicManager::Instance()->MergeBobbinControl(_bobbinParent);
    TakeOffBoard(_bobbinParent);

    node.SetParent(nullptr);
    if (withChangeRotate) {
        // A whole bobbin turns to plain `spool::Lying`; a half gets a further -125 degrees about
        // x.
        const Vec3 roll{_bobbinParent->GetIsHalfBobbin() ? HalfBobbinRoll : 0, 0, 0};
        tween::LocalRotate(node, spool::Lying + roll, JumpSeconds).Eased(Ease::InOutSine);
    }
    // From here on the spool follows the centre point, so the pulse below, and later the shake and
    // sway, move the spool without touching the node.
    _bobbinParent->GetBobbinModel()->node.SetParent(centerPoint);
    _bobbinParent->SetTargetSlot(_targetSlot);

    // While the needle's flag is set the bobbin jumps half as high, 1 instead of 2, and swells to
    // 1.2 instead of 1.5.
    const bool isGentle = *MagicNeedleHandler::MagicNeedleTime;
    Pulse(*centerPoint, isGentle ? 1.2f : 1.5f, JumpSeconds / 2);
    tween::Jump(node, _targetSlot->GetTargetPosition(), isGentle ? 1 : 2, 1, JumpSeconds)
        .Eased(Ease::InOutSine)
        .OnComplete([this] { Land(); });
}

void BobbinMovement::Land() {
    _bobbinParent->JumpLayeredBobbins();
    Pulse(*centerPoint, 1.03f, 0.1f);
    SettleInSlot();
    // A pending merge ends the landing here: no scissors, no knots for this bobbin and no tutorial
    // arrow.
    if (LevelMechanicManager::Instance()->PendingMergeControl()) return;

    if (const Ref<Slot> cutSlot = GridManager::Instance()->GetScissorActiveSlot()) {
        BoosterManager& boosters = *BoosterManager::Instance();
        // One that was tapped during the jump would be spent in the scissors' place.
        boosters.DeactivateBooster(false);
        boosters.ActivateBooster(boosters.Booster(BoosterId::Scissors));
        cutSlot->ScissorsActivate();
    } else {
        // Knots are requested only when no slot is waiting for the scissors; otherwise the cut
        // takes this landing's turn.
        KnotManager::Instance()->BobbinControl(_bobbinParent);
    }
    SlotManager::Instance()->BoosterArrowTutorialControl(true);
}

void BobbinMovement::SettleInSlot() {
    // The markers must come off before the bobbin can spin, since StartRotate turns the whole node
    // and would swing the rope targets round with it.
    PositionsSetNull();
    _bobbinParent->SetIsAvailable(true);
    BobbinModel& model = *_bobbinParent->GetBobbinModel();
    model.Init(_bobbinParent, _targetSlot);
    // A layer can be served in mid-jump. Its bar is counting already, and opening would wipe it.
    if (model.GetCurrentOpenRopeValue() == 0) _targetSlot->GetSlotBar()->Open(ColorOf(*_bobbinParent));
}

// Does the work of the jump and the landing without a tween, so the bobbin is already settled and
// may have been served when this returns.
void BobbinMovement::InstantJump() {
    node.SetParent(nullptr);
    node.SetLocalEuler(spool::Lying).SetPosition(_targetSlot->GetTargetPosition());
    _bobbinParent->GetBobbinModel()->node.SetParent(centerPoint);
    _bobbinParent->SetTargetSlot(_targetSlot);
    BobbinManager::Instance()->RemoveTouchableBobbinParent(_bobbinParent);
    // The bar opens first: the knots arrive within the next call, and opening it afterwards would wipe them.
    SettleInSlot();
    KnotManager::Instance()->BobbinControl(_bobbinParent);
}

// The centre point is left out on purpose of use: it stays under the node and carries the spool.
void BobbinMovement::PositionsSetNull() {
    for (const Ref<Node>& marker : {leftPos, rightPos, middlePos}) marker->SetParent(nullptr);
}

// Moves a bobbin that may already hold rope, so its progress is carried over to the new slot's
// bar.
void BobbinMovement::MoveReviveSlot(Ref<BobbinParent> bobbinParent, Ref<Slot> targetSlot) {
    bobbinParent->StopReviveEffect();
    HapticManager::Instance()->PlaySuccess();
    _bobbinParent = bobbinParent;
    _targetSlot = targetSlot;
    bobbinParent->SetTargetSlot(targetSlot);

    // Markers and waiting layers were loose in the slot. They hang under the node for the flight
    // and are let go again on landing.
    for (const Ref<Node>& part : {centerPoint, leftPos, rightPos, middlePos}) part->SetParent(node);
    for (const auto& layer : bobbinParent->GetLayeredBobbins()) layer->node.SetParent(node);

    tween::LocalRotate(centerPoint, {}, JumpSeconds).Eased(Ease::InOutSine);
    tween::Jump(node, targetSlot->GetTargetPosition(), 2, 1, JumpSeconds).Eased(Ease::InOutSine).OnComplete([this] {
        PositionsSetNull();
        // Read on landing rather than at the start, so the bar opens with the count as it is then:
        // with 2 ropes wound it opens at 2.
        const int amount = _bobbinParent->GetBobbinModel()->GetCurrentOpenRopeValue();
        _targetSlot->GetSlotBar()->Open(ColorOf(*_bobbinParent), static_cast<float>(amount), true);
        for (const auto& layer : _bobbinParent->GetLayeredBobbins()) layer->node.SetParent(nullptr);
    });
}

void BobbinMovement::MergeHalfBobbins(Ref<BobbinParent> targetBobbinParent, Ref<BobbinParent> currentBobbinParent) {
    _bobbinParent = currentBobbinParent;
    TakeOffBoard(currentBobbinParent);
    currentBobbinParent->SetIsAvailable(true);
    // Paired with the decrease at the end of JoinHalves; the count stays raised for the whole
    // animation.
    LevelMechanicManager::Instance()->IncreaseActiveMergedHalfBobbinCount();
    HapticManager::Instance()->PlaySoft();

    const Ref<BobbinModel> tapped = currentBobbinParent->GetBobbinModel();
    tapped->JumpControl();
    CloseShadowObject();
    // Both spools now share one parent, so the same local `meeting` point brings them together.
    // This also has to precede the SetActive below, or the tapped spool would vanish with its
    // node.
    tapped->node.SetParent(targetBobbinParent->GetBobbinMovement()->centerPoint);
    currentBobbinParent->node.SetActive(false);

    // Straight above the slot, given how a half lies in it.
    const Vec3 meeting{-0.49f, -spool::Center.y, 0.74f};
    // The yaws of 160 and -20 lie 180 degrees apart, which turns the halves to face each other.
    MoveAndTurn(tapped->node, meeting, 160, JumpSeconds);
    MoveAndTurn(targetBobbinParent->GetBobbinModel()->node, meeting, -20, JumpSeconds)
        .OwnedBy(this)
        .OnComplete([=, this] { JoinHalves(targetBobbinParent); });
}

// Shows the pair as one bobbin: the waiting half takes the full mesh and the tapped half's spool
// is hidden. Here `_bobbinParent` is the tapped half, stored by MergeHalfBobbins.
void BobbinMovement::JoinHalves(Ref<BobbinParent> whole) {
    HapticManager::Instance()->PlayHeavy();
    whole->SetIsHalfBobbin(false, 0);
    _bobbinParent->SetIsHalfBobbin(false, 0);
    whole->GetBobbinModel()->SetDefaultBobbinMesh();
    _bobbinParent->GetBobbinModel()->node.SetActive(false);

    MoveAndTurn(whole->GetBobbinModel()->node, -spool::Center, -0.432f, 0.1f).OnComplete([] {
        // The count drops first, so the slot and failure checks below run with this merge no
        // longer counted.
        LevelMechanicManager::Instance()->DecreaseActiveMergedHalfBobbinCount();
        HapticManager::Instance()->PlaySoft();
        SlotManager::Instance()->BobbinControl();
        KnotManager::Instance()->HasFailedControl();
    });
}

void BobbinMovement::SwitchShadow(Ref<Node> shadow) {
    // The old shadow must be closed before the member changes, because OpenShadowObject and
    // CloseShadowObject reach only the current one.
    CloseShadowObject();
    shadowObject = shadow;
    OpenShadowObject();
}

}  // namespace vintral
