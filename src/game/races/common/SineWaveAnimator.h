#pragma once

#include "game/Game.h"

namespace vintral {

/// Bobs a UI element up and down (or side to side) round the place it had when it was enabled.
class SineWaveAnimator final : public Component {
public:
    void StartWave();
    void StopWave();

    /// Its own node when not set.
    Ref<Node> target;
    float amplitude = 10;
    /// Cycles a second.
    float frequency = 1;
    /// The phase it starts at, from 0 to pi.
    float phaseOffset = 0;
    bool moveY = true;
    bool moveX = false;
    bool ignoreTimeScale = false;
    bool resetOnDisable = true;

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override { KillWave(); }
    void KillWave();
    void Apply(float phase);

    Vec2 _base{};
    Tween _phase;
};

}  // namespace vintral
