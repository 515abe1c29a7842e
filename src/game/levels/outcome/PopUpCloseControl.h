#pragma once

#include "game/popups/framework/PopUpManager.h"

namespace vintral {

/// The ropes run on behind a popup, so a level can end while one is open.
inline void PopUpCloseControl() {
    PopUpManager& popups = *PopUpManager::Instance();
    popups.OpenOrClosePausePopUp(false);
    popups.CloseAreYouSurePopUp();
    popups.CloseBuyBoosterPopUp();
}

}  // namespace vintral
