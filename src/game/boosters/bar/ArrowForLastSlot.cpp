/*
 * Fades in an arrow that bounces until Stop, then fades it out and hides its node. _isOpen carries
 * the state between Start, Stop, OnEnable and the Bounce routine.
 */
#include "game/boosters/bar/ArrowForLastSlot.h"

#include "engine/ui/Image.h"
#include "engine/ui/Tweens.h"

namespace vintral {
namespace {

constexpr float MoveSeconds = 0.25f;
constexpr float FadeSeconds = 0.1f;

}  // namespace

void ArrowForLastSlot::Start() {
    node.SetActive(true);
    // Ends a bounce left by an earlier Start, or by OnEnable just above, so that two never run
    // together.
    StopAllRoutines();
    KillAll();
    image->Transform().SetAnchored({0, initialY});
    _imageTween = tween::Fade(image, 1, FadeSeconds).Eased(Ease::InOutSine);
    _isOpen = true;
    // If the node is still not active here, OnEnable starts the bounce later, because _isOpen is
    // already set.
    if (node.IsActive()) StartRoutine(Bounce());
}

void ArrowForLastSlot::OnEnable() {
    if (_isOpen) StartRoutine(Bounce());
}

Routine ArrowForLastSlot::Bounce() {
    while (_isOpen) {
        MoveTo(targetY).OnComplete([this] { MoveTo(initialY); });
        co_await Seconds(2 * MoveSeconds);
    }
}

void ArrowForLastSlot::Stop() {
    _isOpen = false;
    StopAllRoutines();
    KillAll();
    MoveTo(initialY);
    _imageTween = tween::Fade(image, 0, FadeSeconds).Eased(Ease::InOutSine).OnComplete([this] {
        node.SetActive(false);
        KillAll();
        image->Transform().SetAnchored({0, initialY});
    });
}

void ArrowForLastSlot::KillAll() {
    _moveTween.Kill();
    _imageTween.Kill();
}

Tween ArrowForLastSlot::MoveTo(float y) {
    return _moveTween = tween::AnchoredY(image, y, MoveSeconds).Eased(Ease::InOutSine);
}

}  // namespace vintral
