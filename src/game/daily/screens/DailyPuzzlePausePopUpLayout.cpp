/*
 * Assembles the daily board's pause panel: the settings toggles, a row of two links, then Continue
 * and Quit below a seam. Each button is bound here to a method of the component, which does the
 * work. The popup's exit and Continue both end in Close, while Quit asks its question first.
 */
#include "game/daily/screens/DailyPuzzlePausePopUp.h"
#include "game/kit/Kit.h"
#include "game/menus/widgets/SettingsIconBtn.h"

namespace vintral {

Ref<DailyPuzzlePausePopUp> DailyPuzzlePausePopUp::Build(Node& parent) {
    return Assemble<DailyPuzzlePausePopUp>(
        parent, "DailyPuzzlePausePopUp", [](DailyPuzzlePausePopUp& self, Node& root) {
            const kit::Popup popup(root, "Paused");
            self.motion = {root, popup, popup, popup.Dim()};
            popup.Exit().OnClick(self, &DailyPuzzlePausePopUp::ExitPressed);
            self.settingsIconBtns = SettingsIconBtn::BuildRow(popup);

            // Half a button wide, so that Privacy and Support fit side by side; Quit takes the
            // same size.
            constexpr Vec2 LinkSize{kit::HalfButton.x, 140};
            const kit::Widget links = kit::Row(popup, 20);
            self.privacyButton = kit::IconTextButton(links, "privacyButton", "lock", "Privacy", kit::Neutral, LinkSize)
                                     .OnClick(self, &DailyPuzzlePausePopUp::PrivacyBtnPressed);
            self.supportButton =
                kit::IconTextButton(links, "supportButton", "question", "Support", kit::Neutral, LinkSize)
                    .OnClick(self, &DailyPuzzlePausePopUp::SupportBtnPressed);

            kit::Seam(popup, kit::PopupInnerWidth);
            kit::Button(popup, "continueButton", "Continue").OnClick(self, &DailyPuzzlePausePopUp::ContinueGame);
            kit::Button(popup, "quitButton", "Quit", kit::Danger, LinkSize)
                .OnClick(self, &DailyPuzzlePausePopUp::AskBeforeQuitting);
            // Hidden once everything is in place, so the pause does not show until its root is
            // activated.
            root.SetActive(false);
        });
}

}  // namespace vintral
