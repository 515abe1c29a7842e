#pragma once

#include "engine/core/DateTime.h"
#include "game/Game.h"
#include "game/daily/calendar/CalendarDayCell.h"
#include "game/foundation/helpers/UIToast.h"

namespace engine::ui {
class Button;
class CanvasGroup;
class Shine;
class Text;
}  // namespace engine::ui

namespace vintral {

namespace DailyPuzzleSystem {
struct DailyPuzzleLevelDatabase;
}

class CalendarProgressBar;
class GameLoading;
class PlayButtonDisabledTapRelay;

/// The month of the daily puzzle: a cell for each day, of which today and the unsolved days before it can be played.
/// Today's first play is free; any other needs a rewarded advert. Starting a day loads the daily scene.
class CalendarUI final : public Component, public UIToast::Settings {
public:
    static constexpr std::string_view ActivePuzzleDateKey = "DailyPuzzle_ActiveDate";
    static constexpr std::string_view ActivePuzzleLevelKey = "DailyPuzzle_ActiveLevel";
    static constexpr std::string_view DailyPuzzleSceneName = "DailyPuzzleScene";
    static constexpr std::string_view DebugUnlockAllKey = "DailyPuzzle_DebugUnlockAll";
    static constexpr std::string_view DebugSkipRewardedAdsKey = "DailyPuzzle_SkipRewardedAds";
    static constexpr float TimerRefreshInterval = 60;
    static constexpr float PlayButtonPulseScale = 1.03f;
    /// The splash has covered the screen before the scene changes.
    static constexpr float SceneLoadDelay = 0.5f;

    /// Built hidden; showing its node opens it.
    static Ref<CalendarUI> Build(Node& parent);

    void RebuildCalendar();
    static DayCellState GetCellState(DateTime date, DateTime today);
    bool IsRewardedRequiredForSelectedDate() const;
    static bool IsSolved(DateTime date);
    static bool IsTodayFreeUsed(DateTime date);
    static void MarkTodayFreeUsed(DateTime date);
    /// "november_7" for "2025-11-07"; a text that is no date is given back as it is.
    static std::string FormatLevelId(std::string_view activeDate);

    void OnPlayButtonClicked();
    void OnDayCellSelected(DateTime date);
    void OnExitButtonClicked();
    void OnPlayButtonDisabledTapped();
    void Hide();

    Ref<ui::Text> monthTitleText;
    Ref<ui::Text> timerText;
    Ref<Node> gridContainer;
    Ref<Node> root;
    const DailyPuzzleSystem::DailyPuzzleLevelDatabase* levelDatabase = nullptr;
    Ref<ui::Button> playButton;
    Ref<Node> rwImage;
    Ref<ui::Button> exitButton;
    Ref<CalendarProgressBar> progressBar;
    Ref<GameLoading> gameLoading;
    Ref<ui::Text> solvedCountText;
    Ref<ui::Shine> playButtonShine;
    Ref<ui::Text> noConnectionToastText;

private:
    void OnEnable() override;
    void OnDisable() override;
    void BuildCalendar(DateTime today);
    void SelectNearestPlayable(DateTime today);
    void UpdateRewardBadge();
    void UpdateTimerText();
    void UpdateSolvedCount();
    void StartDailyPuzzle(DateTime date);
    void LoadDailyScene();
    void ShowNoConnectionToast();
    void StartPulse();
    void StopPulse();
    Routine RefreshTimer();
    Routine Pulse();
    void SetPlayInteractable(bool interactable);

    std::vector<Ref<CalendarDayCell>> _cells;
    Ref<CalendarDayCell> _selected;
    DateTime _displayedMonth;
    bool _hasPlayableDays = false;
    bool _isAdvertPending = false;
    RoutineHandle _timer;
    RoutineHandle _pulse;
    Tween _pulseScale;
    Tween _pulseBadge;
    Ref<PlayButtonDisabledTapRelay> _disabledTapRelay;
    Tween _toastFade;
    Tween _toastRise;
};

}  // namespace vintral
