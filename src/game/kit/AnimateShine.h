#pragma once

#include "game/Game.h"

namespace vintral {

inline Tween SpinForever(NodeArg part, float secondsPerTurn) {
    return tween::LocalRotate(part, {0, 0, 360}, secondsPerTurn).Relative().Eased(Ease::Linear).Loops(Forever);
}

/// Light that turns slowly behind a picture.
class AnimateShine final : public Component {
public:
    static constexpr bool Copyable = true;

    explicit AnimateShine(Ref<Node> shine) : shine(shine) {}

private:
    static constexpr float SecondsPerTurn = 30;

    // In real time, since the game's stands still under an advert.
    void OnEnable() override { _shineTween = SpinForever(shine, SecondsPerTurn).Unscaled(); }
    void OnDisable() override { _shineTween.Kill(); }

    Ref<Node> shine;
    Tween _shineTween;
};

}  // namespace vintral
