/*
 * Runs the sale of a booster pack, from filling in the offer to handing over the uses.
 * OpenWithValues stores the booster, price and pack size that the button handlers later read, so
 * it has to run before them. Both ways of paying end in GrantAndClose: coins go there directly, an
 * advert through OnAdFinished once it has been rewarded. The buttons are locked while a purchase
 * or advert is under way, and unlocked by an unrewarded advert or the next opening.
 */
#include "game/popups/boosters/BuyBoosterPopUp.h"

#include "engine/ui/Image.h"
#include "game/ads/AdsSystem.h"
#include "game/ads/BoosterRewardedController.h"
#include "game/boosters/BaseBooster.h"
#include "game/economy/currencies/Inventory.h"
#include "game/economy/shop/CoinShop.h"
#include "game/foundation/analytics/AnalyticsManager.h"
#include "game/foundation/config/RemoteManager.h"
#include "game/foundation/save/PlayerData.h"
#include "game/foundation/slots/Orders.h"
#include "game/kit/Ui.h"
#include "game/levels/order/LevelManager.h"

namespace vintral {
namespace {

int LoopCount() {
    return LevelManager::Instance()->GetInLoopLevelCount();
}

}  // namespace

void BuyBoosterPopUp::OpenWithValues(const std::string& headerText, const std::string& descText, Sprite icon,
                                     Ref<BaseBooster> booster) {
    currentBooster = booster;
    _boosterPrice = booster->GetBoosterPrice();
    _currentBoosterCount = RemoteManager::Instance()->boosterCounts.at(booster->GetBoosterID());

    // A completed purchase leaves the buttons locked, so each opening has to unlock them.
    SetButtonsInteractable(true);
    headerTxt->SetText(headerText);
    descTxt->SetText(descText);
    iconImage->sprite = icon;
    priceTxt->SetNumber(_boosterPrice);
    countTxt->SetText(fmt::format("x{}", _currentBoosterCount));

    const bool offersAdvert = BoosterRewardedController::IsWatchAdAvailable(booster->GetBoosterID());
    SetWatchAdAvailable(offersAdvert);
    if (offersAdvert) ShowAdvertOffer();
    Open();
}

// Switches between two layouts: with an advert, the dual buy column and the advert column; without
// one, the solo button and the separate count, which the dual label would repeat.
void BuyBoosterPopUp::SetWatchAdAvailable(bool isAvailable) {
    buyBtnSolo->SetActive(!isAvailable);
    countTxt->node.SetActive(!isAvailable);
    buyBtnDual->SetActive(isAvailable);
    watchAdBtn->SetActive(isAvailable);
}

void BuyBoosterPopUp::ShowAdvertOffer() {
    dualPriceTxt->SetNumber(_boosterPrice);
    dualBuyCountTxt->SetText(fmt::format("Get {}x", _currentBoosterCount));
    watchAdCountTxt->SetText(fmt::format("Get {}x", BoosterRewardedController::GetBoosterGranted()));
    const int id = currentBooster->GetBoosterID();
    watchAdRemainingTag->SetActive(BoosterRewardedController::IsRemainingTextVisible(id));
    // With 2 left of a cap of 5 this reads "2/5".
    watchAdRemainingTxt->SetText(
        fmt::format("{}/{}", BoosterRewardedController::GetRemainingCount(id), BoosterRewardedController::GetCap(id)));
}

void BuyBoosterPopUp::BuyBtnPressed() {
    // An exact balance is enough: at a price of 100, 100 coins buy and 99 lead to the shop. That
    // path returns before the buttons are locked, so they still work if the player comes back with
    // more coins.
    if (Inventory::Coin.Value() < _boosterPrice) {
        AnalyticsManager::Event("booster_cantafford", PlayerData::LevelNumber(), EventParameters());
        OpenShop();
        return;
    }
    SetButtonsInteractable(false);
    Params parameters = EventParameters();
    parameters.Set("loop", LoopCount())
        .Set("knitting_race_stage", static_cast<double>(AnalyticsManager::GetKnittingRaceStageId()));
    AnalyticsParameterGroups.Run(parameters);
    AnalyticsManager::Event("booster_purchased", PlayerData::LevelNumber(), parameters);
    Inventory::Coin.Spend(_boosterPrice, "buy_booster", true);
    GrantAndClose(_currentBoosterCount, "buy_booster_popUp");
}

void BuyBoosterPopUp::WatchAdBtnPressed() {
    // The offer may have lapsed since the popup was opened, so it is checked again at the tap.
    if (!BoosterRewardedController::IsWatchAdAvailable(currentBooster->GetBoosterID())) return;
    SetButtonsInteractable(false);
    AnalyticsManager::Event("booster_rw_clicked", PlayerData::LevelNumber(), EventParameters());
    AdsSystem::Instance()->adsManager->ShowRewardedAd(RewardedAdCategory::Level, RewardedAdSource::NormalLevel,
                                                      "booster_rw", this,
                                                      [this](bool isRewarded) { OnAdFinished(isRewarded); });
}

void BuyBoosterPopUp::OnAdFinished(bool isRewarded) {
    // Without a reward nothing is granted and no watched advert is registered; the popup stays
    // open and either offer can be tried again.
    if (!isRewarded) return SetButtonsInteractable(true);
    BoosterRewardedController::RegisterWatched(currentBooster->GetBoosterID());
    Params parameters = EventParameters();
    parameters.Set("loop", LoopCount());
    AnalyticsParameterGroups.Run(parameters);
    AnalyticsManager::Event("booster_rw_completed", PlayerData::LevelNumber(), parameters);
    GrantAndClose(BoosterRewardedController::GetBoosterGranted(), "booster_rw");
}

void BuyBoosterPopUp::OpenShop() {
    OpenShopAtCoins();
}

void BuyBoosterPopUp::GrantAndClose(int count, const std::string& source) {
    currentBooster->AddUses(count, source);
    currentBooster->StartBuyBoosterAnimate(count);
    Close();
}

void BuyBoosterPopUp::Close() {
    // Also protects the next line: currentBooster is empty until the first OpenWithValues.
    if (!_isOpen) return;
    currentBooster->SetIsTapped(false);
    PopUpBase::Close();
}

void BuyBoosterPopUp::SetButtonsInteractable(bool interactable) {
    for (const auto& choice : {button, dualBuyButton, watchAdButton}) choice->interactable = interactable;
}

Params BuyBoosterPopUp::EventParameters() const {
    return Params::New().Set("source", currentBooster->node.name).Set("level", PlayerData::LevelNumber());
}

}  // namespace vintral
