/*
 * Lays out a two-button update prompt, fills it with the caller's words and handles its taps.
 * Build only creates the widgets and keeps references to those that vary, so Initialize has to
 * follow it: that sets the texts, link and callback, then opens the popup.
 */
#include "game/menus/update/UpdatePopup.h"

#include "game/kit/Kit.h"
#include "services/device/Links.h"

namespace vintral {

Ref<UpdatePopup> UpdatePopup::Build(Node& parent) {
    return Assemble<UpdatePopup>(parent, "UpdatePopup", [](UpdatePopup& self, Node& root) {
        const kit::Popup popup(root, {}, {.exitName = {}});
        self.Wire(popup);
        self.headerText = popup.Title();

        const kit::Widget well = kit::Well(popup, {kit::PopupInnerWidth, 440}, kit::Table).Clipped();
        kit::Rays(well, 900, colors::White);
        kit::Icon(kit::Icon(well, "icon", 320), "arrow_up", 180).At(ui::BottomRight, {0, 50});
        self.descriptionText = kit::Label(popup);
        kit::Button(popup, "updateButton", "Update").Shining().OnClick(self, &UpdatePopup::OnClickUpdate);
        self.continueButton = kit::Button(popup, "continueButton", "Continue", kit::Neutral, {480, 140})
                                  .OnClick(self, &UpdatePopup::OnClickContinue);
    });
}

void UpdatePopup::Initialize(std::string header, std::string description, bool isForce, std::string updateUrl,
                             Action onContinue) {
    _updateUrl = std::move(updateUrl);
    _onContinue = std::move(onContinue);
    headerText->SetText(std::move(header));
    descriptionText->SetText(std::move(description));
    // A forced prompt hides Continue, whose handler is the one here that calls Close.
    continueButton->SetActive(!isForce);
    Open();
}

void UpdatePopup::OnClickUpdate() {
    // The popup stays open after the link is followed. With an empty link the tap does nothing.
    if (!_updateUrl.empty()) device::Links::Open(_updateUrl);
}

void UpdatePopup::OnClickContinue() {
    Close();
    // The callback is optional: UpdatePopupController passes an empty one, and the tap then just
    // closes the popup.
    if (_onContinue) _onContinue();
}

}  // namespace vintral
