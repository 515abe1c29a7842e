/*
 * Moves a spool with tweens on two levels: the node carries the flights, hops and spin, while
 * centerPoint carries the scale and the wobble, so these can run together. Both flights share
 * Lift, which frees the spool from its cell, and Land, which jumps it to the slot and then reports
 * back. Scale changes share _scaleTween, so the latest one wins. StartRotate and KillRotate form a
 * pair guarded by _hasStartedRotation.
 */
#include "game/daily/board/bobbins/DailyBobbinMovement.h"

#include "engine/core/Random.h"
#include "game/daily/board/DailyFeedback.h"
#include "game/daily/board/bobbins/DailyBobbinModel.h"
#include "game/daily/board/bobbins/DailyBobbinParent.h"
#include "game/daily/board/grid/DailyGridCell.h"
#include "game/daily/board/slots/DailySlot.h"

namespace vintral::DailyPuzzleSystem {
namespace {

constexpr float TurnSeconds = 0.25f;
constexpr float JumpSeconds = 0.25f;
constexpr float JumpPower = 2;
constexpr float HopSeconds = 0.25f;
const Vec3 Lying{0, 0, 90};
const Vec3 OnCell{0, 0.06f, 0};
const Vec3 CenterHeight{0, 0.432f, 0};
constexpr float FedScale = 1.17f;
constexpr float ScaleSeconds = 0.1f;

}  // namespace

void DailyBobbinMovement::Pulse(float to, float seconds) {
    _scaleTween.Kill();
    // The seconds are for one way, and the return to 1 takes as long again: a pulse to 1.5 in
    // 0.125 s lasts 0.25 s.
    _scaleTween =
        tween::Scale(centerPoint, to, seconds).Eased(Ease::InOutSine).OwnedBy(this).OnComplete([this, seconds] {
            _scaleTween = tween::Scale(centerPoint, 1, seconds).Eased(Ease::InOutSine);
        });
}

/// Out of its cell, and turned to lie in a slot.
void DailyBobbinMovement::Lift() {
    // A hop still running would go on setting the local position and fight the jump.
    _cellTween.Kill();
    if (const Ref<DailyBobbinModel> body = model->Get<DailyBobbinModel>()) body->JumpControl();
    if (shadowObject) shadowObject->SetActive(false);
    // Without a parent, local and world placement agree, and the spool no longer follows its cell.
    node.SetParent(nullptr);
    tween::LocalRotate(node, Lying, TurnSeconds).Eased(Ease::InOutSine);
}

void DailyBobbinMovement::Land(Ref<DailyBobbinParent> bobbinParent, Ref<DailySlot> targetSlot, Action onComplete) {
    tween::Jump(node, targetSlot->GetTargetPosition(), JumpPower, 1, JumpSeconds)
        .Eased(Ease::InOutSine)
        .OwnedBy(this)
        .OnComplete([this, bobbinParent, targetSlot, onComplete] {
            Pulse(1.03f, 0.1f);
            // The number moves to the slot on landing, before the caller's callback runs. Both the
            // spool and the callback may be absent.
            if (bobbinParent) bobbinParent->AttachCapacityTextToSlot(targetSlot);
            if (onComplete) onComplete();
        });
}

void DailyBobbinMovement::MoveBobbin(Ref<DailyBobbinParent> bobbinParent, Ref<DailySlot> targetSlot,
                                     Action onComplete) {
    // Without a slot nothing moves and onComplete is not called, so a caller must not wait for it.
    if (!targetSlot) return;
    PlayDailySound(SoundName::BobbinSelect);
    Lift();
    model->SetParent(centerPoint);
    // Up and down take 0.25 s together, the length of the jump, so the swelling is over as the
    // landing pulse begins.
    Pulse(1.5f, 0.125f);
    Land(bobbinParent, targetSlot, std::move(onComplete));
}

void DailyBobbinMovement::MoveBobbinToReviveSlot(Ref<DailyBobbinParent> bobbinParent, Ref<DailySlot> targetSlot,
                                                 Action onComplete) {
    if (!targetSlot) return;
    targetSlot->node.SetActive(true);
    PlayDailyHaptic(&HapticManager::PlaySuccess);
    Lift();
    model->SetParent(centerPoint, false);
    // The model hangs 0.432 below centerPoint while centerPoint rises to 0.432 above the node, so
    // the two cancel out and the model ends on the node's origin, turning about its middle.
    model->SetLocalPosition(-CenterHeight).SetLocalEuler(Vec3(0));
    tween::LocalMove(centerPoint, CenterHeight, ScaleSeconds).Eased(Ease::InOutSine);
    Land(bobbinParent, targetSlot, std::move(onComplete));
}

void DailyBobbinMovement::JumpToCell(Ref<DailyGridCell> targetCell, Action onComplete) {
    _cellTween.Kill();
    // The parent changes first because the tween's target, 0.06 above the origin, is measured in
    // the new cell's space.
    node.SetParent(targetCell->node);
    _cellTween =
        tween::LocalMove(node, OnCell, HopSeconds).Eased(Ease::InOutSine).OwnedBy(this).OnComplete([onComplete] {
            if (onComplete) onComplete();
        });
}

// Spinning while ropes feed it.

void DailyBobbinMovement::StartRotate() {
    if (_hasStartedRotation) return;
    IncreaseScale();
    _rotateTween.Kill();
    // Each loop adds a full turn about the local y axis, so rotateSpeed is the time of a turn and
    // a larger value spins slower.
    _rotateTween =
        tween::LocalRotate(node, {0, 360, 0}, rotateSpeed, Turn::AddLocal).Eased(Ease::Linear).Loops(Forever);
    // Set before the routine starts, because Wobble's loop runs while this is true.
    _hasStartedRotation = true;
    _wobble = StartRoutine(Wobble());
}

Routine DailyBobbinMovement::Wobble() {
    _tiltTween.Kill();
    bool positive = true;
    while (_hasStartedRotation) {
        // Each pass tilts one way and then equally far the other, and the next pass begins on the
        // opposite side. A draw of 1.5 gives 1.5 then -1.5; the following draw of -0.8 gives -0.8
        // then 0.8.
        const float z = positive ? Random::Range(0.0f, 2.0f) : Random::Range(-2.0f, 0.0f);
        const float seconds = Random::Range(0.05f, 0.2f);
        _tiltTween = tween::LocalRotate(centerPoint, {0, 0, z}, seconds).Eased(Ease::Linear);
        co_await Seconds(seconds);
        _tiltTween = tween::LocalRotate(centerPoint, {0, 0, -z}, seconds).Eased(Ease::Linear);
        co_await Seconds(seconds);
        positive = !positive;
    }
}

// With false, the tilt and scale stay where they stopped, which suits a caller that sets them
// itself, as DailyBobbinParent::FailureEffect does.
void DailyBobbinMovement::KillRotate(bool shouldDecreaseScale) {
    if (!_hasStartedRotation) return;
    _hasStartedRotation = false;
    _wobble.Stop();
    StopAllRoutines();
    _rotateTween.Kill();
    _tiltTween.Kill();
    if (!shouldDecreaseScale) return;
    _tiltTween = tween::LocalRotate(centerPoint, Vec3(0), ScaleSeconds).Eased(Ease::Linear);
    DecreaseScale();
}

void DailyBobbinMovement::IncreaseScale() {
    _scaleTween.Kill();
    PlayDailyHaptic(&HapticManager::PlayLight);
    _scaleTween = tween::Scale(centerPoint, FedScale, ScaleSeconds).Eased(Ease::InOutSine);
}

void DailyBobbinMovement::DecreaseScale() {
    _scaleTween.Kill();
    _scaleTween = tween::Scale(centerPoint, 1, ScaleSeconds).Eased(Ease::InOutSine);
}

}  // namespace vintral::DailyPuzzleSystem
