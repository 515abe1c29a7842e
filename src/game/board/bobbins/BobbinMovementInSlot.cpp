/*
 * Animates a bobbin at rest in a slot: a steady spin with a shake, a change of scale, and an idle
 * sway. The spin turns the node while the others act on the centre point below it, so spin and
 * shake can run at once. Two flags keep the shake and sway routines looping, and starting the spin
 * ends the sway through IncreaseScale.
 */
#include "engine/core/Random.h"
#include "game/board/bobbins/BobbinMovement.h"
#include "game/board/bobbins/SpoolMeasures.h"
#include "game/foundation/sound/HapticManager.h"

namespace vintral {
namespace {

constexpr float SettleSeconds = 0.1f;
constexpr float ShakeDegrees = 2;
constexpr float SwayDistance = 0.02f;

}  // namespace

void BobbinMovement::StartRotate() {
    if (_hasStartedRotation) return;
    IncreaseScale();
    // The 360 degrees are added to the current rotation, so each loop ends where it began and the
    // spin has no visible seam.
    _rotateTween =
        tween::LocalRotate(node, {0, 360, 0}, rotateSpeed, Turn::AddLocal).Eased(Ease::Linear).Loops(Forever);
    // Shake loops only while this is set, so it must be true before the routine starts.
    _hasStartedRotation = true;
    StartRoutine(Shake());
}

Routine BobbinMovement::Shake() {
    for (bool leansBack = false; _hasStartedRotation; leansBack = !leansBack) {
        float angle = leansBack ? Random::Range(-ShakeDegrees, 0.0f) : Random::Range(0.0f, ShakeDegrees);
        const float seconds = Random::Range(0.05f, 0.2f);
        // Swings to the angle and then to its opposite: 1.5 goes to 1.5, then -1.5, and the next
        // round starts on the negative side.
        for (int swing = 0; swing < 2; ++swing, angle = -angle) {
            _centerRotateTween = tween::LocalRotate(centerPoint, {0, 0, angle}, seconds).Eased(Ease::Linear);
            co_await Seconds(seconds);
        }
    }
}

void BobbinMovement::KillRotate(bool shouldDecreaseScale) {
    _hasStartedRotation = false;
    // Stops the sway routine along with the shake, and comes before the kills so that no routine
    // starts another tween.
    StopAllRoutines();
    _rotateTween.Kill();
    _centerRotateTween.Kill();
    // A swing that outlived its routine would go on in world space once the centre point is detached.
    if (_isCenterPointAnimating) CenterPointAnimateControl(false);
    // Without the decrease, the centre point keeps the tilt and scale it has at this moment.
    if (!shouldDecreaseScale) return;
    tween::LocalRotate(centerPoint, {}, SettleSeconds).Eased(Ease::Linear);
    DecreaseScale();
}

void BobbinMovement::IncreaseScale() {
    CenterPointAnimateControl(false);
    HapticManager::Instance()->PlayLight();
    _scaleTween.Kill();
    _scaleTween = tween::Scale(centerPoint, 1.17f, SettleSeconds).Eased(Ease::InOutSine);
}

void BobbinMovement::DecreaseScale() {
    _scaleTween.Kill();
    _scaleTween = tween::Scale(centerPoint, 1, SettleSeconds).Eased(Ease::InOutSine);
}

void BobbinMovement::CenterPointAnimateControl(bool enabled) {
    _isCenterPointAnimating = enabled;
    _centerPointTween.Kill();
    if (enabled) {
        StartRoutine(Sway());
    } else if (centerPoint->Parent() == &node) {
        // A failure detaches the centre point, and its local x is then its place along the row.
        const Vec3 at = centerPoint->LocalPosition();
        centerPoint->SetLocalPosition({0, at.y, at.z});
    }
}

Routine BobbinMovement::Sway() {
    node.SetEuler(spool::Lying);
    // Drawn once per routine, so bobbins tend to sway out of step. At 0.2 s, one sway out and back
    // takes 0.4 s.
    const float seconds = Random::Range(0.15f, 0.3f);
    while (_isCenterPointAnimating) {
        _centerPointTween =
            tween::Sequence(this)
                .Append(tween::LocalMove(centerPoint, Axis::X, SwayDistance, seconds).Eased(Ease::InOutSine))
                .Append(tween::LocalMove(centerPoint, Axis::X, 0, seconds).Eased(Ease::InOutSine));
        co_await Seconds(2 * seconds);
    }
}

}  // namespace vintral
