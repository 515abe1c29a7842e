#pragma once

#include <string>

#include "game/popups/framework/PopUpBase.h"

namespace engine::ui {
class Button;
class Text;
}  // namespace engine::ui

namespace vintral {

class LeagueManager;

/// Tells a player who played a tournament this season, and is in none now, that one level won enters the next.
class LeaguePlayOneLevelPopup final : public PopUpBase {
public:
    static Ref<LeaguePlayOneLevelPopup> Build(Node& parent);

    /// Only while the league is shown.
    void Open() override;
    /// Raises `OnClosed` each time, open or not.
    void Close() override;
    void UpdateTimerText(const std::string& text);
    void OnContinueButtonClicked() { Close(); }
    void ExitBtnPressed() { Close(); }

    Event<> OnClosed;
    Ref<ui::Button> continueButton;
    Ref<ui::Text> timerText;

private:
    Ref<LeagueManager> _manager;
};

}  // namespace vintral
