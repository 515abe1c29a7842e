/*
 * Two endless scale loops for hearts, built on the enable and disable handling of IAnimateIcon.
 */
#include "game/menus/effects/LifePulses.h"

namespace vintral {

Routine HeartPulse::Animate() {
    constexpr float SwellSeconds = 0.6f;
    for (;;) {
        tween::Scale(*this, 1.2f, SwellSeconds).Eased(Ease::InOutSine).OnComplete([this] {
            tween::Scale(*this, 1, SwellSeconds).Eased(Ease::InOutSine);
        });
        co_await Seconds(0.5f);
    }
}

void HeartPulse::OnDisable() {
    IAnimateIcon::OnDisable();
    // Stopping the routine leaves running tweens alive, so they are killed before the scale is
    // reset; otherwise they would overwrite it.
    tween::Kill(this);
    node.SetLocalScale(1);
}

Routine LifeIconPulse::Animate() {
    constexpr float BeatSeconds = 0.25f;
    for (;;) {
        tween::Scale(*this, 1.18f, BeatSeconds).Eased(Ease::InOutSine);
        co_await Seconds(BeatSeconds);
        // After the first beat the icon moves only between 1.15 and 1.18.
        tween::Scale(*this, 1.15f, BeatSeconds).Eased(Ease::InOutBack, 1);
        co_await Seconds(BeatSeconds);
    }
}

}  // namespace vintral
