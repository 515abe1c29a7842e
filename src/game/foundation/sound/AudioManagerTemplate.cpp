/*
 * Builds the AudioManager's node and fills its lists from the two name enums, with each entry's
 * name doubling as its clip. Effects get no source here, and tracks get theirs in OnCreate; only
 * the shuffle loop's source is made on the spot.
 */
#include "engine/audio/AudioSource.h"
#include "game/foundation/sound/AudioManager.h"

namespace vintral {
namespace {

// The clips are balanced against each other by tools/sounds, so one level serves a whole group.
constexpr float EffectVolume = 1;
constexpr float MusicVolume = 0.4f;

Sound Effect(AudioName name) {
    return {.name = name.text, .clip = name.text, .volume = EffectVolume};
}

Sound Track(MusicName track) {
    const std::string name = AudioName(track).text;
    return {
        .name = name, .clip = name, .volume = MusicVolume, .loop = true, .playOnAwake = track == MusicName::BgMusic};
}

}  // namespace

Ref<AudioManager> AudioManager::Build(Node& parent) {
    return Assemble<AudioManager>(parent, "AudioManager", [](AudioManager& manager, Node& node) {
        // Counts on enum values that run from 0 without gaps up to this last one; a sound added
        // after it is left out until the bound moves.
        for (int id = 0; id <= static_cast<int>(SoundName::NotTouchableBobbin); ++id) {
            manager.sounds.push_back(Effect(static_cast<SoundName>(id)));
        }
        manager.sounds.push_back(Effect("MagnetMechanic"));

        for (int id = 0; id <= static_cast<int>(MusicName::ShinyCoin); ++id) {
            manager.music.push_back(Track(static_cast<MusicName>(id)));
        }

        manager.shuffleSource = node.Add<AudioSource>();
        manager.shuffleSource->clip = "ShuffleLoop";
        manager.shuffleSource->loop = true;
    });
}

}  // namespace vintral
