#pragma once

#include "game/events/streak/ConsecutiveWinBar.h"

namespace engine::ui {
class CanvasGroup;
class Particles;
}  // namespace engine::ui

namespace vintral {

class ConsecutiveWinPopup;

/// The win streak's shelf above the home screen's Play button: the bar of wins with its three needle rewards. The
/// landing has it fly a star in for the last counted win, and after a lost streak it runs the bar back.
class ConsecutiveWinMainMenuUIController final : public Component {
public:
    enum class LandingStepReason { None = 0, FirstUnlock = 1 };

    static Ref<ConsecutiveWinMainMenuUIController> Build(Node& parent);

    void Open();
    void Close();
    bool IsUIActive() const { return _isUIActive; }

    bool HasLandingAnimToPlay() const;
    /// False, with nothing done, when a star is in flight or none is due.
    bool StartPendingStarAnimIfAny(float startDelaySeconds);
    bool HasLandingAnimStarted() const { return _landingSeqId > 0; }
    bool IsLandingRewardsApplied() const { return _landingSeqId >= 1 && _landingSeqId == _rewardsAppliedSeqId; }
    bool LandingGateReached() const { return _landingGateFired; }
    bool HasPendingStarAnimInFlight() const { return _pendingStarAnimInFlight; }

    void ShowFirstUnlockPopupFromLanding();
    void SetLandingReason(LandingStepReason reason) { _currentLandingReason = reason; }
    LandingStepReason CurrentLandingReason() const { return _currentLandingReason; }
    void OnProgressBarClicked();

    /// The star has set off: the landing may go on while it flies.
    Event<> OnLandingGateReached;
    /// The star has landed and the bar shows the count.
    Event<> OnLandingRewardsApplied;
    Event<> OnFirstUnlockSequenceFinished;

    Ref<ConsecutiveWinPopup> consecutiveWinPopup;
    Ref<Node> rectTransform;
    ConsecutiveWinBar bar;
    float normalYValue = 830;
    float hardYValue = 890;
    /// Out of sight under the screen.
    float closedYValue = -350;
    Ref<Node> starImage;
    /// Where the star appears, above the shelf's left end.
    Vec2 starSpawnPosition{-455, 300};
    float starJumpPower = 60;
    float starJumpDuration = 0.3f;
    Ref<ui::Particles> starParticle;
    Ref<ui::Particles> shelfParticle;

private:
    void OnCreate() override;
    void OnStart() override;
    void OnDestroy() override;
    void InitUI();
    void ShowCount(int count);
    void ShowLostCount(int lost);
    void HighlightReward(RewardIconData& icon, bool unlocked, bool lastUnlocked, bool bigCondition);
    void HighlightRewardsFor(int wins);
    Routine RunBackwards(int lost);

    bool CanPlayStarAnimNow() const;
    void PlayStarAnimation();
    void FlyStar(int wins);
    void CollectStar();
    void ApplyStar(int wins);
    void FireLandingGateOnce();
    void MarkLandingRewardsApplied();

    bool _isUIActive = false;
    bool _hasManager = false;
    bool _isHomeOpen = false;
    LandingStepReason _currentLandingReason = LandingStepReason::None;
    bool _landingGateFired = false;
    int _landingSeqId = 0;
    int _rewardsAppliedSeqId = -1;
    bool _pendingStarAnimInFlight = false;
    Ref<ui::CanvasGroup> _starImageCanvasGroup;
    Ref<Animator> _starImageAnimator;
    Vec3 _shelfOrginalScale{1};
    Tween _slide;
};

}  // namespace vintral
