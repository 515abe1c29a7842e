#pragma once

#include "game/foundation/Singleton.h"

namespace engine::ui {
class Button;
class CanvasGroup;
class Image;
class RectTransform;
class Text;
}  // namespace engine::ui

namespace vintral {

class OutcomeView;

/// Starts a failure when the board can go no further, and shows the fail screen once the level is given up. It spends
/// no life: the popups that lead here do.
class FailureManager final : public Singleton<FailureManager> {
public:
    static Ref<FailureManager> Build(Node& parent);

    /// The board is at a dead end. The slot row shakes, and then offers to keep playing.
    void FailureEffect();
    /// A revive clears this, so that the next dead end counts.
    void SetIsFailureEffectStarted(bool isStarted) { _isFailureEffectStarted = isStarted; }
    bool GetIsFailureEffectStarted() const { return _isFailureEffectStarted; }

    void Open();
    void SetIsFailedLevel(bool isFailed) { _isFailedLevel = isFailed; }
    bool GetIsFailedLevel() const { return _isFailedLevel; }

    void TryAgain();
    void ExtPressed();
    /// While the screen is held, it fades to show the board.
    void OnDown();
    void OnUp();

private:
    static constexpr float PassiveCWPanelY = 100;
    static constexpr float ActiveCWPanelY = 340;
    static constexpr float PassiveCWHoldToSeeTxtY = -680;
    static constexpr float ActiveCWHoldToSeeTxtY = -1040;
    static constexpr float QuestPanelLift = 300;
    /// Under the win streak's bar the quest's panel takes less room, between the two.
    static constexpr float QuestOverStreakLift = 160;

    static void InstantMode();
    void DifficultyControl();
    void PlacePanel();
    Tween BouncePanel();
    void ShowHoldToSee();
    void OpenExtBtn();
    void FadeScreen(bool isShown);
    void Close();
    void Leave();
    void GoHomeOrTryAgain();

    Ref<ui::CanvasGroup> canvasGroup;
    Ref<ui::Image> blackScreen;
    Ref<ui::RectTransform> panelImage;
    Ref<Node> headerRibbon;
    Ref<ui::Text> headerTxt;
    Ref<ui::Text> holdToSeeTxt;
    Ref<Node> heartIcon;
    Ref<ui::Button> tryAgainButton;
    Ref<ui::Button> extBtn;

    bool _isFailureEffectStarted = false;
    bool _isFailedLevel = false;
    /// The win streak's panel shows under this one.
    bool _isCWActive = false;
    /// Made under the screen as it first opens, so that a feature may join at any time before.
    std::vector<Ref<OutcomeView>> _featureViews;
    bool _featureViewsMade = false;
    float _panelY = 0;
    Tween _seeTheBoardTween;
    Tween _seeTheBoardTween2;
};

}  // namespace vintral
