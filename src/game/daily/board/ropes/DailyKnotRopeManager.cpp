/*
 * Lends ropes from a fixed pool and keeps one looping sound in step with how many of them are at
 * work. Two counts rise together when a rope starts but fall separately: the audio count drops as
 * a rope begins to reel in, the other through its own call. Each change of the audio count goes
 * through UpdateRopeAudio, which picks a fade in or a fade out.
 */
#include "game/daily/board/ropes/DailyKnotRopeManager.h"

#include "engine/audio/AudioSource.h"
#include "engine/render/Rope.h"
#include "game/daily/board/ropes/DailyKnotRope.h"
#include "game/daily/records/DailyPuzzleRemoteConfig.h"
#include "game/foundation/save/PlayerData.h"

namespace vintral::DailyPuzzleSystem {
namespace {

/// Enough for the most that may run at once, and one retracting beside each.
constexpr int PooledRopes = 10;
constexpr int SoundOn = 0;

bool IsSoundOn() {
    return PlayerData::SoundState.Get() == SoundOn;
}

}  // namespace

Ref<DailyKnotRopeManager> DailyKnotRopeManager::Build(Node& parent) {
    return Assemble<DailyKnotRopeManager>(parent, "DailyKnotRopeManager",
                                          [](DailyKnotRopeManager& manager, Node& root) {
                                              for (int index = 0; index < PooledRopes; ++index)
                                                  manager.knotRopes.push_back(DailyKnotRope::Build(root));
                                              manager.audioSource = root.Add<AudioSource>();
                                              manager.audioSource->clip = "DailyRopeLoop";
                                          });
}

// The source's own volume is remembered as the level that fades rise to, before it is set to zero;
// the other way round, the loop would stay silent.
void DailyKnotRopeManager::OnAwakeEvent() {
    if (audioSource) {
        _audioTargetVolume = audioSource->Volume();
        audioSource->loop = true;
        audioSource->Stop();
        audioSource->SetVolume(0);
    }
    ApplyRemoteConfig();
}

void DailyKnotRopeManager::OnDestroy() {
    KillAudioFadeTween();
}

void DailyKnotRopeManager::ApplyRemoteConfig() {
    ropeSpeed = DailyPuzzleRemoteConfig::LoadFromRemote().ropeSpeed;
}

// Takes from the front while AddKnotRope returns to the back, so ropes are used in turn. The
// caller gets null when all are out.
Ref<DailyKnotRope> DailyKnotRopeManager::GetAvailableKnotRope() {
    if (knotRopes.empty()) return nullptr;
    const Ref<DailyKnotRope> rope = knotRopes.front();
    knotRopes.erase(knotRopes.begin());
    return rope;
}

void DailyKnotRopeManager::AddSolver(Ref<Rope> solver) {
    if (solver) solver->SetEnabled(true);
}

void DailyKnotRopeManager::RemoveSolver(Ref<Rope> solver) {
    if (solver) solver->SetEnabled(false);
}

void DailyKnotRopeManager::IncreaseActiveKnotRopeCount() {
    ++_activeKnotRopeCount;
    ++_activeKnotRopeAudioCount;
    UpdateRopeAudio();
}

void DailyKnotRopeManager::DecreaseActiveKnotRopeAudioCount() {
    --_activeKnotRopeAudioCount;
    UpdateRopeAudio();
}

void DailyKnotRopeManager::UpdateRopeAudio() {
    if (!audioSource) return;
    if (!IsSoundOn() || _activeKnotRopeAudioCount <= 0) {
        FadeOutAndPause();
    } else {
        FadeInAndPlay();
    }
}

void DailyKnotRopeManager::FadeInAndPlay() {
    if (!audioSource->IsPlaying()) {
        // Resume continues a paused loop where it stopped; Play covers a source that had nothing
        // to resume.
        audioSource->Resume();
        if (!audioSource->IsPlaying()) audioSource->Play();
    }
    // An older fade-out left running would pull the volume down again and pause the source at its
    // end.
    KillAudioFadeTween();
    _audioFadeTween = tween::Volume(audioSource, _audioTargetVolume, audioFadeDuration).Eased(Ease::Linear);
}

void DailyKnotRopeManager::FadeOutAndPause() {
    // Already paused and silent, so no new fade is needed.
    if (!audioSource->IsPlaying() && audioSource->Volume() <= 0) return;
    KillAudioFadeTween();
    // With the sound setting off the loop is cut at once, with no fade.
    if (!IsSoundOn()) {
        audioSource->SetVolume(0);
        if (audioSource->IsPlaying()) audioSource->Pause();
        return;
    }
    _audioFadeTween =
        tween::Volume(audioSource, 0, audioFadeDuration).Eased(Ease::Linear).OwnedBy(this).OnComplete([this] {
            if (audioSource->IsPlaying()) audioSource->Pause();
        });
}

void DailyKnotRopeManager::KillAudioFadeTween() {
    _audioFadeTween.Kill();
    _audioFadeTween = {};
}

}  // namespace vintral::DailyPuzzleSystem
