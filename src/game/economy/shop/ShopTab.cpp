/*
 * Waits for the purchasing manager, then binds cards to the catalogue products with matching ids,
 * hides those with nothing to sell and raises OnShopInitialized. Afterwards a purchase refreshes
 * the section headings and may close the shop a frame later. DisabledControl hides cards first and
 * refreshes the headings last, because a heading reads its cards' active state.
 */
#include "game/economy/shop/ShopTab.h"

#include "game/economy/purchasing/PurchasingManager.h"
#include "game/economy/shop/ShopManager.h"
#include "game/economy/shop/ShopSeparator.h"
#include "game/economy/shop/cards/BattlePassBundleItem.h"
#include "game/economy/shop/cards/BattlePassCardPlaces.h"
#include "game/economy/shop/cards/ShopBundleItem.h"
#include "game/economy/shop/cards/ShopPackItem.h"
#include "game/popups/framework/PopUpManager.h"
#include "game/popups/general/NoAdsPopUp.h"

namespace vintral {

void ShopTab::OnStart() {
    if (*PurchasingManager::Initialized) return InitShop();
    PurchasingManager::OnManagerInitialized.Subscribe(this, &ShopTab::InitShop);
}

void ShopTab::InitShop() {
    const std::optional<Shop>& catalogue = PurchasingManager::Instance()->defaultShop;
    // Borrowed from the manager's own optional, not a copy, so it is good only while that
    // catalogue stays in place.
    _shop = catalogue ? &*catalogue : nullptr;
    if (_shop) BindCards(*_shop);

    for (const auto& card : ProductCards()) {
        card->OnProductPurchased.Subscribe(this, [this](const ShopProduct&) { OnProductPurchased(); });
    }
    for (const auto& card : battlePassItems) card->OnProductPurchased.Subscribe(this, &ShopTab::OnProductPurchased);
    RefreshBattlePassItems();
    DisabledControl();
    // A late purchase passes no card.
    PurchasingManager::OnCatalogueProductUsed.Subscribe(this, &ShopTab::DisabledControl);

    // Set before the event, so that a listener that checks the flag finds it true.
    initialized = true;
    OnShopInitialized.Raise();
}

void ShopTab::BindCards(const Shop& shop) {
    for (const auto& card : packItems) {
        if (const ShopProduct* pack = Shop::FindIn(shop.CoinPacks, card->PackUniqueId)) card->Init(*pack);
    }
    for (const auto& card : bundleItems) {
        // A card whose id is not in the catalogue stays unbound, and DisabledControl then hides it
        // unless a level is being tested.
        if (const ShopProduct* bundle = Shop::FindIn(shop.Bundles, card->BundleUniqueId)) card->Init(*bundle);
    }
    if (!shop.NoAds) return;
    noAdsPack->InitNoAds(*shop.NoAds);
    if (const auto popUps = PopUpManager::Instance()) popUps->noAdsPopUp->Init(*shop.NoAds);
}

std::vector<Ref<ShopProductCard>> ShopTab::ProductCards() const {
    std::vector<Ref<ShopProductCard>> cards{noAdsPack};
    cards.insert(cards.end(), bundleItems.begin(), bundleItems.end());
    cards.insert(cards.end(), packItems.begin(), packItems.end());
    return cards;
}

void ShopTab::RefreshBattlePassItems() {
    const auto shop = ShopManager::Instance();
    const std::string premium = shop ? shop->GetActiveBattlePass() : std::string{};
    if (premium.empty()) return;
    for (const auto& card : battlePassItems) card->Init(premium);
}

void ShopTab::DisabledControl() {
    for (const auto& card : ProductCards()) {
        if (!card->GetIsActive()) card->node.SetActive(false);
    }
    // A one-time bundle bought after its binding still has a product, so the loop above keeps it
    // and this one hides it.
    for (const auto& card : bundleItems) {
        if (card->IsOneTimeAlreadyPurchased()) card->node.SetActive(false);
    }
    RefreshAllSeparators();
}

void ShopTab::RefreshAllSeparators() {
    for (const auto& separator : separators) separator->Refresh();
}

void ShopTab::OnProductPurchased() {
    RefreshAllSeparators();
    if (ShopManager::Instance()->GetAutoCloseOnPurchase()) StartRoutine(AutoCloseNextFrame());
}

Routine ShopTab::AutoCloseNextFrame() {
    // Cards raise the event before their own purchase steps, so the wait lets those finish while
    // the shop is still open.
    co_await NextStep();
    const Ref<ShopManager> shop = ShopManager::Instance();
    if (!shop->GetShopIsOpen()) co_return;
    // Taken before the exit, so that nothing ExitPressed changes can lose it, and run after it.
    const Action afterwards = shop->GetOnAutoCloseAction();
    shop->ExitPressed();
    if (afterwards) afterwards();
}

}  // namespace vintral
