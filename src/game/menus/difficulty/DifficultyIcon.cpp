/*
 * Builds a hidden icon for a difficulty; Open shows it and, 0.2 seconds later, starts an endless
 * routine of random bobs.
 */
#include "game/menus/difficulty/DifficultyIcon.h"

#include "engine/core/Random.h"
#include "game/kit/Kit.h"
#include "game/menus/difficulty/Difficulty.h"

namespace vintral {

Ref<DifficultyIcon> DifficultyIcon::Build(Node& parent, int difficulty, float size) {
    return kit::Icon(parent, DifficultyLook::Of(difficulty).icon, size).Hidden()->Add<DifficultyIcon>();
}

void DifficultyIcon::Open() {
    node.SetActive(true);
    // Every bob is measured from this height, so bobs don't add up. The icon must be in place
    // before Open.
    _initialYValue = ui::RectOf(node).Anchored().y;
    CallAfter(0.2f, &DifficultyIcon::StartAnimateCoroutine);
}

void DifficultyIcon::StartAnimateCoroutine() {
    if (node.IsActive()) StartRoutine(Bob());
}

Routine DifficultyIcon::Bob() {
    for (;;) {
        const float seconds = Random::Range(0.4f, 1.0f);
        tween::AnchoredY(node, _initialYValue + Random::Range(1.0f, 7.0f), seconds)
            .Eased(Ease::InOutSine)
            .Loops(2, Loop::Yoyo);
        // A bob goes up and back, so the wait is never shorter than both legs: with seconds at
        // 0.5, the bob takes 1 second and the wait is 1 to 2.5.
        co_await Seconds(Random::Range(2 * seconds, 5 * seconds));
    }
}

}  // namespace vintral
