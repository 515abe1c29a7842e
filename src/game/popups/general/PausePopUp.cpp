/*
 * Builds the pause menu and answers its buttons. Continue and the exit button merely close it,
 * while Quit closes it and then hands over to a confirmation popup. Privacy and support open views
 * of the publisher's SDK, and the support button depends on a remote setting that is read at each
 * opening.
 */
#include "game/popups/general/PausePopUp.h"

#include "game/foundation/config/RemoteManager.h"
#include "game/foundation/sound/HapticManager.h"
#include "game/kit/Kit.h"
#include "game/menus/widgets/SettingsIconBtn.h"
#include "game/popups/framework/PopUpManager.h"
#include "services/publisher/Olvend.h"

namespace vintral {

Ref<PausePopUp> PausePopUp::Build(Node& parent) {
    return Assemble<PausePopUp>(parent, "PausePopUp", [](PausePopUp& self, Node& root) {
        const kit::Popup popup(root, "Paused");
        popup.Exit().OnClick(self, &PausePopUp::ExitPressed);
        SettingsIconBtn::BuildRow(popup);

        constexpr Vec2 LinkSize{kit::HalfButton.x, 140};
        const kit::Widget links = kit::Row(popup, 20);
        kit::IconTextButton(links, "privacyButton", "lock", "Privacy", kit::Neutral, LinkSize)
            .OnClick(self, &PausePopUp::PrivacyBtnPressed);
        // Kept in a field, unlike its neighbour, because Open switches it on or off.
        self.supportButton = kit::IconTextButton(links, "supportButton", "question", "Support", kit::Neutral, LinkSize)
                                 .OnClick(self, &PausePopUp::SupportBtnPressed);

        kit::Seam(popup, kit::PopupInnerWidth);
        kit::Button(popup, "continueButton", "Continue").OnClick(self, &PausePopUp::ContinueGame);
        kit::Button(popup, "quitButton", "Quit", kit::Danger, LinkSize).OnClick(self, &PausePopUp::Quit);
        self.Wire(popup);
    });
}

void PausePopUp::Open() {
    // Set before the popup opens, so the row already has its final buttons when it appears.
    supportButton->SetActive(RemoteManager::Instance()->helpshiftActive);
    PopUpBase::Open();
}

// The question follows 0.15 seconds after the closing begins. The delayed call is made on this
// popup, so it has to outlive the Close before it.
void PausePopUp::Quit() {
    Close();
    CallAfter(0.15f, &PausePopUp::OpenAreYouSurePopUp);
}

void PausePopUp::OpenAreYouSurePopUp() {
    // OutOfLivesPopUp passes true to the same method when a retry is being asked about; quitting
    // from here passes false.
    PopUpManager::Instance()->OpenAreYouSurePopUp(false);
}

void PausePopUp::PrivacyBtnPressed() {
    HapticManager::Instance()->PlaySoft();
    OlvendSDK::Olvend::ShowSettingsView();
}

void PausePopUp::SupportBtnPressed() {
    OlvendSDK::Olvend::ShowFAQ();
}

}  // namespace vintral
