/*
 * Shows the current stakes on a single panel and, once confirmed, hands the choice between retry
 * and home to the popup manager. SetRetryTxt sets both the caption and that choice, so it has to
 * come before the press.
 */
#include "game/menus/fail/EventsInGameFailPopup.h"

#include "game/kit/Kit.h"
#include "game/menus/fail/StakesView.h"
#include "game/popups/framework/PopUpManager.h"

namespace vintral {

Ref<EventsInGameFailPopup> EventsInGameFailPopup::Build(Node& parent) {
    return Assemble<EventsInGameFailPopup>(
        parent, "EventsInGameFailPopup", [](EventsInGameFailPopup& self, Node& root) {
            const kit::Popup popup(root, "Are You Sure?");
            popup.Exit().OnClick(self, &EventsInGameFailPopup::ExtBtnPressed);
            // The view is told that the life is spared, as this question is for unlimited lives.
            self.stakesView = StakesView::Build(popup, StakesView::LifeAtStake::Spared);
            self.lifeAndCWContinueBtnText = kit::Button(popup, "continueButton", {}, kit::Danger)
                                                .OnClick(self, &EventsInGameFailPopup::ContinueBtnPressed);
            self.Wire(popup);
        });
}

void EventsInGameFailPopup::Open() {
    PopUpBase::Open();
    // Read at each opening, because the popup is built once and the stakes change.
    stakesView->Show(Stakes::Current());
}

void EventsInGameFailPopup::SetRetryTxt(bool retry) {
    isRetry = retry;
    lifeAndCWContinueBtnText->SetText(LeaveCaption(retry));
}

void EventsInGameFailPopup::ContinueBtnPressed() {
    // In this order, the black screen stays for whatever comes next.
    Close();
    PopUpManager::Instance()->OpenUnlimitedFailFlow(isRetry);
}

}  // namespace vintral
