#pragma once

#include "game/menus/columns/MainMenuColumnButtonBase.h"

namespace engine::ui {
class Shine;
class Text;
}  // namespace engine::ui

namespace vintral {

class GameLoading;

/// The daily puzzle's button on the home screen: the time left in the UTC day, a badge while today is unsolved, and
/// the calendar on a tap. Its flags carry the daily puzzle's state between the daily scene and the home screen for the
/// life of the process; none of them is saved.
class DailyPuzzleMainButtonController final : public MainMenuColumnButtonBase {
public:
    enum class ForcePopupReason { None = 0, FirstUnlock = 1, ForceShow = 2 };

    static constexpr std::string_view HasSeenCalendarKey = "DailyPuzzle_HasSeenCalendar";
    static constexpr float TimerRefreshInterval = 60;
    /// Where the icon's breathing comes back to.
    static constexpr float IconRestScale = 0.82324f;

    /// The home screen is being reached from the daily scene, which sets this on every way back.
    static inline Static<bool> AutoOpenCalendar{false};
    /// Set on the way back from a solved day: a month chest is due, and the calendar opens to pay it.
    static inline Static<bool> OpenCalendarOnReturn{false};
    /// The day being played was entered through a rewarded advert, not the day's free play.
    static inline Static<bool> EnteredWithRewarded{false};
    static inline Static<ForcePopupReason> ForcePopupForNextLanding{ForcePopupReason::None};

    static Ref<DailyPuzzleMainButtonController> Build(Node& parent);

    static void SchedulePopupForNextLanding(ForcePopupReason reason) { ForcePopupForNextLanding = reason; }
    static ForcePopupReason ConsumeAutoPopupForNextLanding();

    bool IsUIActive() const override { return _isUIActive; }
    void Open() override;
    bool IsUnlocked() const;
    void OpenCalendar();
    bool IsCalendarOpen() const;
    bool HasSeenCalendar() const;
    void SetHasSeenCalendar(bool seen);
    static bool IsTodayPlayable();

    /// The calendar's screen, shown to open it.
    Ref<Node> calendarRoot;
    Ref<GameLoading> gameLoading;
    Ref<ui::Text> timerText;
    Ref<Node> iconImage;
    Ref<ui::Shine> iconShine;
    Ref<Node> notificationBadgeRoot;

private:
    void OnCreate() override;
    void OnStart() override { InitUI(); }
    void OnEnable() override;
    void OnDisable() override;
    void InitUI();
    void OnButtonClicked();
    void UpdateTimerText();
    void UpdateBadge();
    Routine RefreshTimer();
    Routine AnimateIcon();

    bool _isUIActive = false;
    RoutineHandle _timer;
    RoutineHandle _iconAnimation;
};

}  // namespace vintral
