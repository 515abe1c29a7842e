/*
 * Sells a pass's premium. Init takes the product id, lets the pass dress the card and shows the
 * price at once or when purchasing is ready, while a routine keeps the time left current.
 * BuyProduct hands PurchaseFlow the id and a source that depends on the card's place. Its callback
 * runs the pass's slot first, so that the premium can be granted before popups, listeners and the
 * shop react.
 */
#include "game/economy/shop/cards/BattlePassBundleItem.h"

#include "game/economy/purchasing/PurchaseFlow.h"
#include "game/economy/purchasing/PurchasingManager.h"
#include "game/economy/shop/ShopManager.h"
#include "game/economy/shop/cards/BattlePassCardPlaces.h"
#include "game/popups/framework/PopUpManager.h"
#include "game/popups/lives/OutOfLivesPopUp.h"

namespace vintral {
namespace {

constexpr int Minute = 60;
constexpr int Hour = 60 * Minute;
constexpr int Day = 24 * Hour;

std::string OutOfLivesSource() {
    using Location = OutOfLivesPopUp::OpenedInLocation;
    switch (PopUpManager::Instance()->outOfLivesPopUp->OpenedIn) {
        case Location::MainMenu: return "bp_offer_on_out_of_lives_in_main_menu";
        case Location::OnRetry: return "bp_offer_on_out_of_lives_in_game_retry";
        case Location::OnFail: return "bp_offer_on_out_of_lives_in_game_fail";
        default: return "Shop";
    }
}

// Switches the label's parent, which is the tag itself, so an empty text leaves no bare tag
// behind.
void ShowTag(ui::Text& label, const std::string& text) {
    label.SetText(text).node.Parent()->SetActive(!text.empty());
}

}  // namespace

void BattlePassBundleItem::Init(const std::string& premiumProductId) {
    _premiumProductId = premiumProductId;
    BattlePassCardDressed.Run(*this, _premiumProductId);
    // Init may run again with another product; dropping the earlier subscription first keeps
    // ApplyPrice from being subscribed twice.
    PurchasingManager::OnManagerInitialized.Unsubscribe(this);
    if (*PurchasingManager::Initialized) return ApplyPrice();
    PurchasingManager::OnManagerInitialized.Subscribe(this, &BattlePassBundleItem::ApplyPrice);
}

void BattlePassBundleItem::ApplyPrice() {
    const std::string price = PurchasingManager::Instance()->GetProductPriceString(_premiumProductId);
    ShowPrice(price.empty() || price == PurchasingManager::UndefinedPrice ? "N/A" : price);
}

void BattlePassBundleItem::SetExtraInfoTagText(const std::string& text1, const std::string& text2) {
    ShowTag(*extraInfoTagText[0], text1);
    ShowTag(*extraInfoTagText[1], text2);
}

void BattlePassBundleItem::OnEnable() {
    ShopCard::OnEnable();
    StartRoutine(RunTimer());
}

Routine BattlePassBundleItem::RunTimer() {
    for (;;) {
        const std::optional<TimeSpan> left = TimeLeft();
        if (left) timerText->SetText(TimeLeftText(*left));
        // Above an hour the text shows no minutes, so a longer pause is enough: 7200 s left waits
        // 60 s, while 3000 s waits 1 s, as does a pass with no answer yet.
        const float pause = left && left->TotalSeconds() > Hour ? Minute : 1;
        co_await RealSeconds(pause);
    }
}

std::optional<TimeSpan> BattlePassBundleItem::TimeLeft() const {
    for (const std::optional<TimeSpan>& left : BattlePassTimeLeft.Collect(_premiumProductId)) {
        if (left) return left;
    }
    return std::nullopt;
}

// Shows two neighbouring units, cut down rather than rounded: 45 s gives "0m 45s", 150 s gives "0h
// 2m" and 93600 s gives "1d 2h".
std::string BattlePassBundleItem::TimeLeftText(TimeSpan left) {
    if (left.TotalSeconds() <= 0) return "Expired";
    const auto seconds = static_cast<int64_t>(left.TotalSeconds());
    if (seconds < Minute) return fmt::format("{0}m {1}s", 0, seconds);
    if (seconds < Hour) return fmt::format("{0}h {1}m", 0, seconds / Minute);
    return fmt::format("{0}d {1}h", seconds / Day, seconds % Day / Hour);
}

void BattlePassBundleItem::BuyProduct() {
    const Ref<ShopManager> shop = ShopManager::Instance();
    if (!shop || !shop->GetIsActiveInBattlePassShop()) return;
    // The popup hears of the press before the purchase starts, whether or not it is then paid.
    if (cardLocation == CardLocation::OutOfSpacePopUp) PopUpManager::Instance()->PressOutOfSpacePopUpOffer(false);
    PurchaseFlow::Buy(_premiumProductId, Source(), this, [this] { OnPurchased(); });
}

std::string BattlePassBundleItem::Source() const {
    switch (cardLocation) {
        case CardLocation::OutOfLivesPopUp: return OutOfLivesSource();
        case CardLocation::OutOfSpacePopUp: return "keep_play_scene";
        case CardLocation::DailyOutOfSpacePopUp: return "daily_keep_play_scene";
        default: return ShopSource();
    }
}

void BattlePassBundleItem::OnPurchased() {
    BattlePassPremiumBought.Run(_premiumProductId, Source(), cardLocation);
    if (cardLocation == CardLocation::OutOfLivesPopUp) PopUpManager::Instance()->outOfLivesPopUp->BundleBought();
    if (cardLocation == CardLocation::OutOfSpacePopUp) PopUpManager::Instance()->BuyBattlePassOfferOutOfSpacePopUp();
    // ShopTab listens to this and closes the shop on the next frame at the earliest, so
    // BattlePassRemoteControl still runs before that.
    OnProductPurchased.Raise();
    ShopManager::Instance()->BattlePassRemoteControl();
}

}  // namespace vintral
