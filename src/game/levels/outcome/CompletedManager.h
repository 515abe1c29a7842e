#pragma once

#include "game/foundation/Singleton.h"

namespace engine::ui {
class Button;
class CanvasGroup;
class Image;
class Particles;
class RectTransform;
class Text;
}  // namespace engine::ui

namespace vintral {

class CoinBar;
class CoinSpawner;
class HQText;
class OutcomeView;

/// Where the win screen's column stands, and how much of it the prize takes.
struct VerticalLayoutYPositionsAndProperties {
    float verticalLayoutYPosition = 0;
    float insideVerticalLayoutHeight = 0;
};

/// Ends a won level: pays for it, tells the features, shows the win screen and leads on to the next level.
class CompletedManager final : public Singleton<CompletedManager> {
public:
    static Ref<CompletedManager> Build(Node& parent);

    /// Pays at once, and shows the screen after `duration` seconds. Only the first call counts.
    void Open(float duration);
    void SetCompleted(bool isCompleted) { _isCompleted = isCompleted; }
    bool GetIsCompleted() const { return _isCompleted; }

    // Once the last bobbin has left the board, the player need not watch the ropes finish.

    void OpenTapToSkip();
    void CloseTapToSkip();
    void TapToSkip();

    void ContinuePressed();
    void RwPressed();

    static void AddCoin(int amount);
    static void AddBattlePassXp();
    static void RunCompletionHooks();

    /// Makes room under the prize for the panels of the events that are running.
    void ApplyEventsDependentLayout();
    void ApplyEventsDependentLayout(bool isQuestShown, bool isRaceShown);

private:
    void BuildColumn(Node& parent);
    void BuildPrize(Node& parent);
    void BuildButtons(Node& parent);
    void BuildTapToSkip(Node& parent);
    void ApplyEventsDependentLayout(VerticalLayoutYPositionsAndProperties layout);

    void OpenTapToSkipInvoke();
    static void InstantMode();
    void HideRwButton();
    void PayForWin();

    Routine ShowWin(float duration);
    void ShowBackdrop();
    void ShowPrizeAndButtons();
    void SetButtonsInteractable(bool interactable);
    const std::vector<Ref<OutcomeView>>& FeatureViews();

    void StartRwBtnShake();
    void StopRwBtnShake();
    Routine RwBtnShakeAnimate();
    void OnRwAnswered(bool isRewarded);

    void CoinAnimate();
    void CoinIncreaseWithTweenInvoke();
    void NextLevel();
    void Close();

    Ref<ui::Image> blackScreen;
    Ref<ui::CanvasGroup> panelCanvasGroup;
    Ref<ui::CanvasGroup> wellDoneCanvasGroup;
    Ref<ui::CanvasGroup> insideCanvasGroup;
    Ref<ui::CanvasGroup> buttonQuestsCanvasGroup;
    Ref<ui::CanvasGroup> buttonsCanvasGroup;
    Ref<ui::CanvasGroup> tapToSkipCanvasGroup;
    Ref<ui::RectTransform> verticalLayoutGroupRectTransform;
    Ref<ui::RectTransform> insideCanvasGroupRectTransform;
    Ref<ui::RectTransform> prize;
    Ref<Node> trophy;
    Ref<Node> confetti;
    Ref<HQText> wellDoneText;
    Ref<ui::Text> levelText;
    Ref<ui::Text> earningText;
    Ref<ui::Text> rwEarningText;
    Ref<ui::Button> continueButton;
    Ref<ui::Button> rwBtn;
    Ref<CoinBar> coinBar;
    Ref<CoinSpawner> coinSpawner;
    /// Made under the events column as the screen is first readied, so that a feature may join at any time before.
    std::vector<Ref<OutcomeView>> _featureViews;
    bool _featureViewsMade = false;
    Ref<ui::RectTransform> coinSpawnerRectTransform;

    VerticalLayoutYPositionsAndProperties buttonQuestAndKnittingRaceHidden;
    VerticalLayoutYPositionsAndProperties buttonQuestAndKnittingRaceShown;
    VerticalLayoutYPositionsAndProperties onlyButtonQuestShown;
    VerticalLayoutYPositionsAndProperties onlyKnittingRaceShown;

    int earningValue = 0;
    int currentLevelNumber = 0;
    bool _notAgainOpen = false;
    bool _isCompleted = false;
    bool _rwIsActive = true;
    bool _isRwBtnShakeAnimate = false;
    Tween _rwBtnShakeTween;
    Tween _rwBtnRotateTween;
};

}  // namespace vintral
