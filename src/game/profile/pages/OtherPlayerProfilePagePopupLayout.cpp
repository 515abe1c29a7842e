/*
 * Assembles the page of another player's profile: a popup with a wired close button, the header
 * and league blocks that the player's own page also uses, two panels of figures and a loading
 * indicator. No player's data is read here.
 */
#include "game/kit/Kit.h"
#include "game/profile/ProfileLoading.h"
#include "game/profile/pages/OtherPlayerProfilePagePopup.h"
#include "game/profile/stats/ProfileEventStatsView.h"
#include "game/profile/stats/ProfileGeneralStatsView.h"

namespace vintral {

Ref<OtherPlayerProfilePagePopup> OtherPlayerProfilePagePopup::Build(Node& parent) {
    return Assemble<OtherPlayerProfilePagePopup>(
        parent, "OtherPlayerProfilePagePopup", [](OtherPlayerProfilePagePopup& self, Node& root) {
            const kit::Popup popup(root, "Player", {.exitName = "closeButton"});
            self.Wire(popup);
            self.closeButton = popup.Exit().OnClick(self, &OtherPlayerProfilePagePopup::Close);
            self.header.Build(popup);
            self.league.Build(popup);
            self.generalStatsView = ProfileGeneralStatsView::Build(popup);
            self.eventStatsView = ProfileEventStatsView::Build(popup);
            // Hangs from the root, unlike the parts above, which are built into the popup.
            self.loadingIndicator = ProfileLoading::Build(root);
        });
}

}  // namespace vintral
