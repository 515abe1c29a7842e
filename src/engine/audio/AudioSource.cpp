/*
 * Turns the source's settings into voices in the Mixer and keeps only the id of its main voice.
 * Later calls look that id up afresh, so once the voice has ended they find nothing, and the
 * setters change just the values for the next Play. The ids of one-shots are dropped, so nothing
 * here can stop or alter one.
 */
#include "engine/audio/AudioSource.h"

#include "engine/audio/Mixer.h"

namespace engine {
namespace {

constexpr float LowestPitch = 0.01f;

Voice* VoiceOf(uint64_t id) {
    return Mixer::Instance().Find(id);
}

}  // namespace

void AudioSource::Play() {
    Stop();
    _voice = Mixer::Instance().Start({.clip = clip, .volume = _volume, .pitch = _pitch, .loop = loop});
}

void AudioSource::PlayOneShot(std::string_view oneShotClip, float volumeScale) const {
    // Two copies in unison would only be twice as loud.
    if (Mixer::Instance().HasJustStarted(oneShotClip)) return;
    // At volume 0.8 and scale 1.5 the product 1.2 is clamped to 1.
    Mixer::Instance().Start(
        {.clip = std::string(oneShotClip), .volume = Clamp01(_volume * volumeScale), .pitch = _pitch});
}

void AudioSource::Stop() {
    Mixer::Instance().Stop(_voice);
}

void AudioSource::Pause() {
    if (Voice* voice = VoiceOf(_voice)) voice->paused = true;
}

void AudioSource::Resume() {
    if (Voice* voice = VoiceOf(_voice)) voice->paused = false;
}

bool AudioSource::IsPlaying() const {
    const Voice* voice = VoiceOf(_voice);
    // Reads the voice's own flag alone, so it stays true while the whole mixer is paused.
    return voice && !voice->paused;
}

void AudioSource::SetVolume(float volume) {
    _volume = Clamp01(volume);
    if (Voice* voice = VoiceOf(_voice)) voice->volume = _volume;
}

void AudioSource::SetPitch(float pitch) {
    // Zero and negative pitches become 0.01, so a running voice still moves towards its end.
    _pitch = std::max(pitch, LowestPitch);
    if (Voice* voice = VoiceOf(_voice)) voice->pitch = _pitch;
}

Tween tween::Volume(Ref<AudioSource> source, float to, float seconds) {
    return Property<float>(
        source, [source] { return source->Volume(); }, [source](float volume) { source->SetVolume(volume); }, to,
        seconds);
}

}  // namespace engine
