/*
 * Warns a player who is about to leave a lost level that the quest's multiplier would drop, either
 * in a panel inside another popup or in a popup of its own. Each one registers a callback as it is
 * built, in `FailEventPanel` or `EventFailPopUp`, and is shown through that callback. The looping
 * bar plays from the moment either is shown and is stopped on the way out. For the panel, `_stand`
 * knows which popup is the host, and that decides what its buttons do.
 */
#include "game/events/quest/ButtonQuestFailPopups.h"

#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/events/quest/ButtonQuestManager.h"
#include "game/events/quest/ButtonQuestMultiplierBarLooper.h"
#include "game/kit/Kit.h"
#include "game/menus/fail/AreYouSurePopUp.h"
#include "game/menus/fail/FailPlaces.h"
#include "game/popups/framework/PopUpManager.h"
#include "game/races/sky/SkyRaceManager.h"

namespace vintral {
namespace {

constexpr float BarWidth = 700;
constexpr const char* Warning = "Give up now and your token multiplier drops back to x1!";

/// The quest's token over the looping bar, on a well of the popup's width.
Ref<ButtonQuestMultiplierBarLooper> BuildWarningWell(Node& parent) {
    const kit::Widget well = kit::Well(parent, {kit::PopupInnerWidth, 380}, kit::Frame).Clipped();
    kit::Icon(well, "quest_token", 150).At(0, 90);
    const Ref<ButtonQuestMultiplierBarLooper> looper = ButtonQuestMultiplierBarLooper::Build(well, BarWidth);
    kit::Widget(looper->node).At(0, -80);
    return looper;
}

}  // namespace

bool ShouldShowButtonQuestFailPopup() {
    const Ref<ButtonQuestManager> manager = ButtonQuestManager::Instance();
    if (!manager || !manager->ShouldShowSystem() || manager->AreAllCardsCompleted()) return false;
    const int index = manager->GetMultiplierIndex(manager->CurrentMultiplier());
    const int steps = static_cast<int>(manager->MultiplierSteps().size());
    const Ref<SkyRaceManager> race = SkyRaceManager::Instance();
    // With five steps, the race asks for index 4, the top one; without it, indexes 1 to 4 all
    // qualify. The `max` keeps the bound at 0 when there are no steps.
    if (race && race->IsRunning()) return index >= std::max(steps - 1, 0);
    return index > 0;
}

Ref<ButtonQuestFailPanel> ButtonQuestFailPanel::Build(Node& parent) {
    const kit::Dialog dialog(parent, "Are You Sure?", {.exitName = "buttonQuestExitButton"});
    dialog->SetActive(false);
    return AssembleOn<ButtonQuestFailPanel>(dialog, [&](ButtonQuestFailPanel& self, Node&) {
        dialog.Exit().OnClick(self, &ButtonQuestFailPanel::ExitPressedButtonQuest);
        self.buttonQuestMultiplierBarLooper = BuildWarningWell(dialog);
        kit::Label(dialog, Warning).Size({kit::PopupInnerWidth, 170});
        self._continueSpace = kit::Space(dialog);
        const kit::Widget go = kit::Button(dialog, "buttonQuestContinueBtn", "Go Home", kit::Danger)
                                   .OnClick(self, &ButtonQuestFailPanel::ButtonQuestContinueBtnPressed);
        self.continueButton = go;
        self.buttonQuestContinueBtnText = go;
        // The panel is built hidden, so it joins as it is built rather than when it first shows.
        FailEventPanel.Join("ButtonQuestManager", self,
                            [&self](Node& host, const std::function<void()>& next) { return self.ShowIn(host, next); });
    });
}

bool ButtonQuestFailPanel::ShowIn(Node& host, const std::function<void()>& next) {
    // Refusing comes before `_stand` is touched, so a panel that is not due leaves the host popup
    // as it was.
    if (!ShouldShowButtonQuestFailPopup()) return false;
    // The give-up popup puts its own panels aside while this one shows; the out-of-space popup has hidden its own.
    if (const std::optional<std::string> leave = _stand.Take(host, node, next)) {
        buttonQuestContinueBtnText->SetText(*leave);
    }
    // In the out-of-space popup the button and its space are both hidden, which leaves the exit as
    // the panel's one way on.
    continueButton->SetActive(_stand.InGiveUpPopup());
    _continueSpace->SetActive(_stand.InGiveUpPopup());
    buttonQuestMultiplierBarLooper->Play();
    return true;
}

void ButtonQuestFailPanel::ButtonQuestContinueBtnPressed() {
    // Going on is right whichever popup is the host, but the button shows only in the give-up
    // popup.
    Leave(true);
}

void ButtonQuestFailPanel::ExitPressedButtonQuest() {
    // In the out-of-space popup the exit leads on to the life panel; in the give-up popup it stays in the level.
    Leave(!_stand.InGiveUpPopup());
}

// Both ways out pass through here, so the bar started in `ShowIn` is stopped on each of them.
// `goOn` is false only for the exit in the give-up popup.
void ButtonQuestFailPanel::Leave(bool goOn) {
    buttonQuestMultiplierBarLooper->Stop();
    _stand.Leave(node, goOn);
}

Ref<ButtonQuestInGameFailPopUp> ButtonQuestInGameFailPopUp::Build(Node& parent) {
    return Assemble<ButtonQuestInGameFailPopUp>(
        parent, "ButtonQuestInGameFailPopUp", [](ButtonQuestInGameFailPopUp& self, Node& root) {
            const kit::Popup popup(root, "Button Quest");
            popup.Exit().OnClick(self, &ButtonQuestInGameFailPopUp::ExtBtnPressed);
            self.buttonQuestMultiplierBarLooper = BuildWarningWell(popup);
            // `BuildWarningWell` hands back only the looper, so the well around it is reached as
            // the looper's parent.
            self.buttonQuestPanel = self.buttonQuestMultiplierBarLooper->node.Parent();
            kit::Label(popup, Warning).Size({kit::PopupInnerWidth, 170});
            kit::Space(popup);
            self.buttonQuestContinueBtnText =
                kit::Button(popup, "buttonQuestContinueBtn", "Go Home", kit::Danger)
                    .OnClick(self, &ButtonQuestInGameFailPopUp::ButtonQuestContinueBtnPressed);
            self.Wire(popup);
            // With unlimited lives, giving up asks first. The popup is built hidden, so it joins as it is built.
            EventFailPopUp.Join("ButtonQuestManager", self, [&self](bool isRetry) {
                if (const Ref<PopUpManager> popups = PopUpManager::Instance()) {
                    // The popup manager opens the popup over a black screen; with no manager it
                    // opens by itself, without one.
                    popups->OpenWithBlackScreen(self);
                } else {
                    self.Open();
                }
                // The label is set on every opening, since the same popup serves both cases and
                // would otherwise keep the words of the last one.
                self.SetRetryTxt(isRetry);
                return true;
            });
        });
}

void ButtonQuestInGameFailPopUp::Open() {
    PopUpBase::Open();
    buttonQuestPanel->SetActive(true);
    buttonQuestMultiplierBarLooper->Play();
}

// Undoes `Open` in reverse: the bar stops first, then the base closes the popup.
void ButtonQuestInGameFailPopUp::Close() {
    buttonQuestMultiplierBarLooper->Stop();
    PopUpBase::Close();
}

void ButtonQuestInGameFailPopUp::SetRetryTxt(bool isRetry) {
    buttonQuestContinueBtnText->SetText(isRetry ? "Retry" : "Go Home");
}

void ButtonQuestInGameFailPopUp::ButtonQuestContinueBtnPressed() {
    // The choice to give up is handed to the are-you-sure popup, as if its own unlimited-time
    // button had been pressed. This popup closes even when there is no manager or no such popup to
    // hand it to.
    if (const Ref<PopUpManager> popups = PopUpManager::Instance(); popups && popups->areYouSurePopUp) {
        popups->areYouSurePopUp->UnlimitedTimePressed();
    }
    Close();
}

// Only closes: `UnlimitedTimePressed` is not called, so the exit does not pass on a choice to give
// up.
void ButtonQuestInGameFailPopUp::ExtBtnPressed() {
    Close();
}

}  // namespace vintral
