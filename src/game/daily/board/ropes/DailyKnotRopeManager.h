#pragma once

#include "game/foundation/Singleton.h"

namespace engine {
class AudioSource;
class Rope;
}  // namespace engine

namespace vintral::DailyPuzzleSystem {

class DailyKnotRope;

/// The pool of the daily board's ropes, how many may run at once, how fast they carry knots, and their sound.
class DailyKnotRopeManager final : public Singleton<DailyKnotRopeManager> {
public:
    static Ref<DailyKnotRopeManager> Build(Node& parent);

    void ApplyRemoteConfig();
    Ref<DailyKnotRope> GetAvailableKnotRope();
    void AddKnotRope(Ref<DailyKnotRope> rope) { knotRopes.push_back(rope); }
    /// Only a running rope is simulated.
    void AddSolver(Ref<Rope> solver);
    void RemoveSolver(Ref<Rope> solver);

    void IncreaseActiveKnotRopeCount();
    void DecreaseActiveKnotRopeCount() { --_activeKnotRopeCount; }
    void DecreaseActiveKnotRopeAudioCount();
    int GetActiveKnotRopeCount() const { return _activeKnotRopeCount; }

    void UpdateRopeAudio();
    void FadeInAndPlay();
    void FadeOutAndPause();
    void KillAudioFadeTween();

    float RopeSpeed() const { return ropeSpeed; }
    int MaxActiveRopes() const { return maxActiveRopes; }

    float audioFadeDuration = 0.25f;
    float ropeSpeed = 0.12f;
    int maxActiveRopes = 5;

private:
    void OnAwakeEvent() override;
    void OnDestroy() override;

    std::vector<Ref<DailyKnotRope>> knotRopes;
    Ref<AudioSource> audioSource;
    int _activeKnotRopeCount = 0;
    int _activeKnotRopeAudioCount = 0;
    float _audioTargetVolume = 1;
    Tween _audioFadeTween;
};

}  // namespace vintral::DailyPuzzleSystem
