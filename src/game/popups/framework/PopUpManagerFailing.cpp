/*
 * Routes a stuck or abandoned level to the popup that suits it, or past the popups altogether.
 * Running out of space leads to a revive offer or straight to the failure; giving up leads to a
 * confirmation, an event warning or the unlimited flow. The choice depends on the room for a
 * revive, the revive multiplier, ActiveUnlimited and the current stakes.
 */
#include "game/board/slots/ReviveManager.h"
#include "game/board/slots/SlotManager.h"
#include "game/foundation/save/PlayerData.h"
#include "game/foundation/sound/HapticManager.h"
#include "game/levels/outcome/CompletedManager.h"
#include "game/levels/outcome/FailureManager.h"
#include "game/levels/outcome/PopUpCloseControl.h"
#include "game/menus/UserInterface.h"
#include "game/menus/fail/AreYouSurePopUp.h"
#include "game/menus/fail/EventsInGameFailPopup.h"
#include "game/menus/fail/FailPlaces.h"
#include "game/menus/fail/OutOfSpacePopUp.h"
#include "game/menus/fail/Stakes.h"
#include "game/popups/framework/PopUpManager.h"
#include "game/popups/lives/OutOfLivesPopUp.h"

namespace vintral {
namespace {

constexpr int MostOffersInOneAttempt = 7;

}  // namespace

void PopUpManager::OpenOutOfSpacePopUp() {
    if (outOfSpacePopUp->IsOpen() || UserInterface::IsLeavingLevel()) return;
    PopUpCloseControl();
    const bool hasRoom = !SlotManager::Instance()->GetReviveManager()->ReviveSlotsControlForFailure();
    // A multiplier of 7 still gets an offer; 8 goes to the failure.
    if (hasRoom && outOfSpacePopUp->GetReviveMultiplier() <= MostOffersInOneAttempt) {
        OpenWithBlackScreen(*outOfSpacePopUp);
    } else {
        FailureManager::Instance()->Open();
    }
}

void PopUpManager::BuySpecialOfferForOutOfSpacePopUp() {
    outOfSpacePopUp->BuySpecialOffer();
}

void PopUpManager::BuyBattlePassOfferOutOfSpacePopUp() {
    outOfSpacePopUp->BuyBattlePassOffer();
}

void PopUpManager::PressOutOfSpacePopUpOffer(bool isSpecialOffer) {
    isSpecialOffer ? outOfSpacePopUp->PressSpecialOfferBtn() : outOfSpacePopUp->PressBattlePassOfferBtn();
}

void PopUpManager::ExpiredBattlePassOffer() {
    outOfSpacePopUp->ExpiredBattlePassOffer();
    outOfLivesPopUp->ExpiredBattlePassOffer();
}

void PopUpManager::OpenAreYouSurePopUp(bool isRetry) {
    // Asked first, so this case opens the popup even when the level already counts as completed.
    if (areYouSurePopUp->HasOwnWayOut()) {
        areYouSurePopUp->SetRetryTxt(isRetry);
        OpenWithBlackScreen(*areYouSurePopUp);
        return;
    }
    // The buttons stay in reach for a moment after the last stitch.
    if (CompletedManager::Instance()->GetIsCompleted()) return;
    areYouSurePopUp->SetRetryTxt(isRetry);
    // While ActiveUnlimited is set, the stakes alone decide whether the player is asked.
    if (PlayerData::ActiveUnlimited.Get() == 0) {
        OpenWithBlackScreen(*areYouSurePopUp);
    } else if (Stakes::Current().Any()) {
        OpenWithBlackScreen(*evensInGameFailPopUp);
        evensInGameFailPopUp->SetRetryTxt(isRetry);
    } else {
        OpenUnlimitedFailFlow(isRetry);
    }
}

void PopUpManager::OpenUnlimitedFailFlow(bool isRetry) {
    // A handler that takes the live event over ends the flow here. Otherwise the confirmation
    // popup's own action is run without opening that popup.
    if (EventFailPopUp.RunOneUntilHandled(Stakes::Current().liveEvent, isRetry)) return;
    HapticManager::Instance()->PlaySoft();
    areYouSurePopUp->SetRetryTxt(isRetry);
    areYouSurePopUp->UnlimitedTimePressed();
}

void PopUpManager::CloseAreYouSurePopUp() {
    // Either may be up, depending on the branch that OpenAreYouSurePopUp took.
    areYouSurePopUp->Close();
    evensInGameFailPopUp->Close();
}

}  // namespace vintral
