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
    /// Chooses between retrying and going home. Call it before opening.
    void SetRetryTxt(bool isRetry);
    /// Leaves the level with no question and no life spent.
    void UnlimitedTimePressed();

private:
    void ContinueBtnPressed();
    void ExtBtnPressed() { Close(); }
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

    bool _isRetryState = false;
};

}  // namespace vintral
