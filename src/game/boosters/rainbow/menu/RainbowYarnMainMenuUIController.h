#pragma once

#include "game/menus/columns/MainMenuColumnButtonBase.h"

namespace engine::ui {
class CanvasGroup;
class Image;
class Particles;
class Text;
}  // namespace engine::ui

namespace vintral::RainbowYarnSystem {

class RainbowYarnPopup;
class RainbowYarnRewardUI;

/// The home screen's meter of wins towards the rainbow yarn. The landing has it show the last win, or the loss.
class RainbowYarnMainMenuUIController final : public MainMenuColumnButtonBase {
public:
    /// With its popup and its activation screen.
    static Ref<RainbowYarnMainMenuUIController> Build(Node& parent);
    /// The ends of the ring lie behind the caption, so only its middle part counts.
    static float GetFillAmount(int value, int threshold);

    bool IsUIActive() const override { return _isUIActive; }
    void Open() override;
    Ref<RainbowYarnPopup> Popup() const { return rainbowYarnPopup; }

    bool HasLandingAnimToPlay() const;
    /// False when there is none to start.
    bool StartPendingAnimIfAny(float startDelaySeconds);
    bool IsLandingStarExpected() const { return _landingStarExpected; }
    bool HasLandingStarCollected() const { return _landingStarCollected; }
    bool HasPendingAnimInFlight() const { return _pendingAnimInFlight; }
    /// The activation screen is due, or open.
    bool HasRewardUIInFlight() const;

    /// The animation has begun, and the landing may move on.
    Event<> OnLandingGateReached;
    Event<> OnLandingStarCollected;

private:
    int StartOrder() const override;
    void OnCreate() override;
    void OnStart() override;
    void OnCloseComplete() override;
    void OnSelfButtonClicked();
    void InitUI();
    void ShowCount(int count, int threshold);
    void ShowActive();
    void UpdateLabelSprite(bool isActive);

    void PlayPendingAnimation();
    void PlayIncrementAnimation(int from, int to, int threshold);
    void CollectStar();
    void PlayResetAnimation(int from, int threshold);
    void AnimateProgress(int from, int to, int threshold, float duration);
    void Activate();
    void SuppressRewardUI();
    void OnRewardUIClosed() { _rewardUIExpected = false; }
    void StartIdleLoop();
    Routine Wiggle();

    Ref<RainbowYarnPopup> rainbowYarnPopup;
    Ref<RainbowYarnRewardUI> rainbowYarnRewardUI;
    Ref<ui::Image> circularFill;
    /// The caption's two looks.
    Ref<Node> activeLabel;
    Ref<Node> inactiveLabel;
    Ref<ui::Text> progressText;
    Ref<ui::CanvasGroup> starCanvas;
    /// The ball of yarn.
    Ref<Node> jumpTarget;
    Ref<ui::Particles> particleImage;

    bool _isUIActive = false;
    bool _suppressNextRewardUI = false;
    bool _rewardUIExpected = false;
    bool _landingStarExpected = false;
    bool _landingStarCollected = false;
    bool _pendingAnimInFlight = false;
    Tween _scheduledRewardOpenTween;
    RoutineHandle _idleLoop;
};

}  // namespace vintral::RainbowYarnSystem
