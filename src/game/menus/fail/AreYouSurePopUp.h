#pragma once

#include "game/popups/framework/PopUpBase.h"

namespace engine::ui {
class Text;
}

namespace vintral {

class StakesView;

/// Asks before a running level is left, for a retry or for home, and then leaves it.
class AreYouSurePopUp final : public PopUpBase {
public:
    static Ref<AreYouSurePopUp> Build(Node& parent);

    void Open() override;
    void Close() override;
    void CloseWithoutSetTouchHandler() override;
    /// Chooses between retrying and going home. Call it before opening.
    void SetRetryTxt(bool isRetry);
    /// Leaves the level with no question and no life spent.
    void UnlimitedTimePressed();
    /// A scene that is left by a way of its own, as the daily puzzle's, asks here too. Nothing but its board is at
    /// stake there: confirming takes that way rather than leaving a level, and the exit gives the board back. It holds
    /// for one question: a close forgets it.
    void SetOwnWayOut(Action leave, Action stay) {
        _ownWayOut = std::move(leave);
        _ownStay = std::move(stay);
    }
    bool HasOwnWayOut() const { return static_cast<bool>(_ownWayOut); }

private:
    void ContinueBtnPressed();
    void ExtBtnPressed();
    void GoHomeOrRetry();
    /// False when the player is offered a refill first.
    bool RequestRetry();
    void RequestHome();
    void GiveUpOrFailedEventControl();
    void LeaveLevel();
    void ProceedToNextLevelAndLoading();

    Ref<Node> areYouSurePanel;
    Ref<ui::Text> txt;
    Ref<Node> lifeAndCWPanel;
    Ref<StakesView> stakesView;
    Ref<ui::Text> lifeAndCWContinueBtnText;
    Ref<Node> boardPanel;
    Ref<ui::Text> boardContinueBtnText;

    bool _isRetryState = false;
    Action _ownWayOut;
    Action _ownStay;
};

}  // namespace vintral
