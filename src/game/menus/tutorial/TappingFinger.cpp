/*
 * Runs the tap cycle and the fading for both fingers, while the derived class supplies the
 * pictures. Reappear clears the old state, places the hidden finger, then starts Shake as a
 * routine and fades the finger in.
 */
#include "game/menus/tutorial/TappingFinger.h"

namespace vintral {
namespace {

constexpr float StoppedMarkScale = 0.07f;
constexpr float BeatSeconds = 0.25f;

}  // namespace

void TappingFinger::Reappear(Action place) {
    // Goes before Stop, whose scale resets a running tween would overwrite.
    KillTweens();
    Stop();
    fadeTween = FadeFinger(0, 0).OnComplete([this, place = std::move(place)] {
        place();
        node.SetActive(true);
        StartFingerShake();
        // Kept in the same field as the fade out, so Stop can cancel whichever is running.
        fadeTween = FadeFinger(1, 0.2f).Eased(Ease::Linear);
    });
}

void TappingFinger::Stop() {
    keepShaking = false;
    // Or a finger that was about to appear would still do so, and stay.
    fadeTween.Kill();
    StopAllRoutines();
    node.SetActive(false);
    node.SetLocalScale(1);
    Mark().SetLocalScale(StoppedMarkScale);
}

void TappingFinger::StartFingerShake() {
    keepShaking = true;
    // Each call starts another loop, so an earlier one has to be stopped first, as Reappear does.
    StartRoutine(Shake());
}

void TappingFinger::KillTweens() {
    shakingTween.Kill();
    touchAssetFadeTween.Kill();
    touchAssetScaleTween.Kill();
}

Routine TappingFinger::Shake() {
    while (keepShaking) {
        shakingTween = tween::Scale(node, _scales.rest, BeatSeconds).Eased(Ease::Linear);
        co_await Seconds(BeatSeconds);

        touchAssetFadeTween = FadeMark(0.6f, BeatSeconds).Eased(Ease::Linear);
        touchAssetScaleTween = tween::Scale(Mark(), _scales.pressedMark, BeatSeconds).Eased(Ease::Linear);
        co_await Seconds(BeatSeconds);

        // The mark shrinks only once it is invisible, ready to spread again on the next tap. Its
        // 0.15 + 0.2 seconds fill the 0.35 second wait below, and a whole tap takes 0.25 + 0.25 +
        // 0.35 = 0.85 seconds.
        touchAssetFadeTween = FadeMark(0, 0.15f).Eased(Ease::Linear).OnComplete([this] {
            touchAssetScaleTween = tween::Scale(Mark(), _scales.releasedMark, 0.2f).Eased(Ease::Linear);
        });
        shakingTween = tween::Scale(node, _scales.lifted, BeatSeconds).Eased(Ease::Linear);
        co_await Seconds(0.35f);
    }
}

}  // namespace vintral
