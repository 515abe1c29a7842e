/*
 * Plays effects by name through one shared source, and gives each music track a source of its own
 * so that it can loop and fade by itself. OnCreate makes these sources and reads the two sound
 * settings, so it has to run before the first play call. The music calls that fade meet in
 * StartFade, which keeps a single running fade for the whole manager: a new one replaces it. The
 * background track follows the level's difficulty, as an index into LevelTracks.
 */
#include "game/foundation/sound/AudioManager.h"

#include "engine/audio/Audio.h"
#include "engine/audio/AudioSource.h"
#include "engine/ui/Control.h"
#include "game/foundation/save/PlayerData.h"
#include "game/levels/order/LevelManager.h"

namespace vintral {
namespace {

constexpr int SettingOn = 0;
// The time from silence to volume 1, not to the track's goal: a goal of 0.4 is reached after about
// 0.8 seconds.
constexpr float FadeInSeconds = 2;
// The whole way down from any start, since FadeOut scales its steps by the start volume.
constexpr float FadeOutSeconds = 0.5f;

/// By difficulty.
constexpr std::array LevelTracks{MusicName::BgMusic, MusicName::HardLevelMusic, MusicName::VeryHardLevelMusic,
                                 MusicName::ExtremeLevelMusic};

// The result points into the vector, so it holds only until an entry is added or removed. An
// unknown name gives null, which the callers check.
Sound* Find(std::vector<Sound>& entries, std::string_view group, const AudioName& name) {
    const auto found = std::ranges::find(entries, name.text, &Sound::name);
    if (found != entries.end()) return &*found;
    Log::Warning("{}: {} not found!", group, name.text);
    return nullptr;
}

void Silence(AudioSource& source) {
    source.Stop();
    source.SetVolume(0);
}

}  // namespace

void AudioManager::OnCreate() {
    if (!Scenes::KeepFirstCopy(instance, *this)) return;

    oneShotAudioSource = node.Add<AudioSource>();
    musicActive = PlayerData::MusicState.Get() == SettingOn;
    soundActive = PlayerData::SoundState.Get() == SettingOn;
    for (const Sound& effect : sounds) Audio::Preload(effect.clip);
    // By reference, since the source is stored back in the entry; the music methods use it without
    // a null check.
    for (Sound& track : music) {
        Audio::Preload(track.clip);
        track.source = node.Add<AudioSource>();
        track.source->clip = track.clip;
        track.source->loop = track.loop;
        track.source->SetVolume(track.volume);
        track.source->SetPitch(track.pitch);
        if (track.playOnAwake && musicActive) track.source->Play();
    }
    ui::Control::OnAnyClick.Subscribe(this, [this](const Ref<ui::Control>&) { PlaySound(SoundName::ButtonTap); });
    // The board that would have stopped it has gone with its scene.
    Scenes::OnLoaded.Subscribe(this, [this](int) { PlayOrStopShuffle(false); });
}

Sound* AudioManager::FindSound(AudioName name) {
    return Find(sounds, "Sound", name);
}

Sound* AudioManager::FindMusic(AudioName name) {
    return Find(music, "Music", name);
}

void AudioManager::PlaySound(AudioName name) {
    if (!soundActive) return;
    const Sound* effect = FindSound(name);
    if (!effect) return;
    oneShotAudioSource->SetPitch(effect->pitch);
    oneShotAudioSource->PlayOneShot(effect->clip, effect->volume);
}

void AudioManager::PlayOneShot(std::string_view clip, float volumeScale) {
    if (clip.empty()) return Log::Warning("AudioClip is null!");
    oneShotAudioSource->PlayOneShot(clip, volumeScale);
}

void AudioManager::PlayOrStopShuffle(bool play) {
    if (!play) {
        // Stopping ignores the sound setting, so that a loop started before the sound went off
        // still ends.
        shuffleSource->Stop();
    } else if (soundActive) {
        shuffleSource->Play();
    }
}

void AudioManager::StopSound(AudioName name) {
    const Sound* effect = FindSound(name);
    if (effect && effect->source) effect->source->Stop();
}

void AudioManager::PlayMusic(AudioName name, bool fadeIn) {
    // The coin shimmer is a track only so that it can fade; to the player it is an effect.
    const bool isAllowed = name.text == AudioName(MusicName::ShinyCoin).text ? soundActive : musicActive;
    if (!isAllowed) return;
    const Sound* track = FindMusic(name);
    if (!track) return;
    track->source->Play();
    if (fadeIn) StartFade({track->source, track->volume});
}

void AudioManager::ResumeMusic(AudioName name, bool fadeIn) {
    const Sound* track = FindMusic(name);
    if (!track) return;
    if (fadeIn) {
        // No Play here: a faded PauseMusic left the track running at volume 0, and FadeIn raises
        // it from there.
        StartFade({track->source, track->volume});
    } else {
        track->source->Play();
    }
}

void AudioManager::StopMusic(AudioName name, bool fadeOut) {
    const Sound* track = FindMusic(name);
    if (!track) return;
    if (!fadeOut) return Silence(*track->source);
    StartFade({.source = track->source, .stopsAtEnd = true});
}

void AudioManager::PauseMusic(AudioName name, bool fadeOut) {
    const Sound* track = FindMusic(name);
    if (!track) return;
    if (!fadeOut) return Silence(*track->source);
    StartFade({.source = track->source});
}

void AudioManager::SetSoundVolume(AudioName name, float volume) {
    if (Sound* effect = FindSound(name)) effect->volume = volume;
}

void AudioManager::SetSoundPitch(AudioName name, float pitch) {
    if (Sound* effect = FindSound(name)) effect->pitch = pitch;
}

void AudioManager::SetMusicVolume(AudioName name, float volume) {
    Sound* track = FindMusic(name);
    if (!track) return;
    track->volume = volume;
    track->source->SetVolume(volume);
}

void AudioManager::SetMusicActive(bool isActive) {
    if (music.empty() || (isActive && musicActive)) return;
    // Set before PlayMusic, which refuses a track while the flag is off.
    musicActive = isActive;
    const int difficulty = LevelDifficulty();
    if (!HasIndex(LevelTracks, difficulty)) return;
    if (isActive) {
        PlayMusic(LevelTracks[difficulty], true);
    } else {
        StopMusic(LevelTracks[difficulty], true);
    }
}

void AudioManager::BgMusicControlForDifficultyLevel(int difficultyId) {
    // With music off the id is not stored either, so the same difficulty can still start its track
    // once music is on.
    if (!musicActive || difficultyId == currentDifficultyId) return;
    currentDifficultyId = difficultyId;
    if (!HasIndex(LevelTracks, difficultyId)) return;
    PlayMusic(LevelTracks[difficultyId], true);
    // Difficulty 2 leaves VeryHardLevelMusic fading in and silences the tracks at 0, 1 and 3 at
    // once; a stop without a fade does not touch the running one.
    for (const MusicName track : LevelTracks) {
        if (track != LevelTracks[difficultyId]) StopMusic(track, false);
    }
}

void AudioManager::ResumeBgMusicAfterRevive() {
    const int difficulty = LevelDifficulty();
    // ResumeMusic checks no setting, so the saved one is read here.
    if (PlayerData::MusicState.Get() == SettingOn && HasIndex(LevelTracks, difficulty)) {
        ResumeMusic(LevelTracks[difficulty], true);
    }
}

int AudioManager::LevelDifficulty() const {
    const Ref<LevelManager> levels = LevelManager::Instance();
    return levels ? levels->currentDifficultyId : currentDifficultyId;
}

void AudioManager::StartFade(const Fade& fade) {
    // One fade runs at a time. Another track that was left half-way would play on at that volume for good.
    if (_fadeRoutine && _fade.source != fade.source) _fade.Finish();
    // A fade of the same track is cut off where it stands, so a fade-out goes on from the volume
    // reached.
    _fadeRoutine.Stop();
    _fade = fade;
    _fadeRoutine = StartRoutine(fade.volume > 0 ? FadeIn(fade) : FadeOut(fade));
}

void AudioManager::Fade::Finish() const {
    source->SetVolume(volume);
    if (stopsAtEnd) source->Stop();
}

// By value: the coroutine keeps its own copy, while the fade given to StartFade may be gone before
// the routine ends.
Routine AudioManager::FadeIn(Fade fade) {
    for (float volume = 0; volume < fade.volume; volume += Time::Delta() / FadeInSeconds) {
        fade.source->SetVolume(volume);
        co_await NextStep();
    }
    fade.Finish();
}

Routine AudioManager::FadeOut(Fade fade) {
    const float startVolume = fade.source->Volume();
    // From 0.4 with steps of 0.1 seconds it loses 0.08 a step and is down in five; from 0 the loop
    // is skipped and Finish runs at once.
    for (float volume = startVolume; volume > 0; volume -= startVolume * Time::Delta() / FadeOutSeconds) {
        fade.source->SetVolume(volume);
        co_await NextStep();
    }
    fade.Finish();
}

}  // namespace vintral
