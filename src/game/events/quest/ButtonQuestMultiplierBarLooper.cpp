/*
 * Replays a fall of the multiplier until it is stopped. Play starts one Loop routine, which shows
 * the held multiplier, lets Drop animate it down to the lowest, waits and begins again. The
 * manager is asked anew on each pass, so a changed multiplier appears on the next one. Stop ends
 * the routine and its tweens, and disabling the component does the same.
 */
#include "game/events/quest/ButtonQuestMultiplierBarLooper.h"

#include "engine/ui/RectTransform.h"
#include "game/events/quest/ButtonQuestManager.h"
#include "game/kit/Kit.h"

namespace vintral {
namespace {

constexpr float RecheckSeconds = 0.1f;
constexpr float HoldBeforeDropSeconds = 0.5f;

}  // namespace

Ref<ButtonQuestMultiplierBarLooper> ButtonQuestMultiplierBarLooper::Build(Node& parent, float width) {
    const kit::Widget box = kit::Box(parent, {width, 150}, "buttonQuestMultiplierBarLooper");
    return AssembleOn<ButtonQuestMultiplierBarLooper>(box, [&](ButtonQuestMultiplierBarLooper& self, Node&) {
        self.bar = ButtonQuestMultiplierBar::Build(box, width, kit::Frame);
        kit::Widget(self.bar.multiplierTrack).At(0, 24);
    });
}

void ButtonQuestMultiplierBarLooper::Play() {
    ButtonQuestMultiplierBar::SetMultiplierBarTexts(ButtonQuestManager::Instance().Get(), bar.multiplierBarTexts);
    // Ends a running loop first, so that a second Play never leaves two loops moving one marker.
    Stop();
    _loopRoutine = StartRoutine(Loop());
}

void ButtonQuestMultiplierBarLooper::Stop() {
    _loopRoutine.Stop();
    _loopRoutine = {};
    KillTweens();
}

void ButtonQuestMultiplierBarLooper::KillTweens() {
    _valueTween.Kill();
    if (bar.currentMultiplierImage) tween::Kill(bar.currentMultiplierImage->node);
}

void ButtonQuestMultiplierBarLooper::SetHeader(int multiplier) {
    // A tween still running would carry the marker away from the value set here.
    KillTweens();
    bar.Show(ButtonQuestManager::Instance().Get(), multiplier);
}

Routine ButtonQuestMultiplierBarLooper::Loop() {
    for (;;) {
        const Ref<ButtonQuestManager> manager = ButtonQuestManager::Instance();
        if (!manager || !manager->ShouldShowSystem()) {
            KillTweens();
            co_await Seconds(RecheckSeconds);
            continue;
        }
        const int lowest = manager->MinMultiplier();
        // Never below the lowest, so the test further down can only mean that the two are equal
        // and there is nothing to drop.
        const int held = std::max(lowest, manager->CurrentMultiplier());
        SetHeader(held);
        if (lowest >= held) {
            co_await Seconds(RecheckSeconds);
            continue;
        }
        // With 25 held, 1 as the lowest and the default times: x25 for 0.5 s, one second of
        // falling, 0.35 s at x1, then x25 again.
        co_await Drop(held, lowest);
        co_await Seconds(std::max(0.0f, loopDelay));
        SetHeader(held);
        co_await NextStep();
    }
}

Routine ButtonQuestMultiplierBarLooper::Drop(int from, int to) {
    if (!bar.currentMultiplierImage || !bar.multiplierText) co_return;
    bar.Show(ButtonQuestManager::Instance().Get(), from);
    co_await Seconds(HoldBeforeDropSeconds);
    _valueTween = bar.Animate(*this, ButtonQuestManager::Instance().Get(), from, to, animDuration);
    co_await _valueTween;
}

}  // namespace vintral
