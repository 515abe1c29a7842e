/*
 * Offers ways to regain lives: a refill for coins, a rewarded advert, or the cards of the shop. It
 * can be opened from the main menu, or by OpenForRetry, which also starts a routine that waits for
 * the player's answer and then leads to the next screen. OpenedIn and _userResponse carry this
 * state between the buttons, the shop's callback and the routine. Answer records the response and
 * closes the popup, while a plain Close leaves the response as it was.
 */
#include "game/popups/lives/OutOfLivesPopUp.h"

#include "game/ads/AdsSystem.h"
#include "game/economy/currencies/Inventory.h"
#include "game/economy/shop/ShopManager.h"
#include "game/foundation/analytics/AnalyticsManager.h"
#include "game/foundation/config/RemoteManager.h"
#include "game/foundation/save/PlayerData.h"
#include "game/foundation/sound/HapticManager.h"
#include "game/kit/Ui.h"
#include "game/levels/lives/LifeTimerController.h"
#include "game/levels/outcome/FailureManager.h"
#include "game/menus/fail/RescueCardSlider.h"
#include "game/menus/tabs/BottomMenu.h"
#include "game/popups/framework/PopUpManager.h"

namespace vintral {
namespace {

void Report(std::string_view event) {
    AnalyticsManager::Event(event, PlayerData::LevelNumber());
}

}  // namespace

void OutOfLivesPopUp::Open() {
    // Without a RemoteManager the price keeps the value it already had.
    if (const auto remote = RemoteManager::Instance()) _priceValue = remote->refillPrice;
    SetupOffersView();
    priceTxt->SetText(fmt::format("Refill <sprite name=\"coin\">{}", _priceValue));
    ShowLives(PlayerData::CurrentLifeCount.Get());
    // Keeps the numbers current while the popup is open; Close ends the subscription.
    LifeTimerController::Instance()->OnLifeChanged.Subscribe(this, &OutOfLivesPopUp::ShowLives);
    OpenedIn = OpenedInLocation::MainMenu;
    _userResponse = ResponseState::None;
    CallAfter(0.2f, &OutOfLivesPopUp::OpenOffers);
    PopUpBase::Open();
}

// Negative counts are shown as 0. With a maximum of 5, a count of 3 gives "+2" and a running
// countdown, and a count of 5 or more gives "+0" and no countdown.
void OutOfLivesPopUp::ShowLives(int count) {
    count = std::max(count, 0);
    heartTxt->SetNumber(count);
    countdown->SetActive(count < LifeTimerController::MaxLifeCount());
    toBeAddedLivesTxt->SetText(fmt::format("+{}", std::max(LifeTimerController::MaxLifeCount() - count, 0)));
}

void OutOfLivesPopUp::SetupOffersView() {
    const auto remote = RemoteManager::Instance();
    const bool isOn = remote && remote->showBunleOnOutOfLivesPopUp;
    const auto shop = ShopManager::Instance();
    // The pass card needs the remote switch as well as a pass that is active in the shop and not
    // yet bought. A manager that does not exist counts as off.
    const bool isPassOnSale = shop && shop->GetIsActiveInBattlePassShop() && !shop->GetBpIsPremiumPurchased();
    rescueCards->Prepare(isOn, isOn && isPassOnSale);
    rescueCards->SetExtraInfoTagText({}, "Free life refill!");
    rescueCards->ShowInPlace();
}

void OutOfLivesPopUp::OpenOffers() {
    HapticManager::Instance()->PlayLight();
    rescueCards->StartTurning();
}

void OutOfLivesPopUp::PressBundleOfferBtn() {
    rescueCards->TurnToBundle();
}

void OutOfLivesPopUp::PressBattlePassOfferBtn() {
    rescueCards->TurnToPass();
}

void OutOfLivesPopUp::ExpiredBattlePassOffer() {
    // The offer can run out at a time when this popup is closed, and then there is no card to
    // hide.
    if (IsOpen()) rescueCards->HidePass();
}

void OutOfLivesPopUp::OpenForRetry(bool fromFailPopUp) {
    // Comes first because Open resets both fields to their main menu values. The response must be
    // WaitingResponse before the routine starts, or the routine would end at once.
    Open();
    OpenedIn = fromFailPopUp ? OpenedInLocation::OnFail : OpenedInLocation::OnRetry;
    _userResponse = ResponseState::WaitingResponse;
    StartRoutine(WaitForResponse());
}

Routine OutOfLivesPopUp::WaitForResponse() {
    // A visit to the shop counts as still waiting, so the routine goes on until an answer arrives.
    while (_userResponse == ResponseState::WaitingResponse || _userResponse == ResponseState::InShop) {
        co_await NextStep();
    }
    // Open sets None, so opening the popup from the main menu ends an older routine without
    // leading to another screen.
    if (_userResponse == ResponseState::None) co_return;
    if (OpenedIn == OpenedInLocation::OnFail) {
        FailureManager::Instance()->Open();
    } else {
        // The question is asked again, so the life that it took comes back.
        LifeTimerController::Instance()->AddLifeUnsafe();
        PopUpManager::Instance()->OpenAreYouSurePopUp(true);
    }
}

void OutOfLivesPopUp::Close() {
    PopUpManager::Instance()->anotherTimerState = false;
    LifeTimerController::Instance()->OnLifeChanged.Unsubscribe(this);
    rescueCards->StopTurning();
    PopUpBase::Close();
}

void OutOfLivesPopUp::Answer(ResponseState response) {
    // Set before closing, so the waiting routine finds the answer at its next step.
    _userResponse = response;
    Close();
}

void OutOfLivesPopUp::RefillBtnPressed() {
    Report("heartrefill_clicked");
    // The last missing life can come back while the popup is open, and then there is nothing to sell.
    if (LifeTimerController::IsFull()) return Answer(ResponseState::Refill);
    // Coins equal to the price are enough.
    if (Inventory::Coin.Value() < _priceValue) {
        Report("heartrefill_cantafford");
        // Quick repeated presses leave one pending visit to the shop, not several.
        CancelCalls(&OutOfLivesPopUp::GoShop);
        CallAfter(0.15f, &OutOfLivesPopUp::GoShop);
        // From the main menu the popup makes way for the shop. In a retry it stays open, as its
        // routine is still waiting for an answer.
        if (_userResponse == ResponseState::None) Close();
        return;
    }
    LifeTimerController::Instance()->SetRefill();
    Inventory::Coin.Spend(_priceValue, "out_of_live_popup", true);
    Report("heartrefill_purchased");
    Answer(ResponseState::Refill);
}

void OutOfLivesPopUp::GoShop() {
    _userResponse = ResponseState::InShop;
    // After a failed level no action is attached to the shop's closing, so OnShopClosed does not
    // run for that case.
    if (OpenedIn != OpenedInLocation::OnFail) ShopManager::Instance()->SetOnAutoCloseAction([this] { OnShopClosed(); });
    BottomMenu::Instance()->ShopPressed(0, "auto_landing");
}

// Two cases act. A retry ends if unlimited lives are now active, and the main menu opens the popup
// again, with the same header, if they are not. Otherwise things stay as they are.
void OutOfLivesPopUp::OnShopClosed() {
    const bool isUnlimited = PlayerData::ActiveUnlimited.Get() != 0;
    if (OpenedIn == OpenedInLocation::OnRetry && isUnlimited) ExitPressed();
    if (OpenedIn == OpenedInLocation::MainMenu && !isUnlimited) {
        PopUpManager::Instance()->OpenOutOfLivesPopUp(headerTxt->GetText(), false, false);
    }
}

void OutOfLivesPopUp::RwBtnPressed() {
    // Blocks a second request while the advert is pending. OnAdFinished enables the button again
    // whether or not there was a reward, so the player can try once more.
    rwBtn->interactable = false;
    AdsSystem::Instance()->adsManager->ShowRewardedAd(RewardedAdCategory::Other, RewardedAdSource::LiveEvent,
                                                      "rw_life_refilled", this,
                                                      [this](bool isRewarded) { OnAdFinished(isRewarded); });
}

void OutOfLivesPopUp::OnAdFinished(bool isRewarded) {
    rwBtn->interactable = true;
    if (!isRewarded) return;
    Report("rw_life_refilled");
    LifeTimerController::Instance()->AddLife();
    // One life is enough to count as a refill here, and a waiting routine moves on.
    Answer(ResponseState::Refill);
}

}  // namespace vintral
