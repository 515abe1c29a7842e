/*
 * Decides at the start of a level whether to introduce a booster, and fills and opens the popup if
 * so. Control checks the limits and refreshes the unlock levels, SetBoosterUnlockControl finds the
 * entry for the current level and shows it, and ClaimPressed hands the remembered booster to its
 * tutorial.
 */
#include "game/popups/boosters/BoosterUnlockPopUp.h"

#include "engine/ui/Image.h"
#include "game/boosters/BaseBooster.h"
#include "game/boosters/BoosterManager.h"
#include "game/boosters/needle/MagicNeedleHandler.h"
#include "game/foundation/config/RemoteManager.h"
#include "game/foundation/save/PlayerData.h"
#include "game/foundation/save/Prefs.h"
#include "game/kit/Ui.h"
#include "game/levels/order/LevelManager.h"
#include "game/popups/framework/PopUpManager.h"
#include "game/popups/framework/PopUpVideo.h"

namespace vintral {
namespace {

// This limit is shared by the boosters together, not counted for each.
constexpr int MostShowings = 3;

}  // namespace

void BoosterUnlockPopUp::Control() {
    if (PlayerData::BoosterPopupShowCount.Get() >= MostShowings) return;
    const std::string key = fmt::format("BoosterUnlockControl{}", LevelManager::Instance()->GetCurrentJsonId());
    if (Prefs::GetInt(key) == 1) return;
    // The mark is set before the lookup, so a level file is used up even when no booster unlocks
    // on it.
    Prefs::SetInt(key, 1);

    for (BoosterUnlockControl& control : boosterUnlockControls) {
        // The configured level replaces the entry's id, so this must come before the search by
        // level number.
        control.id = RemoteManager::Instance()->boosterUnlockLevels.at(control.boosterId);
    }
    SetBoosterUnlockControl();
}

const BoosterUnlockControl* BoosterUnlockPopUp::GetMechanicControl(int id) const {
    const auto found = std::ranges::find(boosterUnlockControls, id, &BoosterUnlockControl::id);
    return found == boosterUnlockControls.end() ? nullptr : &*found;
}

void BoosterUnlockPopUp::SetBoosterUnlockControl() {
    const BoosterUnlockControl* control = GetMechanicControl(PlayerData::LevelNumber());
    // Most levels may have no entry, and then neither the popup nor the count is touched.
    if (!control) return;
    headerText->SetText(control->header).SetFontSize(control->headerFontSize);
    descriptionText->SetText(control->description).SetFontSize(control->descFontSize);
    video->SetClip(control->videoClip);
    iconImage->sprite = control->icon;

    BoosterManager& bar = *BoosterManager::Instance();
    // ClaimPressed dereferences this, so it is set before the popup opens.
    _currentBooster = bar.Booster(control->boosterId);
    // Needles that never start would hold the board.
    MagicNeedleHandler::ResetMagicNeedle();
    Open();
    bar.SetBoostersBtnInteractable(true);
    PopUpManager::Instance()->SetIngameStartPopUpState(true);
    PlayerData::BoosterPopupShowCount.Add(1);
}

void BoosterUnlockPopUp::ClaimPressed() {
    // A second press during closing would start the tutorial again.
    btn->interactable = false;
    Close();
    BoosterManager::Instance()->ActivateTutorialBooster(*_currentBooster);
}

}  // namespace vintral
