#pragma once

#include <vector>

#include "game/Game.h"
#include "game/foundation/sound/Sound.h"
#include "game/foundation/sound/SoundName.h"

namespace vintral {

/// Plays effects and music by name, under the player's two sound settings. It lives across scene loads.
///
///     AudioManager::Instance()->PlaySound(SoundName::Tap);
class AudioManager final : public Component {
public:
    static Ref<AudioManager> Build(Node& parent);
    static Ref<AudioManager> Instance() { return instance; }

    void PlaySound(AudioName name);
    void PlayOneShot(std::string_view clip, float volumeScale);
    void PlayOrStopShuffle(bool play);
    void StopSound(AudioName name);

    void PlayMusic(AudioName name, bool fadeIn);
    /// Ignores the music setting, and fades the track in from where it is.
    void ResumeMusic(AudioName name, bool fadeIn);
    void StopMusic(AudioName name, bool fadeOut);
    /// With a fade, the track plays on in silence.
    void PauseMusic(AudioName name, bool fadeOut);

    void SetSoundVolume(AudioName name, float volume);
    void SetMusicVolume(AudioName name, float volume);
    void SetSoundPitch(AudioName name, float pitch);

    void SetMusicActive(bool isActive);
    void BgMusicControlForDifficultyLevel(int difficultyId);
    void ResumeBgMusicAfterRevive();

    bool soundActive = true;
    bool musicActive = true;
    int currentDifficultyId = 0;

private:
    struct Fade {
        Ref<AudioSource> source;
        /// Where it ends.
        float volume = 0;
        bool stopsAtEnd = false;

        void Finish() const;
    };

    void OnCreate() override;

    Sound* FindSound(AudioName name);
    Sound* FindMusic(AudioName name);
    int LevelDifficulty() const;
    void StartFade(const Fade& fade);
    static Routine FadeIn(Fade fade);
    static Routine FadeOut(Fade fade);

    static inline Ref<AudioManager> instance;
    std::vector<Sound> sounds;
    std::vector<Sound> music;
    Ref<AudioSource> oneShotAudioSource;
    Ref<AudioSource> shuffleSource;
    Fade _fade;
    RoutineHandle _fadeRoutine;
};

}  // namespace vintral
