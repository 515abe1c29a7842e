#pragma once

#include <string>
#include <string_view>

#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"

namespace engine {

/// Plays one clip that it can pause and stop, and any number of one-shots. A clip is named after its file:
/// "Coin" is assets/sounds/Coin.ogg. Playing a clip that does not exist is a fault. It stops when its node is disabled.
class AudioSource final : public Component {
public:
    std::string clip;
    bool loop = false;

    /// From the start.
    void Play();
    /// Mixes with whatever is playing. It keeps the volume and pitch that the source has now.
    void PlayOneShot(std::string_view oneShotClip, float volumeScale = 1) const;
    void Stop();
    void Pause();
    void Resume();
    bool IsPlaying() const;

    float Volume() const { return _volume; }
    /// Clamped to 0..1.
    void SetVolume(float volume);
    float Pitch() const { return _pitch; }
    void SetPitch(float pitch);

private:
    void OnDisable() override { Stop(); }

    float _volume = 1;
    float _pitch = 1;
    /// The voice of `clip`; 0 for none.
    uint64_t _voice = 0;
};

namespace tween {
Tween Volume(Ref<AudioSource> source, float to, float seconds);
}

}  // namespace engine
