/*
 * Moves the spool's own node in short effects: a hop, a stretch and the wobble of a raised bobbin.
 * Hop and wobble turn the same node, so each is stopped or timed around the other. JumpControl
 * ends both and sets the node straight before the bobbin leaves the grid.
 */
#include "engine/core/Random.h"
#include "game/board/bobbins/BobbinModel.h"
#include "game/board/bobbins/BobbinParent.h"
#include "game/board/bobbins/Pulse.h"
#include "game/mechanics/LevelMechanicManager.h"
#include "game/mechanics/hyperactive/HyperactiveParent.h"

namespace vintral {
namespace {

constexpr float WobbleSeconds = 0.35f;

}  // namespace

void BobbinModel::Hop(Vec3 tilt, float power) {
    // Puts the node back at rest first, so a hop that interrupts another does not start in
    // mid-air. The three turns add up to 0.05 + 0.1 + 0.05 = 0.2 seconds, the length of the jump.
    KillJumpEffectTween();
    _jumpEffectRotateTween = tween::Sequence(this)
                                 .Append(tween::LocalRotate(node, tilt, 0.05f).Eased(Ease::InOutSine))
                                 .Append(tween::LocalRotate(node, -tilt, 0.1f).Eased(Ease::InOutSine))
                                 .Append(tween::LocalRotate(node, {}, 0.05f).Eased(Ease::InOutSine));
    _jumpEffectTween = tween::LocalJump(node, {}, power, 1, 0.2f).Eased(Ease::InOutSine);
}

void BobbinModel::OpenJumpEffect(float jumpPower) {
    if (!_bobbinParent->GetIsHyperactiveBobbin()) Hop({0, 0, -2}, jumpPower);
}

void BobbinModel::BreakIceEffect() {
    const float z = Random::Range(-2.0f, 2.0f);
    const float y = Random::Range(-20.0f, 20.0f);
    const float x = Random::Range(-2.0f, 2.0f);
    Hop({x, y, z}, 0.5f);
}

void BobbinModel::KillJumpEffectTween() {
    _jumpEffectTween.Kill();
    _jumpEffectRotateTween.Kill();
    // Only the position is reset; a caller that needs the node upright must clear the rotation
    // itself.
    node.SetLocalPosition({});
}

void BobbinModel::ColorSwitcherEffect() {
    _colorSwitchTween.Kill();
    _colorSwitchTween = Pulse(node, {1, 1.2f, 1}, 0.125f, Vec3(1), 0.125f);
}

void BobbinModel::JumpControl() {
    SetColliderEnabledOrDisabled(false);
    if (_hyperactiveParent) {
        _hyperactiveParent->Disabled();
        LevelMechanicManager::Instance()->RemovePendingHyperactiveParent(_hyperactiveParent);
    }
    KillJumpEffectTween();
    // The booster's delayed call may still be waiting. StopBobbinsUpAnimate cancels it too, but
    // below it runs only once the wobble has begun.
    CancelCalls(&BobbinModel::StartBobbinsUpAnimate);
    if (_isQuestion) {
        Reveal();
        SetOriginalMaterial();
    }
    if (_isBobbinsUpAnimate) StopBobbinsUpAnimate();
    node.SetLocalEuler({});
}

void BobbinModel::StartBobbinsUpAnimate() {
    // Set even if the node is inactive or hyperactive and no wobble starts, so the flag tells that
    // the booster reached this bobbin.
    _isBobbinsUpAnimate = true;
    if (node.IsActive() && !_bobbinParent->GetIsHyperactiveBobbin()) StartRoutine(Wobble());
}

Routine BobbinModel::Wobble() {
    _bobbinsUpAnimateTween.Kill();
    // The side is random and the size is at least 0.6 degrees, so the sway stays visible. An angle
    // of 1.2 is followed by -1.2, each taking 0.35 seconds.
    float angle = Random::Range(0, 2) == 1 ? Random::Range(-1.7f, -0.6f) : Random::Range(0.6f, 1.7f);
    for (; _isBobbinsUpAnimate; angle = -angle) {
        _bobbinsUpAnimateTween = tween::LocalRotate(node, {0, 0, angle}, WobbleSeconds).Eased(Ease::InOutSine);
        co_await Seconds(WobbleSeconds);
    }
}

void BobbinModel::StopBobbinsUpAnimate() {
    CancelCalls(&BobbinModel::StartBobbinsUpAnimate);
    _isBobbinsUpAnimate = false;
    StopAllRoutines();
    _bobbinsUpAnimateTween.Kill();
    if (!_bobbinParent->GetIsHyperactiveBobbin()) node.SetLocalEuler({});
}

}  // namespace vintral
