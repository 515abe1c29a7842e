/*
 * Builds the popup that shows the pack pictures, a text on what the stars mean and a button to a
 * web page. Build stores the popup in the shared instance and copies the page's address from
 * remote config into it; the button's click handler works from that copy.
 */
#include "game/collection/popups/PackInfoPopup.h"

#include "game/kit/Kit.h"
#include "services/device/Links.h"
#include "services/publisher/RemoteConfig.h"

namespace vintral::CollectionSystem {

Ref<PackInfoPopup> PackInfoPopup::Build(Node& parent) {
    constexpr int PackKinds = 6;
    s_instance = Assemble<PackInfoPopup>(parent, "PackInfoPopup", [](PackInfoPopup& self, Node& root) {
        const kit::Popup popup(root, "Card Packs");
        popup.Exit().OnClick(self, &PackInfoPopup::OnCloseClicked);
        const kit::Widget packs = kit::Grid(kit::Well(popup, {kit::PopupInnerWidth, 620}), 3, {220, 260});
        for (int kind = 1; kind <= PackKinds; ++kind) kit::Icon(packs, fmt::format("pack{}", kind), 260);
        kit::Label(
            popup,
            "Every pack holds random cards. The more stars on the pack, the more cards inside, and the rarer they are!",
            52)
            .Width(kit::PopupInnerWidth);
        // The address is read once per Build, so a value that changes later does not reach a popup
        // already built.
        self.learnMoreUrl = OlvendSDK::RemoteConfig::GetInstance().Get("pack_info_url", "");
        // The button is created even without an address and is then only inactive.
        kit::Button(popup, "learnMoreButton", "Learn More", kit::Neutral)
            .OnClick(self, &PackInfoPopup::OnLearnMoreClicked)
            ->SetActive(!self.learnMoreUrl.empty());
        self.Wire(popup);
    });
    return s_instance;
}

void PackInfoPopup::OnLearnMoreClicked() {
    if (learnMoreUrl.empty()) return Log::Warning("[PackInfoPopup] learnMoreUrl not set in inspector.");
    Close();
    device::Links::Open(learnMoreUrl);
}

}  // namespace vintral::CollectionSystem
