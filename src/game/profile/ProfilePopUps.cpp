/*
 * Creates the profile's page and popups once and passes each request to the one concerned. The
 * player's own page goes on the screens layer, the others on the popups layer. A request whose
 * popup is gone is dropped without a message.
 */
#include "game/profile/ProfilePopUps.h"

#include "game/kit/Layers.h"
#include "game/landing/MainMenuLandingContext.h"
#include "game/popups/framework/PopUpManager.h"
#include "game/profile/button/ProfileButtonController.h"
#include "game/profile/edit/EditProfilePopup.h"
#include "game/profile/names/NameInputPopup.h"
#include "game/profile/pages/OtherPlayerProfilePagePopup.h"
#include "game/profile/pages/OwnProfilePagePopup.h"

namespace vintral {

Ref<ProfilePopUps> ProfilePopUps::Build(Node& parent) {
    return Assemble<ProfilePopUps>(parent, "ProfilePopUps", [](ProfilePopUps& self, Node&) {
        Node& popups = kit::LayerRoot(kit::Layer::Popups);
        self.ownProfilePagePopup = OwnProfilePagePopup::Build(kit::LayerRoot(kit::Layer::Screens));
        // The own page holds the edit popup, not this class, so the page has to be built first.
        self.ownProfilePagePopup->editProfilePopup = EditProfilePopup::Build(popups);
        self.otherPlayerProfilePagePopup = OtherPlayerProfilePagePopup::Build(popups);
        self.nameInputPopup = NameInputPopup::Build(popups);
    });
}

void ProfilePopUps::OpenOwnProfilePage(bool isEditable) {
    if (ownProfilePagePopup) ownProfilePagePopup->Open(isEditable);
}

void ProfilePopUps::OpenOtherPlayerProfilePage(const BoardPlayer& boardPlayer, bool useScoreAsLeaguePoints) {
    // Only the address of the caller's object is handed on, and nothing here keeps that object
    // alive after the call.
    if (otherPlayerProfilePagePopup)
        otherPlayerProfilePagePopup->OpenByBoardPlayer(&boardPlayer, useScoreAsLeaguePoints);
}

void ProfilePopUps::OpenOtherPlayerProfilePage(const std::string& socialId) {
    if (otherPlayerProfilePagePopup) otherPlayerProfilePagePopup->OpenBySocialId(socialId);
}

void ProfilePopUps::OpenOtherPlayerProfilePage(const SocialUserProfile& profile) {
    if (otherPlayerProfilePagePopup) otherPlayerProfilePagePopup->OpenWithProfile(profile);
}

void ProfilePopUps::OpenNameInputPopupInvoluntary() {
    // Checked before the black screen opens, which would otherwise cover the scene with no popup
    // on it.
    if (!nameInputPopup) return;
    PopUpManager::Instance()->OpenBlackScreenWithAlphaValue(BlackScreenAlpha);
    nameInputPopup->OpenInvoluntary();
}

void ProfilePopUps::OpenNameInputPopupFrom(EditProfilePopup& caller) {
    if (!nameInputPopup) return;
    PopUpManager::Instance()->OpenBlackScreenWithAlphaValue(BlackScreenAlpha);
    nameInputPopup->OpenFromEditPopUp(caller);
}

}  // namespace vintral
