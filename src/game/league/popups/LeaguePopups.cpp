#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/foundation/time/TimeDisplayFormatter.h"
#include "game/kit/Kit.h"
#include "game/league/LeagueManager.h"
#include "game/league/popups/LeaguePlayOneLevelPopup.h"
#include "game/league/popups/LeagueUnlockPopup.h"

namespace vintral {

std::string LeaguePopupTimerText(const LeagueManager& manager) {
    TimeSpan remaining;
    if (!manager.TryGetJoinedTournamentRemaining(remaining)) return "Start!";
    return remaining > TimeSpan() ? TimeDisplayFormatter::FormatRemaining(remaining) : "Finished!";
}

Ref<LeaguePlayOneLevelPopup> LeaguePlayOneLevelPopup::Build(Node& parent) {
    return Assemble<LeaguePlayOneLevelPopup>(
        parent, "LeaguePlayOneLevelPopup", [](LeaguePlayOneLevelPopup& self, Node& root) {
            const kit::Popup popup(root, "League");
            popup.Exit().OnClick(self, &LeaguePlayOneLevelPopup::ExitBtnPressed);
            kit::TimerTag(popup).Into(self.timerText);
            kit::Icon(popup, "knitted_trophy", 260);
            kit::Label(popup, "Win one level to join the next tournament and keep climbing the leagues!", 52)
                .Width(kit::PopupInnerWidth);
            self.continueButton = kit::Button(popup, "continueButton", "Continue")
                                      .OnClick(self, &LeaguePlayOneLevelPopup::OnContinueButtonClicked);
            self.Wire(popup);
        });
}

void LeaguePlayOneLevelPopup::Open() {
    if (!_manager) _manager = LeagueManager::Instance();
    if (!_manager || !_manager->ShouldShowSystem()) return;
    UpdateTimerText(LeaguePopupTimerText(*_manager));
    PopUpBase::Open();
    LeagueManager::HasShownPopUpInSession = true;
}

void LeaguePlayOneLevelPopup::Close() {
    OnClosed.Raise();
    PopUpBase::Close();
}

void LeaguePlayOneLevelPopup::UpdateTimerText(const std::string& text) {
    if (timerText) timerText->SetText(text);
}

Ref<LeagueUnlockPopup> LeagueUnlockPopup::Build(Node& parent) {
    return Assemble<LeagueUnlockPopup>(parent, "LeagueUnlockPopup", [](LeagueUnlockPopup& self, Node& root) {
        const kit::Popup popup(root, "League Unlocked!");
        popup.Exit().OnClick(self, &LeagueUnlockPopup::ExitBtnPressed);
        kit::TimerTag(popup).Into(self.timerText);
        kit::Icon(popup, "knitted_trophy", 260);
        kit::Label(popup, "Win levels to earn tokens, beat your rivals on the board and climb to the top league!", 52)
            .Width(kit::PopupInnerWidth);
        const kit::Widget infos = kit::Row(popup, 30);
        self.infoNormalBtn = kit::Button(infos, "infoNormalButton", "Normal", kit::Neutral, kit::SmallButton)
                                 .OnClick(self, &LeagueUnlockPopup::OnInfoNormalBtnClicked);
        self.infoAllStarsBtn = kit::Button(infos, "infoAllStarsButton", "All Stars", kit::Neutral, kit::SmallButton)
                                   .OnClick(self, &LeagueUnlockPopup::OnInfoAllStarsBtnClicked);
        self.continueButton =
            kit::Button(popup, "continueButton", "Continue").OnClick(self, &LeagueUnlockPopup::OnContinueButtonClicked);
        self.Wire(popup);
    });
}

void LeagueUnlockPopup::Open() {
    if (!_manager) _manager = LeagueManager::Instance();
    if (!_manager || !_manager->ShouldShowSystem()) return;
    UpdateTimerText(LeaguePopupTimerText(*_manager));
    PopUpBase::Open();
    LeagueManager::HasShownPopUpInSession = true;
}

void LeagueUnlockPopup::Close() {
    OnClosed.Raise();
    PopUpBase::Close();
}

void LeagueUnlockPopup::UpdateTimerText(const std::string& text) {
    if (timerText) timerText->SetText(text);
}

void LeagueUnlockPopup::OnInfoNormalBtnClicked() {
    if (!_manager) _manager = LeagueManager::Instance();
    // TODO(league): note the normal rules as seen and open their panel.
}

void LeagueUnlockPopup::OnInfoAllStarsBtnClicked() {
    if (!_manager) _manager = LeagueManager::Instance();
    // TODO(league): note the All Stars rules as seen and open their panel.
}

}  // namespace vintral
