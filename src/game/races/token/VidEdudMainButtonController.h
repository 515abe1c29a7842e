#pragma once

#include <vector>

#include "engine/core/Random.h"
#include "engine/core/Static.h"
#include "game/races/token/VidEdudManager.h"
#include "game/races/weekly/WeeklyRaceMainButton.h"

namespace engine::ui {
class CanvasGroup;
class Particles;
}  // namespace engine::ui

namespace vintral {

class VidEdudPopup;
class VidEdudRunView;

/// The token race's button in the home screen's left column. It counts down the running stage, shows a tag while a
/// double-reward period runs, and at a landing flies the tokens of the levels won since into itself: the landing goes
/// on once the flight has begun (the gate), and its wait step holds until the tokens have landed.
class VidEdudMainButtonController final : public WeeklyRaceMainButton<VidEdudManager> {
public:
    /// The tokens that wins have queued for the next landing; they outlive the scene and are never saved.
    static inline engine::Static<bool> HasPendingLandingTokenAnim{false};

    static Ref<VidEdudMainButtonController> Build(Node& parent, Ref<VidEdudPopup> popup, Ref<VidEdudRunView> runView);

    /// For each won level of a running stage: its base tokens, and whether the double reward applied.
    static void EnqueueLandingTokenAnim(int baseTokenCount, bool isDoubleActive);
    static bool HasLandingAnimToPlay() { return *HasPendingLandingTokenAnim; }
    /// False when an animation is in flight, the button is hidden or nothing is queued.
    bool StartPendingAnimIfAny(float startDelaySeconds);
    void BeginLandingTracking(bool tokenExpected);
    void FireLandingGateOnce();
    void MarkTokenCollected();
    bool IsLandingTokenExpected() const { return _landingTokenExpected; }
    bool HasLandingTokenCollected() const { return _landingTokenCollected; }
    bool HasPendingAnimInFlight() const { return _pendingAnimInFlight; }

    Event<> OnLandingGateReached;
    Event<> OnLandingTokenCollected;

    Ref<VidEdudPopup> vidEdudPopup;
    Ref<VidEdudRunView> vidEdudRunView;
    Ref<Node> doubleRewardTagRoot;
    Ref<Node> tokenImage;
    Ref<ui::CanvasGroup> tokenCanvas;
    Ref<Node> tokenJumpTarget;
    Ref<ui::Particles> tokenParticleImage;
    float tokenScaleDuration = 0.18f;
    float tokenScaleDownDuration = 0.05f;
    float tokenJumpDelay = 0.2f;
    float tokenJumpDuration = 0.35f;
    float tokenJumpPower = 120;
    float tokenPunchScaleAmount = 0.4f;
    float tokenPunchDuration = 0.4f;
    Ref<Node> tokenContainer;
    Ref<Node> tokenTemplate;
    float tokenSpawnInterval = 0.1f;
    /// The tokens appear this far left of the button, so a negative one puts them on its right.
    float tokenSpawnOffsetX = 100;
    Vec2 tokenSpawnSpread{15, 5};
    float tokenJumpInterval = 0.1f;
    float tokenFadeDuration = 0.2f;
    Ref<Node> doubleRewardTokenRoot;
    Ref<ui::Particles> doubleRewardParticle;

    void PlayLandingTokenAnim();
    void PlayMultiTokenFlow();
    void AnimateTokensSimple(int tokenCount, Ref<Node> target, Action onFirstJumpComplete, Action onAllJumpsComplete);
    void AnimateTokensDoubleFlow(int baseTokenCount, Ref<Node> target, Action onFirstJumpComplete,
                                 Action onAllJumpsComplete);
    void PlaySingleTokenFallback();
    void RefreshDoubleRewardTag();
    void RefreshDoubleRewardTag(TimeSpan remaining);

private:
    static inline engine::Static<int> _pendingBaseTokenCount{0};
    static inline engine::Static<int> _pendingBaseTokenCountDouble{0};

    void OnCreate() override;
    void OnStart() override;
    void OnDestroy() override;
    void OnCloseComplete() override;
    void OnShown() override { RefreshDoubleRewardTag(); }
    bool TryGetCountdown(TimeSpan& remaining) const override;
    void PassTimeText(const std::string& timeText) override;
    bool IsRunViewOpen() const override;
    void CloseRunView() override;
    void OpenRunView() override;
    void OpenPopup() override;
    std::string NoInternetText() const override { return "You need an internet connection to enter Vid Edud!"; }
    Routine TimerLoop() override;
    void RegisterDoubleRewardHandlers();
    void OnDoubleRewardUpdated(TimeSpan remaining) { RefreshDoubleRewardTag(remaining); }
    void OnDoubleRewardEnded() { RefreshDoubleRewardTag(TimeSpan()); }

    /// Clears the flow's tokens, or with nothing to fly calls both callbacks at once and answers false.
    bool BeginFlow(int count, const Ref<Node>& target, const Action& onFirst, const Action& onAll);
    /// Spawns `count` tokens one interval apart from `from`; answers when the last has grown.
    float SpawnBatch(int count, float from, Vec3 centre);
    void JumpAllAt(float at, int most, Vec3 to, Action onFirst, Action onAll);
    Ref<Node> SpawnToken(Vec3 centre);
    /// Token `k` of the flow jumps at `k` times the jump interval after `at`; the first and the `count`-th landings
    /// call their callbacks.
    void JumpTokens(float at, size_t count, Vec3 to, Action onFirst, Action onAll);
    void FinishFlow();
    void PlayParticles(const Ref<ui::Particles>& particles, Vec3 at);

    bool _doubleRewardHandlersRegistered = false;
    bool _landingGateFired = false;
    bool _landingTokenExpected = false;
    bool _landingTokenCollected = false;
    bool _pendingAnimInFlight = false;
    int _animBaseTokenCount = 0;
    int _animBaseTokenCountDouble = 0;
    std::vector<Ref<Node>> _flowTokens;
    /// The spread of the flying tokens is for show: it takes nothing from the game's shared numbers.
    RandomGenerator _spread{1};
};

}  // namespace vintral
