/*
 * Takes one needle from the cushion to its bobbin and on to a slot, where it taps the cell in
 * code. After OpenEffect and Init, the rise of the last needle closes the group, which calls
 * RotateEffect on every needle; a timer then leads to Move and the Fly routine. The needle holds
 * on to the same bobbin throughout, while its target cell is looked up again because the bobbin
 * may change cells. The last needle to land reports to the handler.
 */
#include "game/boosters/needle/MagicNeedleBooster.h"

#include "engine/render/MeshRenderer.h"
#include "game/board/bobbins/BobbinModel.h"
#include "game/board/bobbins/BobbinMovement.h"
#include "game/board/bobbins/BobbinParent.h"
#include "game/board/bobbins/SpoolMeasures.h"
#include "game/board/grid/GridCell.h"
#include "game/board/grid/GridManager.h"
#include "game/board/slots/Slot.h"
#include "game/boosters/needle/MagicNeedleHandler.h"
#include "game/foundation/config/RemoteManager.h"
#include "game/foundation/sound/AudioManager.h"
#include "game/foundation/sound/HapticManager.h"
#include "game/mechanics/brokenbox/BrokenBoxParent.h"
#include "game/mechanics/ice/IceParent.h"
#include "game/mechanics/markers/Lastic.h"
#include "game/mechanics/zipper/ZipperBagParent.h"

namespace vintral {
namespace {

constexpr float HoverSeconds = 1.45f;
constexpr float DropSeconds = 0.25f;

Tween Smooth(Tween tween) {
    return tween.Eased(Ease::InOutSine);
}

// The band may be registered on either cell, so the partner is asked first and then this one. Both
// cells lose their flag and link, so neither goes on pointing at a bobbin that has left. A cell
// without a partner is left alone.
void ReleaseStuckPair(GridCell& cell) {
    const Ref<GridCell> partner = cell.stuckModeGridCell;
    if (!partner) return;
    const Ref<Lastic> band = partner->GetCurrentLastic() ? partner->GetCurrentLastic() : cell.GetCurrentLastic();
    if (band) band->Close();
    for (GridCell* freed : {&cell, partner.Get()}) {
        freed->SetIsStuck(false);
        freed->stuckModeGridCell = nullptr;
    }
}

}  // namespace

NeedleAnimation MagicNeedleBooster::Option() {
    // The remote number is cast unchecked. One outside the enum equals none of its values, so it
    // acts like InTurn: wide spacing, and all bobbins filled at the end.
    return static_cast<NeedleAnimation>(RemoteManager::Instance()->magicNeedleAnimationOption);
}

// In the cushion.

void MagicNeedleBooster::OpenEffect() {
    node.SetActive(true);
    pillowShader->node.SetActive(true);
    pillowShader->SetBlendShapeWeight(0, 100);
    Stretch(0.38f, 0.3f, 0.75f, 3);
}

// Only the height changes on the way out, and then the whole body returns to BodyScale. A height
// of 0.38 therefore squashes the body, which rests at about 0.44, and 0.5 stretches it.
void MagicNeedleBooster::Stretch(float height, float outSeconds, float backSeconds, float overshoot) {
    tween::Sequence(this)
        .Append(tween::Scale(childModel, {BodyScale, height, BodyScale}, outSeconds).Eased(Ease::InOutBack, overshoot))
        .Append(tween::Scale(childModel, BodyScale, backSeconds).Eased(Ease::InOutBack, overshoot));
}

void MagicNeedleBooster::Init(Ref<GridCell> cell, Ref<Slot> slot, float delay) {
    targetGridCell = cell;
    targetSlot = slot;
    // The delay is only stored here. RotateEffect adds it to the hover time, so it does not hold
    // back the rise.
    duration = delay;
    cell->isAvailable = true;
    bobbinParent = cell->bobbinParent;
    MoveUp();
}

void MagicNeedleBooster::MoveUp() {
    constexpr float RiseSeconds = 0.25f;
    tween::DelayedCall(this, 0.1f, [] {
        AudioManager::Instance()->PlaySound(SoundName::MagicNeedleAppear);
    }).Unscaled();
    HapticManager::Instance()->PlayRigid();
    Stretch(0.5f, RiseSeconds, RiseSeconds, 5);
    tween::LocalMove(childModel, childModelUpPosition, RiseSeconds).Eased(Ease::InOutBack).OnComplete([this] {
        // The flagged needle is launched last and all rise equally long, so the others are already
        // up when the cushion is told to leave.
        if (isLastOneMagicNeedle) MagicNeedleHandler::CloseMagicNeedleGroup();
    });
    Smooth(tween::BlendShape(pillowShader, 0, 0, RiseSeconds)).OnComplete([this] {
        pillowShader->node.SetActive(false);
    });
}

void MagicNeedleBooster::RotateEffect() {
    const auto turn = [this](Vec3 degrees, float seconds, Turn way = Turn::Shortest) {
        return tween::LocalRotate(childModel, degrees, seconds, way).Eased(Ease::InOutBack, 2);
    };
    // All needles get this call in the same loop, so their delays count from one moment. With a
    // spacing of 2 seconds they leave after 1.45, 3.45 and 5.45 seconds.
    CallAfter(duration + HoverSeconds, &MagicNeedleBooster::Move);
    _childModelRotateTween = tween::Sequence(this)
                                 .Append(turn({0, 360, 0}, 2, Turn::AddLocal))
                                 .Append(turn({0, 0, 4}, 2))
                                 .Append(turn({0, 0, -4}, 2))
                                 .Append(turn({0, 0, 0}, 1));
}

// On the board.

void MagicNeedleBooster::Move() {
    starParticleSystem->SetActive(false);
    // The hover sequence lasts 7 seconds and is still running when the needle leaves. Left alive,
    // it would fight Fly over the rotation of the same model.
    _childModelRotateTween.Kill();
    HapticManager::Instance()->PlaySoft();
    bobbinParent->GetBobbinModel()->SetTrueIsMagicNeedleBobbinModel();
    StartRoutine(Fly());
}

Routine MagicNeedleBooster::Fly() {
    // The cell is settled before its position is read, as the flight aims at that one reading.
    FollowBobbin();
    const Vec3 cell = targetGridCell->node.Position();
    Smooth(tween::LocalRotate(magicNeedleModel, TipEuler, 0.5f));
    Smooth(tween::LocalMove(magicNeedleModel, _tipStabPosition, 1.1f));
    Smooth(tween::Scale(node, FlightScale, 1.3f));
    Smooth(tween::LocalMove(childModel, Axis::X, -0.27f, 1.1f));
    Smooth(tween::LocalRotate(childModel, {-56.362f, -1.487f, -23.725f}, 1.1f));
    // Only this move is awaited. The tweens started above run beside it and take no longer than
    // its 1.3 seconds, so the stab begins from a settled pose.
    co_await tween::Move(node, Vec3(cell.x, 0, cell.z) + FromCell, 1.3f).Eased(Ease::InOutBack, 1.1f);

    bobbinParent->GetBobbinModel()->Highlight(0.15f);
    Smooth(tween::LocalMove(childModel, StabPosition, 0.2f));
    co_await Smooth(tween::LocalRotate(childModel, StabEuler, 0.2f));
    Pierce();
    co_await JumpToSlot();

    if (Option() == NeedleAnimation::FilledInTurn) MagicNeedleActivate(bobbinParent);
    // The needles before the last stop here. The handler hears of the landing once, after which
    // the group may fill the bobbins and give the board back.
    if (!isLastOneMagicNeedle) co_return;
    MagicNeedleHandler::MagicNeedleActivated();
    targetGridCell->IsPathAvailableToAnyTarget(false, true);
}

/// The move of an earlier needle may have set off a belt or a magnet.
void MagicNeedleBooster::FollowBobbin() {
    // When no cell holds the bobbin any more, the old target stays.
    if (targetGridCell->bobbinParent == bobbinParent) return;
    for (const Ref<GridCell>& cell : GridManager::Instance()->GetAllGridCells()) {
        if (cell && cell->bobbinParent == bobbinParent) targetGridCell = cell;
    }
}

void MagicNeedleBooster::Pierce() {
    // The bobbin may have moved during the flight, and the box and the stuck pair below are looked
    // up through the cell.
    FollowBobbin();
    if (bobbinParent->GetIsIceBobbin()) bobbinParent->GetIceParent()->ReviveIce(bobbinParent);
    if (const auto bag = bobbinParent->GetZipperBagParent()) bag->node.SetActive(false);
    if (targetGridCell->GetIsBrokenBox()) targetGridCell->GetBrokenBoxParent()->Disabled();
    ReleaseStuckPair(*targetGridCell);

    AudioManager::Instance()->PlaySound(SoundName::MagicNeedleTap);
    HapticManager::Instance()->PlayRigid();
    bobbinParent->GetBobbinModel()->OpenBobbin(bobbinParent, false, true);
    bobbinParent->GetBobbinModel()->OpenOrCloseTopCircleModel(false);
    bobbinParent->node.SetParent(magicNeedleModel);
}

Routine MagicNeedleBooster::JumpToSlot() {
    tween::LocalRotate(node, {100, 18, 0}, 0.7f).Eased(Ease::InOutBack);
    co_await tween::LocalMove(node, Axis::Y, 7.468f, 0.7f).Eased(Ease::InOutBack, 0.3f);
    // From here the local positions are measured from the slot, so the jump ends at the same place
    // beside any slot.
    node.SetParent(targetSlot->node);
    co_await Smooth(tween::LocalJump(node, {-0.395f, 1.58f, 1.19f}, 1, 1, 0.2f));

    DropBobbin();
    Smooth(tween::LocalMove(node, {-0.5f, 0.442f, -0.231f}, DropSeconds));
    co_await Smooth(tween::LocalRotate(bobbinParent, spool::Lying, DropSeconds));
}

/// From here it is a tap like the player's, and the needle rides along.
void MagicNeedleBooster::DropBobbin() {
    BobbinMovement& movement = *bobbinParent->GetBobbinMovement();
    // The bobbin hangs from the needle's tip and must come off before the needle is hung on the
    // bobbin's centre point; otherwise each would be carrying the other.
    bobbinParent->node.SetParent(nullptr);
    node.SetParent(movement.centerPoint);
    FollowBobbin();
    bobbinParent->SetIsAvailable(true);
    // Init marked the cell it was given, but FollowBobbin may have switched to another, so the
    // flag is set again for the tap. It is cleared afterwards, when the tap has sent the bobbin
    // off.
    targetGridCell->isAvailable = true;
    GridManager::Instance()->OnGridTapped(targetGridCell, true, false, false);
    movement.CloseShadowObject();
    targetGridCell->isAvailable = false;
}

void MagicNeedleBooster::MagicNeedleActivate(Ref<BobbinParent> bobbin) {
    targetSlot->MagicNeedleActivate(bobbin);
}

}  // namespace vintral
