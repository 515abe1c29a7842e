/*
 * Puts together three league popups from kit widgets and handles their opening, closing and button
 * presses. Each static `Build` hands `Assemble` a callback that lays out the widgets, ties the
 * buttons to the popup's handlers and ends with `Wire`. The one-level and unlock popups open the
 * same way: get the manager, stop if the league is not to be shown, write the timer line, open,
 * then mark the session. Continue and exit presses all end in `Close`, which raises `OnClosed`
 * before the base class closes the popup.
 */
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/foundation/time/TimeDisplayFormatter.h"
#include "game/kit/Kit.h"
#include "game/league/LeagueManager.h"
#include "game/league/popups/LeaguePlayOneLevelPopup.h"
#include "game/league/popups/LeagueSeasonResetPopup.h"
#include "game/league/popups/LeagueUnlockPopup.h"
#include "game/league/records/LeagueVisualConfig.h"
#include "game/league/view/LeagueInfoPanels.h"

namespace vintral {

// The manager reports through its return value whether there is a joined tournament, and
// `remaining` is read only when there is. Exactly zero left already counts as over, since only a
// span above zero is formatted.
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
            // `Into` leaves the tag's text in `timerText`, which `UpdateTimerText` writes to on
            // each opening.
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
    // The manager is looked up on the first opening that finds one and then kept. With no manager,
    // or with the league not to be shown, the base `Open` is not reached and the session flag
    // stays as it was.
    if (!_manager) _manager = LeagueManager::Instance();
    if (!_manager || !_manager->ShouldShowSystem()) return;
    UpdateTimerText(LeaguePopupTimerText(*_manager));
    PopUpBase::Open();
    // Set only after the popup has really been opened. The flag is static, so this popup and the
    // unlock popup share it.
    LeagueManager::HasShownPopUpInSession = true;
}

void LeaguePlayOneLevelPopup::Close() {
    // Listeners run before the base class closes the popup, so they must not count on it being
    // gone already.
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
    // The text is written before the base `Open`, so the popup does not come up with the line of
    // an earlier opening.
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
    // Without a panel to open, the rules are not marked as seen. Without a manager they still
    // open, but nothing is marked.
    if (!infoPanelNormal) return;
    if (_manager) _manager->SetHasSeenInfoNormal(true);
    ShowRules(*infoPanelNormal);
}

void LeagueUnlockPopup::OnInfoAllStarsBtnClicked() {
    if (!_manager) _manager = LeagueManager::Instance();
    if (!infoPanelAllStars) return;
    if (_manager) _manager->SetHasSeenInfoAllStars(true);
    ShowRules(*infoPanelAllStars);
}

// Takes the base panel type, so both kinds of rules go through the same two steps.
void LeagueUnlockPopup::ShowRules(LeagueInfoPanel& panel) {
    // The panels are the tournament screen's, and lie behind a popup that has opened since: this one stays open
    // beneath them.
    panel.node.SetAsLastSibling();
    panel.Open();
}

// `themes` may be null. It is read only while the popup is being laid out, and the popup keeps no
// pointer to it.
Ref<LeagueSeasonResetPopup> LeagueSeasonResetPopup::Build(Node& parent, const LeagueVisualConfigSO* themes) {
    return Assemble<LeagueSeasonResetPopup>(
        parent, "LeagueSeasonResetPopup", [themes](LeagueSeasonResetPopup& self, Node& root) {
            const kit::Popup popup(root, "New Season!");
            popup.Exit().OnClick(self, &LeagueSeasonResetPopup::OnExitBtnPressed);
            // Everyone starts again from the first league, whose crown it shows.
            const LeagueThemeEntry* first = themes ? themes->GetTheme(0) : nullptr;
            const kit::Widget well = kit::Well(popup, {kit::PopupInnerWidth, 400}, kit::Frame);
            kit::Rays(well, 420);
            // The crown is used only if there is a first theme and it names a sprite; otherwise
            // the plain trophy icon takes its place at the same size.
            kit::Icon(well, first && !first->crownSprite.empty() ? kit::Picture(first->crownSprite) : "trophy", 260);
            kit::Label(popup, "A new league season has begun! Everyone starts again from the first league.")
                .Size({kit::PopupInnerWidth, 220});
            kit::Button(popup, "continueButton", "Let's Go!")
                .OnClick(self, &LeagueSeasonResetPopup::OnContinueBtnPressed);
            self.Wire(popup);
        });
}

// This popup overrides only `Close`. Its opening is the base class's own, so it neither asks the
// manager whether the league is shown nor sets the session flag.
void LeagueSeasonResetPopup::Close() {
    OnClosed.Raise();
    PopUpBase::Close();
}

}  // namespace vintral
