/*
 * Passes booster requests on to the two booster popups, which decide on their own contents.
 */
#include "game/popups/boosters/BoosterUnlockPopUp.h"
#include "game/popups/boosters/BuyBoosterPopUp.h"
#include "game/popups/framework/PopUpManager.h"

namespace vintral {

void PopUpManager::OpenBoosterUnlockPopUpControl() {
    boosterUnlockPopUp->Control();
}

void PopUpManager::OpenBuyBoosterPopUp(std::string headerText, std::string descText, Sprite icon,
                                       Ref<BaseBooster> booster) {
    // Called directly rather than through OpenWithBlackScreen, because OpenWithValues does the
    // opening itself.
    OpenBlackScreenWithAlphaValue(0.99f);
    buyBoosterPopUp->OpenWithValues(headerText, descText, icon, booster);
}

void PopUpManager::CloseBuyBoosterPopUp() {
    buyBoosterPopUp->Close();
}

}  // namespace vintral
