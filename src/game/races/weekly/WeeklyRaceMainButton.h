#pragma once

#include <string>

#include "engine/core/TimeSpan.h"
#include "game/foundation/helpers/UIToast.h"
#include "game/menus/columns/MainMenuColumnButtonBase.h"
#include "game/races/weekly/WeeklyRaceDisplay.h"

namespace engine::ui {
class Text;
}

namespace vintral {

struct WeeklyRaceLook;

/// A weekly race's button on the home screen while its week is open for a player who has unlocked it: "Start!", the
/// time left or "Finished!", the player's place in the running stage, and a "!" while a stage can start. A tap opens
/// the stage popup, or the run view while a stage runs. `Race` is the race's manager; each race derives its own
/// button, which says what the countdown counts and where its time goes.
template <class Race>
class WeeklyRaceMainButton : public MainMenuColumnButtonBase, public UIToast::Settings {
public:
    static constexpr float WAIT_60 = 60;
    static constexpr float WAIT_30 = 30;
    static constexpr float WAIT_1 = 1;

    bool IsUIActive() const override { return _isUIActive; }
    /// Also by the landing step that opens the stage popup.
    void DismissBadge();
    void OnSelfButtonClicked();

    Ref<ui::Text> labelText;
    Ref<Node> rankTextRoot;
    Ref<ui::Text> rankText;
    Ref<Node> notificationBadgeRoot;
    Ref<ui::Text> notificationBadgeCountText;

protected:
    /// The time that the label counts down, when there is one.
    virtual bool TryGetCountdown(TimeSpan& remaining) const = 0;
    /// Hands the countdown's text to the race's open screens.
    virtual void PassTimeText(const std::string& timeText) = 0;
    virtual bool IsRunViewOpen() const = 0;
    virtual void CloseRunView() = 0;
    virtual void OpenRunView() = 0;
    virtual void OpenPopup() = 0;
    /// The stage popup, when it is open, shows the race's stages as they stand now.
    virtual void RefreshOpenPopup() = 0;
    virtual std::string NoInternetText() const = 0;
    /// The toast of prizes that a new week paid for a stage won and left uncollected in the last one.
    virtual std::string LastWeekPrizesText() const = 0;
    virtual Routine TimerLoop() = 0;
    /// After the button has been shown for a showing race.
    virtual void OnShown() {}

    void OnStart() override;
    void OnDestroy() override;
    void OnOpenComplete() override;
    void OnCloseComplete() override;

    /// The face in the race's look, with its caption, rank and badge.
    void Lay(const kit::Widget& face);
    void InitUI();
    void UpdateVisibilityByState(CycleState state);
    void UpdateLabelForCurrentState();
    void ForceRefreshLabelNow();
    void SetTimerText(const std::string& timeText);
    void UpdateRankText();
    void UpdateBadge();
    void StartOrStopTimerLoop();
    void StopTimerLoop();
    /// What the loop waits after showing `remaining`.
    static float WaitFor(TimeSpan remaining);
    /// Once the week's window has gone while the state still says Active: the state and the button are refreshed once,
    /// and not again until the window is found again, so that nothing starts after the window.
    void HandleWindowGone();
    /// Before each pass of the countdown: a new week's window that the clock has found is taken at once, the run view
    /// of the old week's stage closes, and an open stage popup shows the new week's stages. True when it was.
    bool TakeTurnedWindow();
    void ShowNoInternetToast();

    Ref<Race> _manager;
    bool _isUIActive = false;
    bool _windowGoneHandled = false;

private:
    void OnManagerInitialized();
    void SubscribeManagerEvents();

    RoutineHandle _timerRoutine;
};

}  // namespace vintral
