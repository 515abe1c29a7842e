#pragma once

#include "game/Game.h"

namespace engine::ui {
class Clip;
}

namespace vintral {

/// Repeats a popup's teaching clip, straight away or after a pause.
class SmoothVideoLooper final : public Component {
public:
    explicit SmoothVideoLooper(Ref<ui::Clip> player) : _player(player) {}

    void Init();
    void InitPlayWithDelayRestart(int delaySeconds);
    void StopVideo();

private:
    void PlayWithPause(float seconds);
    Routine RestartAfter(float seconds);

    Ref<ui::Clip> _player;
};

}  // namespace vintral
