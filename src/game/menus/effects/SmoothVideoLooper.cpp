/*
 * Replays a clip by waiting for its end, pausing, and starting again from frame 0.
 */
#include "game/menus/effects/SmoothVideoLooper.h"

#include "engine/ui/Clip.h"

namespace vintral {

void SmoothVideoLooper::Init() {
    PlayWithPause(0.05f);
}

void SmoothVideoLooper::InitPlayWithDelayRestart(int delaySeconds) {
    PlayWithPause(static_cast<float>(delaySeconds));
}

void SmoothVideoLooper::PlayWithPause(float seconds) {
    // Clears the earlier subscription and any pending restart, so that repeated calls don't start
    // the clip twice.
    StopVideo();
    _player->loop = false;
    _player->onFinished.Subscribe(this, [this, seconds] { StartRoutine(RestartAfter(seconds)); });
    _player->Play();
}

Routine SmoothVideoLooper::RestartAfter(float seconds) {
    co_await Seconds(seconds);
    _player->SetFrame(0);
    _player->Play();
}

void SmoothVideoLooper::StopVideo() {
    _player->Stop();
    _player->onFinished.Unsubscribe(this);
    // Comes last, to cancel also a restart already waiting out its pause.
    StopAllRoutines();
}

}  // namespace vintral
