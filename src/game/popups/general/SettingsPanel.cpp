/*
 * Builds the settings page of the bottom menu and keeps its buttons up to date. Unlike the popups
 * it has no popup base: opening and closing switch its node on and off, and the built content
 * stays in place between visits. The exit button also has to move the bottom menu back to its home
 * tab, as the page and the tab selection are separate states.
 */
#include "game/popups/general/SettingsPanel.h"

#include "game/foundation/config/RemoteManager.h"
#include "game/foundation/sound/HapticManager.h"
#include "game/kit/Kit.h"
#include "game/menus/tabs/BottomMenu.h"
#include "game/menus/tabs/TabPage.h"
#include "game/menus/widgets/SettingsIconBtn.h"
#include "services/device/AppInfo.h"
#include "services/publisher/Olvend.h"

namespace vintral {

Ref<SettingsPanel> SettingsPanel::Build(Node& parent) {
    return Assemble<SettingsPanel>(parent, "settingsPanel", [](SettingsPanel& self, Node& root) {
        BuildTabPage(root, "Settings", kit::Table);
        kit::ExitButton(root).At(ui::TopRight, {-104, -200}).OnClick(self, &SettingsPanel::ExtBtnPressed);

        const kit::Widget panel = kit::Panel(root, {kit::PopupWidth, 1400}).At(0, 60);
        const kit::Widget column = kit::Column(panel, 52);
        // The 0 is a placeholder size that Size replaces at once, because the logo is wider than
        // it is tall.
        kit::Icon(column, "logo", 0).Size({620, 260});
        // The row's buttons are kept here, since InitializeIconStates goes through them at each
        // opening.
        self.settingsIconBtns = SettingsIconBtn::BuildRow(column);
        kit::Seam(column, 760);
        constexpr Vec2 Size{640, 160};
        self.supportBtn = kit::IconTextButton(column, "supportBtn", "question", "Support", kit::Neutral, Size)
                              .OnClick(self, &SettingsPanel::SupportBtnPressed);
        self.privacyButton = kit::IconTextButton(column, "privacyButton", "lock", "Privacy", kit::Neutral, Size)
                                 .OnClick(self, &SettingsPanel::PrivacyBtnPressed);
        // The version is read once, while the page is built.
        kit::Label(column, fmt::format("Version {}", device::AppInfo::Version()), kit::CaptionSize)
            .Colored(kit::FadedInk);
    });
}

// The support button and the options are refreshed while the node may still be inactive, so the
// page does not show its previous state for a moment.
void SettingsPanel::Open() {
    supportBtn->SetActive(RemoteManager::Instance()->helpshiftActive);
    InitializeIconStates();
    node.SetActive(true);
}

// Hides the page without touching the tab selection; ExtBtnPressed adds that step.
void SettingsPanel::Close() {
    node.SetActive(false);
}

void SettingsPanel::InitializeIconStates() {
    for (const Ref<SettingsIconBtn>& option : settingsIconBtns) option->Control(false);
}

void SettingsPanel::PrivacyBtnPressed() {
    HapticManager::Instance()->PlaySoft();
    OlvendSDK::Olvend::ShowSettingsView();
}

void SettingsPanel::SupportBtnPressed() {
    HapticManager::Instance()->PlaySoft();
    OlvendSDK::Olvend::ShowFAQ();
}

void SettingsPanel::ExtBtnPressed() {
    Close();
    // Otherwise the Settings tab would stay selected over the home screen, and ignore the next tap.
    BottomMenu::Instance()->HomePressed();
}

}  // namespace vintral
