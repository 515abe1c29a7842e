/*
 * Asks once more before a level is given up with unlimited lives, with one popup for the streak
 * and one for the first try. Each Build joins EventFailPopUp with a handler that opens the popup
 * and sets its button's caption. The continue button passes the decision on to the AreYouSurePopUp
 * and then closes; the exit only closes. Open starts the popup's looper and Close stops it, so the
 * animation runs no longer than the popup.
 */
#include "game/league/fail/LeagueFailPopUps.h"

#include "engine/ui/Text.h"
#include "game/kit/Kit.h"
#include "game/league/fail/LeagueFailPanel.h"
#include "game/league/fail/LeagueFirstTryAnimationLooper.h"
#include "game/league/fail/LeagueMultiplierBarLooper.h"
#include "game/menus/fail/AreYouSurePopUp.h"
#include "game/menus/fail/FailPlaces.h"
#include "game/menus/fail/Stakes.h"
#include "game/popups/framework/PopUpManager.h"

namespace vintral {
namespace {

/// With unlimited lives, giving up opens the popup in place of leaving at once.
template <class Popup>
auto OpenOnGiveUp(Popup& popup) {
    // Each popup declares its own areYouSurePopUp and SetRetryTxt, so the template finds them by
    // name rather than through a shared type.
    return [&popup](bool isRetry) {
        const Ref<PopUpManager> popups = PopUpManager::Instance();
        if (popups) {
            // The reference is fetched anew at each opening and before the popup shows, so it is
            // there when the continue button is pressed. Without a manager the popup still opens,
            // but keeps whatever reference it had.
            popup.areYouSurePopUp = popups->areYouSurePopUp;
            popups->OpenWithBlackScreen(popup);
        } else {
            popup.Open();
        }
        // One popup serves both going home and retrying, so the caption is set at every opening;
        // otherwise it would keep the words of the last one.
        popup.SetRetryTxt(isRetry);
        return true;
    };
}

/// Leaves or retries the level as the give-up popup would with unlimited lives.
void LeaveWithoutALife(const Ref<AreYouSurePopUp>& areYouSure) {
    // Without an AreYouSurePopUp nothing is left or retried, and the caller goes on to close its
    // own popup.
    if (areYouSure) areYouSure->UnlimitedTimePressed();
}

}  // namespace

Ref<LeagueInGameFailPopUp> LeagueInGameFailPopUp::Build(Node& parent) {
    return Assemble<LeagueInGameFailPopUp>(
        parent, "LeagueInGameFailPopUp", [](LeagueInGameFailPopUp& self, Node& root) {
            const kit::Popup popup(root, "All Stars");
            popup.Exit().OnClick(self, &LeagueInGameFailPopUp::ExtBtnPressed);
            self.leagueMultiplierBarLooper = leaguefail::StreakWell(popup);
            // StreakWell returns only the looper, so the well around it is reached as the looper's
            // parent.
            self.leaguePanel = self.leagueMultiplierBarLooper->node.Parent();
            kit::Label(popup, leaguefail::StreakWarning).Size({kit::PopupInnerWidth, 170});
            kit::Space(popup);
            self.leagueContinueBtnText = kit::Button(popup, "leagueContinueBtn", "Go Home", kit::Danger)
                                             .OnClick(self, &LeagueInGameFailPopUp::LeagueContinueBtnPressed);
            self.Wire(popup);
            // The popup is built hidden, so it joins as it is built.
            EventFailPopUp.Join("LeagueManager.Streak", self, OpenOnGiveUp(self));
        });
}

void LeagueInGameFailPopUp::Open() {
    PopUpBase::Open();
    if (leaguePanel) leaguePanel->SetActive(true);
    if (leagueMultiplierBarLooper) leagueMultiplierBarLooper->Play();
}

void LeagueInGameFailPopUp::Close() {
    // The loop ends before the base class closes the popup. The looper's own OnDisable stops it
    // too, and a second Stop finds nothing left to do.
    if (leagueMultiplierBarLooper) leagueMultiplierBarLooper->Stop();
    PopUpBase::Close();
}

void LeagueInGameFailPopUp::SetRetryTxt(bool isRetry) {
    if (leagueContinueBtnText) leagueContinueBtnText->SetText(LeaveCaption(isRetry));
}

void LeagueInGameFailPopUp::LeagueContinueBtnPressed() {
    // The decision is handed on before this popup closes.
    LeaveWithoutALife(areYouSurePopUp);
    Close();
}

Ref<LeagueFirstTryInGameFailPopUp> LeagueFirstTryInGameFailPopUp::Build(Node& parent,
                                                                        std::shared_ptr<LeagueVisualConfigSO> themes) {
    return Assemble<LeagueFirstTryInGameFailPopUp>(
        parent, "LeagueFirstTryInGameFailPopUp", [&themes](LeagueFirstTryInGameFailPopUp& self, Node& root) {
            const kit::Popup popup(root, "First Try");
            popup.Exit().OnClick(self, &LeagueFirstTryInGameFailPopUp::ExtBtnPressed);
            // The lambda borrows the parameter and moves out of it, so it relies on running once,
            // while Build is still on the stack.
            self.leagueFirstTryAnimationLooper = leaguefail::FirstTryWell(popup, std::move(themes));
            self.leagueFirstTryPanel = self.leagueFirstTryAnimationLooper->node.Parent();
            kit::Label(popup, leaguefail::FirstTryWarning).Size({kit::PopupInnerWidth, 170});
            kit::Space(popup);
            self.leagueFirstTryContinueBtnText =
                kit::Button(popup, "leagueFirstTryContinueBtn", "Go Home", kit::Danger)
                    .OnClick(self, &LeagueFirstTryInGameFailPopUp::LeagueFirstTryContinueBtnPressed);
            self.Wire(popup);
            EventFailPopUp.Join("LeagueManager.FirstTry", self, OpenOnGiveUp(self));
        });
}

void LeagueFirstTryInGameFailPopUp::Open() {
    PopUpBase::Open();
    // The order matters here: this looper's Play returns at once while its node is inactive, so
    // the popup and the panel are shown before it is called.
    if (leagueFirstTryPanel) leagueFirstTryPanel->SetActive(true);
    if (leagueFirstTryAnimationLooper) leagueFirstTryAnimationLooper->Play();
}

void LeagueFirstTryInGameFailPopUp::Close() {
    if (leagueFirstTryAnimationLooper) leagueFirstTryAnimationLooper->Stop();
    PopUpBase::Close();
}

void LeagueFirstTryInGameFailPopUp::SetRetryTxt(bool isRetry) {
    if (leagueFirstTryContinueBtnText) leagueFirstTryContinueBtnText->SetText(LeaveCaption(isRetry));
}

void LeagueFirstTryInGameFailPopUp::LeagueFirstTryContinueBtnPressed() {
    LeaveWithoutALife(areYouSurePopUp);
    Close();
}

}  // namespace vintral
