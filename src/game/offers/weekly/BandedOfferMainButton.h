#pragma once

#include <optional>

#include "game/foundation/time/WeeklySchedule.h"
#include "game/menus/columns/MainMenuColumnButtonBase.h"

namespace engine::ui {
class Text;
}

namespace vintral {

class PopUpBase;

/// The button of a banded weekly offer in the home screen's right column: the Active time left, told more often as it
/// runs out, and a badge. It hides, closing its popup, when the cycle leaves Active. The coin rush and the endless
/// stitch each derive their own, which say what the manager knows and what the badge counts.
class BandedOfferMainButton : public MainMenuColumnButtonBase {
public:
    bool IsUIActive() const override { return _isUIActive; }
    void Open() override;

protected:
    /// For a layout: the face's caption is the countdown, a badge goes on it, and a tap opens the popup.
    void Wire(const kit::Widget& face);
    void OnStart() override;
    void OnDestroy() override;

    // What the feature supplies.
    virtual bool IsManagerInitialized() const = 0;
    virtual Event<>& ManagerInitialized() const = 0;
    /// Subscribes to the manager's events: its state goes to OnStateChanged.
    virtual void FollowManager() = 0;
    /// The manager is there and would show the button.
    virtual bool IsShown() const = 0;
    /// None without a manager.
    virtual std::optional<CycleState> State() const = 0;
    virtual bool TryGetActiveRemaining(TimeSpan& remaining) const = 0;
    virtual void RecalculateState() = 0;
    /// Another week's cycle is due while the state still holds the saved one's.
    virtual bool IsNewCycleDue() const = 0;
    virtual int BadgeCount() const = 0;
    /// Asks the landing for the popup when it has never been seen.
    virtual void RequestPopupIfUnseen() = 0;
    virtual Ref<PopUpBase> Popup() const = 0;
    /// Writes the popup's countdown; only asked while the popup is open.
    virtual void ShowPopupTimer(const std::string& text) = 0;
    /// Whether an Active cycle that tells no time left has run out.
    virtual bool IsUntoldTimeOver() const { return false; }

    void OnStateChanged(CycleState state);
    void UpdateBadge();

    Ref<ui::Text> label;
    Ref<Node> badgeRoot;
    Ref<ui::Text> badgeCountText;

private:
    void TakeManager();
    void InitUI();
    void StartOrStopCountdown();
    void StopCountdown();
    void SetLabel(const std::string& text);
    Routine Countdown();
    void ApplyVisibility(CycleState state);
    /// Starts a due cycle: the popup, which shows the old one's cards, closes. True when one was due.
    bool StartDueCycle();
    void OnSelfButtonClicked();
    bool IsActive() const { return State() == CycleState::Active; }

    bool _isUIActive = false;
    bool _hasManager = false;
    RoutineHandle _timerRoutine;
};

}  // namespace vintral
