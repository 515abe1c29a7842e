/*
 * Moves the parts of icons in endless loops. The base class starts Animate when the node is
 * enabled and stops its routines when it is disabled. The routines mostly start tweens without
 * awaiting them and then sleep for the same time, so each pause has to match the tweens before it.
 * Tweens that repeat forever are not ended by stopping a routine, so the classes that use them
 * keep a handle and kill it in OnDisable.
 */
#include "game/menus/effects/IconAnimations.h"

#include "engine/ui/Tweens.h"
#include "game/kit/AnimateShine.h"
#include "game/kit/Kit.h"

namespace vintral {
namespace {

Tween Tilt(NodeArg part, float degrees, float seconds) {
    return tween::LocalRotate(part, {0, 0, degrees}, seconds).Eased(Ease::InOutSine);
}

Tween Grow(NodeArg part, float scale, float seconds) {
    return tween::Scale(part, scale, seconds).Eased(Ease::InOutSine);
}

/// Two crossed parts, opened by that angle each way.
Routine Spread(Ref<Node> first, Ref<Node> second, float degrees, float seconds) {
    Tilt(first, degrees, seconds);
    Tilt(second, -degrees, seconds);
    // Both tilts run at once, and this wait lets the caller chain the next pose after them.
    co_await Seconds(seconds);
}

/// A quarter turn that springs back a little.
Tween Tick(Node& hand) {
    const auto turn = [&](float degrees, float seconds) {
        return tween::LocalRotate(hand, {0, 0, degrees}, seconds, Turn::AddLocal).Eased(Ease::InOutSine);
    };
    // The turns add to the current angle: -90, then -80, then -90 again. Each tick thus nets a
    // quarter turn in 0.4 seconds, and four ticks bring the hand full circle.
    return tween::Sequence(hand).Append(turn(-90, 0.3f)).Append(turn(10, 0.05f)).Append(turn(-10, 0.05f));
}

}  // namespace

Routine AnimateBobbinsUp::Animate() {
    for (;;) {
        co_await Pose(150, 1.2f, 10);
        co_await Pose(ArrowRestY, 1, 0);
    }
}

Routine AnimateBobbinsUp::Pose(float arrowY, float arrowScale, float iconY) {
    constexpr float Duration = 0.9f;
    tween::AnchoredY(arrow, arrowY, Duration).Eased(Ease::InOutSine);
    Grow(arrow, arrowScale, Duration);
    tween::AnchoredY(icon, iconY, Duration).Eased(Ease::InOutSine);
    co_await Seconds(Duration);
}

Routine AnimateScissors::Animate() {
    for (;;) {
        co_await Spread(left, right, 15, 0.6f);
        co_await Spread(left, right, 5, 0.3f);
        co_await Spread(left, right, 15, 0.3f);
        co_await Spread(left, right, 0, 0.6f);
    }
}

Routine AnimateShuffle::Animate() {
    for (;;) {
        co_await Spread(needle1, needle2, 15, 0.7f);
        co_await MoveNeedles(Vec2(-10, 37), Vec2(25, 13));
        // The bump takes 0.1 seconds each way and so fits within the 0.3 seconds in which the
        // needles return.
        Grow(icon, 1.05f, 0.1f).OnComplete([this] { Grow(icon, 1, 0.1f); });
        co_await MoveNeedles(Vec2(0), Vec2(0));
        co_await Spread(needle1, needle2, 0, 0.7f);
    }
}

Routine AnimateShuffle::MoveNeedles(Vec2 first, Vec2 second) {
    constexpr float Duration = 0.3f;
    tween::Anchored(needle1, first, Duration).Eased(Ease::InOutSine);
    tween::Anchored(needle2, second, Duration).Eased(Ease::InOutSine);
    co_await Seconds(Duration);
}

Routine AnimateNoAds::Animate() {
    // The spin repeats by itself, so it is started once, outside the loop.
    if (shine) _shineTween = SpinForever(shine, 10);
    for (;;) {
        Grow(noAdsIcon, 1.08f, 1).Eased(Ease::InOutBack, 1);
        Tilt(noAdsIcon, -15, 1).Eased(Ease::InOutBack, 1);
        co_await Seconds(1);

        Grow(noAdsIcon, 1.12f, 0.1f).OnComplete([this] {
            Grow(noAdsIcon, 1, 0.2f);
            Tilt(noAdsIcon, 0, 0.2f);
        });
        // Covers the 0.1-second swell and the 0.2-second return started by its callback, so the
        // next bump begins from scale 1.
        co_await Seconds(0.3f);

        Grow(noAdsIcon, 1.02f, 0.06f).OnComplete([this] { Grow(noAdsIcon, 1, 0.06f); });
        co_await Seconds(0.12f);
    }
}

void AnimateNoAds::OnDisable() {
    // Each enabling starts a new spin, so the old one must end here or they would pile up.
    _shineTween.Kill();
    IAnimateIcon::OnDisable();
}

void AnimateLife::OnCreate() {
    // The resting pose is recorded before any animation, for OnDisable to restore.
    _lifeIconInitialScale = lifeIcon->LocalScale();
    if (clockLine) _clockLineInitialEuler = clockLine->LocalEuler();
}

Routine AnimateLife::Animate() {
    // The peak is relative to the icon's own scale: with pulseScale 1.1, an icon at 0.5 beats up
    // to 0.55.
    _heartIconTween = tween::Scale(lifeIcon, _lifeIconInitialScale * pulseScale, 0.6f)
                          .Eased(Ease::InOutSine)
                          .Loops(Forever, Loop::Yoyo);
    // Without a hand the routine ends here, while the heart beats on through its own tween.
    while (clockLine) {
        _clockLineSequence = Tick(*clockLine);
        co_await _clockLineSequence;
        co_await Seconds(0.2f);
    }
}

void AnimateLife::OnDisable() {
    // The routine stops first, so that it can't start another tick once the current one is killed.
    IAnimateIcon::OnDisable();
    _heartIconTween.Kill();
    _clockLineSequence.Kill();
    if (lifeIcon) lifeIcon->SetLocalScale(_lifeIconInitialScale);
    // Ticks are relative, so a hand stopped in mid-turn would otherwise carry that offset into
    // every later tick.
    if (clockLine) clockLine->SetLocalEuler(_clockLineInitialEuler);
}

void ClockTweenAnimation::AddTo(NodeArg timerTag) {
    // The tag must have a child called "icon" with an Image, since neither is checked before use.
    const kit::Widget body = kit::Widget(timerTag)["icon"];
    body->Get<ui::Image>()->sprite = Sprite::Named("clock_face");
    AssembleOn<ClockTweenAnimation>(body, [&](ClockTweenAnimation& clock, Node&) {
        clock.clockBody = body;
        clock.clockHand = kit::Icon(body, "clock_hand", 0).Fill();
    });
}

Routine ClockTweenAnimation::Animate() {
    // DebugReplayAnim restarts the routine without going through OnDisable, so an earlier shake
    // may still be running here.
    _shakeTween.Kill();
    // With the default values the body rests for 4 seconds and shakes for 1.5, a cycle of 5.5
    // seconds that runs independently of the ticking.
    _shakeTween = tween::Sequence(clockBody)
                      .AppendInterval(waitSecond)
                      .Append(tween::ShakePosition(clockBody, shakeDuration, {2, 2, 0}, vibration))
                      .Join(tween::ShakeRotation(clockBody, shakeDuration, {0, 0, 10}, vibration))
                      .Loops(Forever);
    for (;;) {
        Tick(*clockHand);
        // A tick takes 0.4 seconds, which leaves the hand still for 0.2 before the next.
        co_await Seconds(0.6f);
    }
}

void ClockTweenAnimation::OnDisable() {
    IAnimateIcon::OnDisable();
    _shakeTween.Kill();
}

void ClockTweenAnimation::DebugReplayAnim() {
    StopAllRoutines();
    OnEnable();
}

}  // namespace vintral
