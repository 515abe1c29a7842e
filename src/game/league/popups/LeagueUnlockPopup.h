#pragma once

#include <string>

#include "game/popups/framework/PopUpBase.h"

namespace engine::ui {
class Button;
class Text;
}  // namespace engine::ui

namespace vintral {

class LeagueInfoPanel;
class LeagueInfoPanelAllStars;
class LeagueInfoPanelNormal;
class LeagueManager;

/// Greets the player when the league opens to them: the time of the tournament, the rules of both kinds of
/// tournament, and a continue button.
class LeagueUnlockPopup final : public PopUpBase {
public:
    static Ref<LeagueUnlockPopup> Build(Node& parent);

    /// Only while the league is shown.
    void Open() override;
    /// Raises `OnClosed` each time, open or not.
    void Close() override;
    void UpdateTimerText(const std::string& text);
    void OnContinueButtonClicked() { Close(); }
    void ExitBtnPressed() { Close(); }
    void OnInfoNormalBtnClicked();
    void OnInfoAllStarsBtnClicked();

    Event<> OnClosed;
    Ref<ui::Button> continueButton;
    Ref<ui::Button> infoNormalBtn;
    Ref<ui::Button> infoAllStarsBtn;
    /// The rules of each kind of tournament, which the buttons open over the popup.
    Ref<LeagueInfoPanelNormal> infoPanelNormal;
    Ref<LeagueInfoPanelAllStars> infoPanelAllStars;
    Ref<ui::Text> timerText;

private:
    static void ShowRules(LeagueInfoPanel& panel);

    Ref<LeagueManager> _manager;
};

/// The timer line of the league's popups, once, as they open: the joined tournament's time, "Finished!" when it is
/// over, or "Start!" with none.
std::string LeaguePopupTimerText(const LeagueManager& manager);

}  // namespace vintral
