/*
 * Declares the completion screen's steps, the widgets they drive and the flags that keep it from
 * opening or leaving twice. Build fills in the widgets, while the game's own coin bar and the
 * return scene's name are set outside it.
 */
#pragma once

#include "game/daily/screens/DailyPanelMotion.h"
#include "game/daily/screens/DailyPicture.h"
#include "game/foundation/Singleton.h"

namespace engine::ui {
class Button;
class CanvasGroup;
class Text;
}  // namespace engine::ui

namespace vintral {

class CoinBar;
class CoinSpawner;
class GameLoading;

/// The daily puzzle solved: counted in bobbins, it stores the day, pays its coins and leads back to the calendar.
class DailyPuzzleCompleted final : public Singleton<DailyPuzzleCompleted> {
public:
    static constexpr std::string_view ActivePuzzleDateKey = "DailyPuzzle_ActiveDate";
    // Followed by the month's suffix, so that each month keeps its own count.
    static constexpr std::string_view PreCompletedCountKeyPrefix = "DailyPuzzle_PreCompletedCount_";
    // The last slot stands for the whole month. Those before it fall back on a list of three days,
    // which has to grow if this number does.
    static constexpr int CalendarChestSlotCount = 4;

    static Ref<DailyPuzzleCompleted> Build(Node& parent);

    void ResolveCoinRewardFromRemoteConfig();
    // Has to come before the first bobbin is reported, or the report is ignored.
    void Initialize(int totalBobbins);
    /// The picture of the day that the screen shows once it is knitted; without one it shows a ball of yarn.
    void SetPicture(std::vector<DailyPicture::Stitch> stitches, float spacing);
    void NotifyBobbinCompleted();
    void DebugComplete();
    void Open();
    void MarkActiveDateAsSolved();
    void OnContinuePressed();
    void CoinAnimate();
    void CoinIncreaseWithTweenInvoke();
    void ReloadScene();
    bool WillGrantChestAfterSolve() const;
    void LoadReturnScene();
    void FireDailyJamCompletedEvent();
    static std::string FormatLevelId(std::string_view activeDate);

    bool IsOpened() const { return _opened; }
    int RemainingBobbins() const { return _remainingBobbins; }
    int CoinCount() const { return coinCount; }

    Ref<ui::CanvasGroup> panelCanvasGroup;
    Ref<Node> confetti;
    Ref<ui::Text> wellDoneText;
    Ref<ui::Button> nextButton;
    Ref<ui::Text> nextButtonText;
    Ref<CoinBar> coinBar;
    Ref<ui::CanvasGroup> insideCanvasGroup;
    Ref<ui::CanvasGroup> buttonsCanvasGroup;
    Ref<CoinSpawner> coinSpawner;
    Ref<ui::Graphic> blackScreen;
    // Hidden when there is no coin reward; nextText is shown in their place.
    std::vector<Ref<Node>> disabledCoinAmountObject;
    Ref<Node> nextText;
    Ref<CoinBar> coinBarInGame;
    Ref<DailyPicture> picture;
    Ref<Node> yarnBall;
    float openDelay = 0.5f;
    float fadeDuration = 0.5f;
    // While this is empty, ReloadScene returns without leaving.
    std::string returnSceneName;
    Ref<GameLoading> gameLoading;

private:
    void OnAwakeEvent() override;
    Routine Opening();
    static void HideGroup(ui::CanvasGroup& group);

    // Not below zero, since a negative remote reward is raised to 0 before it is kept.
    int coinCount = 0;
    int _remainingBobbins = 0;
    bool _opened = false;
    bool _initialized = false;
    // Initialize clears the opened flag but not this one.
    bool _continuePressed = false;
};

}  // namespace vintral
