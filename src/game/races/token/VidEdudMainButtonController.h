#pragma once

#include "engine/core/Static.h"
#include "game/menus/effects/TokenFlight.h"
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
class VidEdudMainButtonController final : public WeeklyRaceMainButton<VidEdudManager>,
                                          public tokenflight::ButtonTokens {
public:
    /// The tokens that wins have queued for the next landing; they outlive the scene and are never saved.
    static inline engine::Static<bool> HasPendingLandingTokenAnim{false};

    static Ref<VidEdudMainButtonController> Build(Node& parent, Ref<VidEdudPopup> popup, Ref<VidEdudRunView> runView);

    /// For each won level of a running stage: its base tokens, and whether the double reward applied.
    static void EnqueueLandingTokenAnim(int baseTokenCount, bool isDoubleActive);
    static bool HasLandingAnimToPlay() { return *HasPendingLandingTokenAnim; }
    /// False when an animation is in flight, the button is hidden or nothing is queued.
    bool StartPendingAnimIfAny(float startDelaySeconds);

    Ref<VidEdudPopup> vidEdudPopup;
    Ref<VidEdudRunView> vidEdudRunView;
    Ref<Node> doubleRewardTagRoot;
    Ref<Node> tokenImage;
    Ref<ui::CanvasGroup> tokenCanvas;
    Ref<ui::Particles> tokenParticleImage;
    float tokenScaleDownDuration = 0.05f;
    float tokenJumpDelay = 0.2f;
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
    void RefreshOpenPopup() override;
    std::string NoInternetText() const override { return "You need an internet connection to enter Vid Edud!"; }
    std::string LastWeekPrizesText() const override { return "Your Vid Edud prizes from last week have been added!"; }
    Routine TimerLoop() override;
    void RegisterDoubleRewardHandlers();
    void OnDoubleRewardUpdated(TimeSpan remaining) { RefreshDoubleRewardTag(remaining); }
    void OnDoubleRewardEnded() { RefreshDoubleRewardTag(TimeSpan()); }

    /// Clears the flow's tokens, or with nothing to fly calls both callbacks at once and answers false.
    bool BeginFlow(int count, const Ref<Node>& target, const Action& onFirst, const Action& onAll);
    void JumpAllAt(float at, int most, Vec3 to, Action onFirst, Action onAll);
    /// Token `k` of the flow jumps at `k` times the jump interval after `at`; the first and the `count`-th landings
    /// call their callbacks.
    void JumpTokens(float at, size_t count, Vec3 to, Action onFirst, Action onAll);
    void FinishFlow();

    bool _doubleRewardHandlersRegistered = false;
    int _animBaseTokenCount = 0;
    int _animBaseTokenCountDouble = 0;
};

}  // namespace vintral
