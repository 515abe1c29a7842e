#pragma once

#include <string>

#include "engine/core/Ref.h"

namespace engine {
class AudioSource;
}

namespace vintral {

/// One named effect or music track of the AudioManager.
struct Sound {
    std::string name;
    /// A file of assets/sounds, without its extension.
    std::string clip;
    float volume = 1;
    float pitch = 1;
    float spatialBlend = 0;
    bool loop = false;
    bool playOnAwake = false;
    /// Music only: effects share one source.
    engine::Ref<engine::AudioSource> source;
};

}  // namespace vintral
