#include "game/popups/framework/PopUpManager.h"

namespace vintral {

void PopUpManager::OpenOutOfSpacePopUp() {
    // TODO(menus): hand this on to the popup.
}

void PopUpManager::BuySpecialOfferForOutOfSpacePopUp() {
    // TODO(menus): hand this on to the popup.
}

void PopUpManager::BuyBattlePassOfferOutOfSpacePopUp() {
    // TODO(menus): hand this on to the popup.
}

void PopUpManager::PressOutOfSpacePopUpOffer(bool) {
    // TODO(menus): hand this on to the popup.
}

void PopUpManager::ExpiredBattlePassOffer() {
    // TODO(menus): hand this on to the popup.
}

void PopUpManager::OpenAreYouSurePopUp(bool) {
    // TODO(menus): hand this on to the popup.
}

void PopUpManager::CloseAreYouSurePopUp() {
    // TODO(menus): hand this on to the popup.
}

}  // namespace vintral
