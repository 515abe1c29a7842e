/*
 * Animates a key through its idle flips and its one departure, either into a lock or to a parking
 * spot. Idling is a routine guarded by flags, and both departures first stop it and mark the key
 * as moving, so that a delayed StartAnimate cannot pull it back. The tweens are kept in members so
 * that stopping can kill them. A departing key is made a sibling of its destination mark, whose
 * local position and angles it then uses directly.
 */
#include "game/mechanics/locks/KeyModel.h"

#include "engine/render/MeshRenderer.h"
#include "game/board/bobbins/Pulse.h"
#include "game/foundation/sound/HapticManager.h"

namespace vintral {
namespace {

constexpr float FlipSeconds = 0.4f;
constexpr float FlipPause = 3;
constexpr float ParkSeconds = 0.75f;
constexpr float ParkedScale = 0.9f;

}  // namespace

void KeyModel::Init(const Material& mat, bool isGridKeysAnimate, float startAnimateDuration) {
    if (std::exchange(_isInited, true)) return;
    node.SetActive(true);
    _initalEulerZ = node.LocalEuler().z;
    _isGridKeysAnimate = isGridKeysAnimate;
    // The start is delayed, so StartAnimate checks again by then whether the key has left or is
    // blocked.
    CallAfter(startAnimateDuration, &KeyModel::StartAnimate);
    ChangeMaterial(mat);
}

void KeyModel::ChangeMaterial(const Material& mat) {
    meshRenderer->SetMaterial(mat);
}

void KeyModel::StartAnimate() {
    // A hop would take the key back to where its carrier is lifting it from.
    if (_isAnimate || _isMoving || _isBlockerCell || _keyAnimateTween.IsActive()) return;
    _isAnimate = true;
    if (node.IsActive()) StartRoutine(Idle());
}

Routine KeyModel::Idle() {
    // A flip that was cut short leaves the key tilted. If it stopped at 70 degrees on its way to
    // 180, it is first turned to 180, so that later flips again end flat. DeltaAngle treats 0 and
    // 360 as equal.
    if (std::abs(DeltaAngle(node.LocalEuler().z, _initalEulerZ)) > 0.01f) {
        _rotTween.Kill();
        _rotTween = tween::LocalRotate(node, {0, node.LocalEuler().y, _initalEulerZ}, 0.1f).Eased(Ease::InOutSine);
        co_await Seconds(0.1f);
    }
    while (_isAnimate) {
        // The end roll is noted before the flip starts, so it is known even if the flip is
        // interrupted.
        _initalEulerZ = node.LocalEuler().z + 180;
        _rotTween = tween::LocalRotate(node, {0, 0, 180}, FlipSeconds, Turn::AddLocal).Eased(Ease::InOutSine);
        const float hop = _isGridKeysAnimate ? 0.5f : 0.1f;
        _jumpTween = tween::LocalJump(node, node.LocalPosition(), hop, 1, FlipSeconds).Eased(Ease::InOutSine);
        // The pause includes the flip: 0.4 seconds of movement, then 2.6 at rest.
        co_await Seconds(FlipPause);
    }
}

void KeyModel::StopAnimate(bool isKillRotTween) {
    _isAnimate = false;
    StopAllRoutines();
    _jumpTween.Kill();
    _scaleTween.Kill();
    // A grid key may finish its current flip when the caller passes false. For other keys the turn
    // is stopped in either case.
    if (isKillRotTween || !_isGridKeysAnimate) _rotTween.Kill();
}

void KeyModel::SetIsMoving() {
    _isMoving = true;
    _keyAnimateTween.Kill();
}

// The steps last 1, 0.2 and 0.1 seconds, and the joined pulse of 0.7 and 0.3 fits inside the
// first. The sum is FlightSeconds, after which DisabledKeyModel hides the key, so a change to one
// needs a change to the other.
Tween KeyModel::FlyInto(const Node& mark, const Node& endMark) {
    SetIsMoving();
    StopAnimate(false);
    node.SetParent(mark.Parent());
    return tween::Sequence(node)
        .Append(tween::LocalJump(node, mark.LocalPosition(), 2, 1, 1).Eased(Ease::InOutSine))
        .Join(tween::LocalRotate(node, mark.LocalEuler(), 1).Eased(Ease::InOutSine))
        .Join(Pulse(node, Vec3(2.3f), 0.7f, Vec3(1), 0.3f))
        .Append(tween::LocalMove(node, endMark.LocalPosition(), 0.2f).Eased(Ease::InOutSine))
        .Append(tween::LocalRotate(node, endMark.LocalEuler(), 0.1f).Eased(Ease::InOutSine));
}

void KeyModel::MovePendingPos(Ref<Node> pendingKeyModelsTransform, Ref<KnotsParent> lockedKnotsParent) {
    // A null row keeps the one set before.
    if (lockedKnotsParent) _lockedKnotsParent = lockedKnotsParent;
    // This has to precede the new tweens: they go into the same members, and stopping afterwards
    // would kill the jump to the parking spot.
    StopAnimate(false);
    SetIsMoving();
    node.SetParent(pendingKeyModelsTransform->Parent());
    const Vec3 spot = pendingKeyModelsTransform->LocalPosition();
    _jumpTween = tween::LocalJump(node, spot, 1, 1, ParkSeconds).Eased(Ease::InOutSine);
    _rotTween = tween::LocalRotate(node, Vec3(), ParkSeconds).Eased(Ease::InOutSine);
    _scaleTween = tween::Sequence(node)
                      .Append(tween::Scale(node, ParkedScale, ParkSeconds).Eased(Ease::InOutSine))
                      .AppendCallback([] { HapticManager::Instance()->PlayHeavy(); })
                      .Append(Pulse(node, Vec3(0.95f), 0.1f, Vec3(ParkedScale), 0.1f));
}

}  // namespace vintral
