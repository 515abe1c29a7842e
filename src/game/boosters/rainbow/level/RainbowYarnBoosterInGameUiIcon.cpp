// The ball of yarn on the meter: it idles while the meter fills, and leaps and bounces once it is full.

#include "engine/ui/Effects.h"
#include "engine/ui/Particles.h"
#include "game/boosters/rainbow/level/RainbowYarnBoosterInGameUi.h"
#include "game/foundation/sound/AudioManager.h"
#include "game/foundation/sound/HapticManager.h"
#include "game/kit/Ui.h"

namespace vintral {
namespace {

constexpr float BobHeight = 11;
constexpr float LeapY = 195;
constexpr float LeapSeconds = 1.25f;
constexpr float SoftSquash = 1.025f;
// Celebrate counts its bounces from 0, so the first two give a soft buzz and the endless ones
// after them can't be felt.
constexpr int FeltBounces = 2;

Tween ScaleSmoothly(NodeArg target, float scale, float seconds) {
    return tween::Scale(target, scale, seconds).Eased(Ease::InOutSine);
}

}  // namespace

void RainbowYarnBoosterInGameUi::StartIconAnimate() {
    _moveLoop.Stop();
    _rotateLoop.Stop();
    _moveLoop = StartRoutine(Bob());
    _rotateLoop = StartRoutine(Sway());
}

// Swaps the idle loops for the endless celebration. The flag makes repeated calls return early
// until LeaveReady clears it, so the leap doesn't begin again on each one.
void RainbowYarnBoosterInGameUi::StopIconAnimate() {
    if (std::exchange(_isIconReadyAnimate, true)) return;
    KillAnimateTween();
    _moveLoop = StartRoutine(Celebrate());
}

void RainbowYarnBoosterInGameUi::LeaveReady() {
    constexpr float SettleSeconds = 0.2f;
    _isIconReadyAnimate = false;
    KillAnimateTween();
    _face.glowFilter->SetEnabled(false);
    _scaleTween = tween::Sequence(this)
                      .Append(ScaleSmoothly(_face.iconImg, 1, SettleSeconds))
                      .Join(ScaleSmoothly(node, 1, SettleSeconds))
                      .Join(tween::Scale(_face.btn, 1, SettleSeconds));
    // The idle loops wait for this move to end, since Bob drives the same height and the two would
    // fight over it.
    _iconMoveTween = MoveIcon(_face.iconRestY, SettleSeconds).OnComplete([this] { StartIconAnimate(); });
}

void RainbowYarnBoosterInGameUi::KillAnimateTween() {
    // Routines go as well as tweens: one left running would start a fresh tween at its next wake.
    _moveLoop.Stop();
    _rotateLoop.Stop();
    for (const Tween& running : {_iconMoveTween, _iconRotateTween, _scaleTween}) running.Kill();
}

Tween RainbowYarnBoosterInGameUi::MoveIcon(float y, float seconds) const {
    return tween::AnchoredY(_face.iconImg, y, seconds).Eased(Ease::InOutSine);
}

Sequence RainbowYarnBoosterInGameUi::Squash(float width) {
    return tween::Sequence(this)
        .Append(tween::Scale(_face.btn, Axis::X, width, 0.06f).Eased(Ease::InOutSine))
        .Append(tween::Scale(_face.btn, Axis::X, 1, 0.06f).Eased(Ease::InOutSine));
}

Routine RainbowYarnBoosterInGameUi::Bob() {
    for (;;) {
        _iconMoveTween = MoveIcon(_face.iconBaseY + BobHeight, 1);
        co_await Seconds(1);
        _iconMoveTween = MoveIcon(_face.iconBaseY, 1).OnComplete([this] { Squash(SoftSquash); });
        // One second for the way down and 0.12 for the squash's two halves of 0.06, so a whole bob
        // takes 2.12 seconds.
        co_await Seconds(1.12f);
    }
}

Routine RainbowYarnBoosterInGameUi::Sway() {
    for (bool isOut = true;; isOut = !isOut) {
        _iconRotateTween = tween::LocalRotate(_face.iconImg, {0, 0, isOut ? -10 : 0}, 4.5f).Eased(Ease::InOutBack, 1);
        co_await Seconds(3);
    }
}

// During the tutorial the leap is skipped, and with it LandFromLeap's burst and glow; the bouncing
// starts at once.
Routine RainbowYarnBoosterInGameUi::Celebrate() {
    if (!_isTutorialActive) {
        Leap();
        co_await Seconds(LeapSeconds);
    }
    // Sway may have been stopped mid-turn, so the icon is brought upright while it bounces.
    _iconRotateTween = tween::LocalRotate(_face.iconImg, {}, 1).Eased(Ease::InOutSine);
    for (int bounce = 0;; ++bounce) {
        _iconMoveTween = tween::Sequence(this)
                             .Append(MoveIcon(_face.iconBaseY + BobHeight, 0.25f))
                             .Append(MoveIcon(_face.iconBaseY, 0.25f))
                             .AppendCallback([this, bounce] {
                                 if (bounce < FeltBounces) HapticManager::Instance()->PlaySoft();
                                 Squash(SoftSquash);
                             });
        // Up and down take 0.25 seconds each and the squash 0.12, so the next bounce starts as
        // this one ends.
        co_await Seconds(0.62f);
    }
}

void RainbowYarnBoosterInGameUi::Leap() {
    constexpr float RiseSeconds = 1;
    AudioManager::Instance()->PlaySound(SoundName::RainbowYarnIconReadyStart);
    // Grows for 0.5 seconds, holds until 1 and shrinks until 1.4, a little after the landing at
    // 1.25. The icon lies inside node, so at the peak the scales multiply: 1.15 * 1.35 is about
    // 1.55.
    _scaleTween = tween::Sequence(this)
                      .Append(ScaleSmoothly(node, 1.15f, 0.5f))
                      .Join(ScaleSmoothly(_face.iconImg, 1.35f, 0.5f))
                      .Insert(RiseSeconds, ScaleSmoothly(node, 1, 0.4f))
                      .Insert(RiseSeconds, ScaleSmoothly(_face.iconImg, 1, 0.4f));
    // The fall gets what LeapSeconds leaves after the rise, 0.25 seconds, which keeps Celebrate's
    // wait matched to the landing.
    _iconMoveTween = tween::Sequence(this)
                         .Append(tween::AnchoredY(_face.iconImg, LeapY, RiseSeconds).Eased(Ease::InOutBack, 2))
                         .AppendCallback([] { HapticManager::Instance()->PlayRigid(); })
                         .Append(MoveIcon(_face.iconBaseY, LeapSeconds - RiseSeconds))
                         .OnComplete([this] { LandFromLeap(); });
}

void RainbowYarnBoosterInGameUi::LandFromLeap() {
    Squash(1.15f);
    AudioManager::Instance()->PlaySound(SoundName::RainbowYarnIconReadyStop);
    _face.particleImage->Play();
    _face.glowFilter->SetEnabled(true);
    HapticManager::Instance()->PlayHeavy();
}

}  // namespace vintral
