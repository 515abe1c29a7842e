/*
 * Forwards free functions to the one Mixer; a pause set here reaches the speaker at the next Mixer
 * step, while a suspension is pushed through Sync at once.
 */
#include "engine/audio/Audio.h"

#include "engine/audio/Mixer.h"

namespace engine::Audio {

void SetPaused(bool paused) {
    Mixer::Instance().paused = paused;
}

bool IsPaused() {
    return Mixer::Instance().paused;
}

void ResetOutput() {
    Mixer::Instance().ReopenSpeaker();
}

void Preload(std::string_view clip) {
    Mixer::Instance().Preload(std::string(clip));
}

void SetSuspended(bool suspended) {
    Mixer& mixer = Mixer::Instance();
    mixer.suspended = suspended;
    mixer.Sync();
}

void Step() {
    Mixer::Instance().Step();
}

}  // namespace engine::Audio
