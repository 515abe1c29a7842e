/*
 * Shows a bundle or the no-ads product and reacts to its purchase. Init hides a sold-out bundle,
 * settles the no-ads badge, binds the price and fills in the goods; InitNoAds does only the badge
 * and the price. ShowGoods reads the goods by position, then for shop versions other than 0 the
 * hours are read again by type and the layout is fitted to them. Buying goes through
 * ShopProductCard::BuyFrom, whose callback ends in OnPurchased here.
 */
#include "game/economy/shop/cards/ShopBundleItem.h"

#include "game/boosters/timed/FreeBoosterManager.h"
#include "game/economy/currencies/Inventory.h"
#include "game/economy/goods/GoodPrefabManagerSO.h"
#include "game/economy/purchasing/PurchasingManager.h"
#include "game/economy/shop/ShopManager.h"
#include "game/foundation/save/PlayerData.h"
#include "game/popups/framework/PopUpManager.h"

namespace vintral {
namespace {

constexpr int SecondsPerHour = 3600;

bool IsSoldOut(const ShopProduct& product) {
    return product.oneTime && PlayerData::IsOneTimePurchased(product.uniqueId);
}

/// So that a level in progress can use the free time at once.
void RefreshFreeBoosters(const std::vector<ShopGood>& goods) {
    std::vector<int> boosterIds;
    for (const ShopGood& good : goods) {
        if (good.goodType < GoodType::FreeScissors || good.goodType > GoodType::FreeShuffle) continue;
        // The free boosters must follow one another in GoodType, in the order of the booster ids,
        // since an id is the distance from FreeScissors, which itself gives 0.
        boosterIds.push_back(static_cast<int>(good.goodType) - static_cast<int>(GoodType::FreeScissors));
    }
    const auto freeBoosters = FreeBoosterManager::Instance();
    if (freeBoosters && !boosterIds.empty()) freeBoosters->RefreshSnapshotForCurrentAttempt(boosterIds);
}

}  // namespace

void ShopBundleItem::Init(const ShopProduct& bundle) {
    // Leaves before Bind, so a sold-out card has no product of its own; KnownProduct then looks it
    // up in the catalogue.
    if (IsSoldOut(bundle)) return node.SetActive(false);
    ApplyNoAdsControl(bundle);
    Bind(bundle);
    if (!bundle.Title.empty()) bundleTitle->SetText(bundle.Title);
    const auto isNoAds = [](const ShopGood& good) { return good.goodType == GoodType::NoAds; };
    // Blanks the price that Bind has just shown, so it must come later. An empty goods list passes
    // the test too.
    if (std::all_of(bundle.goods.begin(), bundle.goods.end(), isNoAds)) ShowPrice("");
    if (!bundle.goods.empty()) ShowGoods(bundle);
}

void ShopBundleItem::InitNoAds(const ShopProduct& noAds) {
    ApplyNoAdsControl(noAds);
    Bind(noAds);
}

void ShopBundleItem::ApplyNoAdsControl(const ShopProduct& shown) {
    if (!shown.FindGood(GoodType::NoAds)) return SetNoAdsBadgeVisible(false);
    // Not owned yet, so the badge stays as it is.
    if (Inventory::NoAds.Value() <= 0) return;
    disableWhenNoAdsActivated ? node.SetActive(false) : SetNoAdsBadgeVisible(false);
}

void ShopBundleItem::ShowGoods(const ShopProduct& bundle) {
    const std::vector<ShopGood>& goods = bundle.goods;
    coinCountTxt->SetText(GoodPrefabManagerSO::GroupDigits(goods.front().amount));
    for (const Ref<ui::Text>& label : boostersCountTexts) label->SetText(fmt::format("{}x", goods.back().amount));
    hrText->SetText(goods.size() < 2 ? "" : fmt::format("{0} hr", goods[1].amount / SecondsPerHour));
    // The ribbon starts hidden, so its label is found only if inactive children are searched.
    ribbonObject->GetInChildren<ui::Text>(Inactive::Include)->SetText(bundle.ribbonText);
    ribbonObject->SetActive(bundle.showRibbon == 1);
    // Comes last, because it may replace the hour text written above.
    UpdateHrUiByShopVersion(bundle);
}

void ShopBundleItem::UpdateHrUiByShopVersion(const ShopProduct& bundle) {
    constexpr float RoomySpacing = 50;
    const Ref<ShopManager> shop = ShopManager::Instance();
    if (!shop || shop->ShopVersion() == 0) return;

    const int hours = GetHrHours(bundle);
    // Only -1 means no lives. A good of 1800 s gives 0, which still shows "0 hr" and keeps the
    // container.
    const bool hasHours = hours >= 0;
    hrText->SetText(hasHours ? fmt::format("{0} hr", hours) : "");
    hrContainer->SetActive(hasHours);
    boostersContainerImage->SetWidth(hasHours ? MediumContainerWidth : BigContainerWidth);
    boostersContainerLayout->spacing = hasHours ? 0 : RoomySpacing;
    ui::RebuildLayout(boostersContainerImage);
}

int ShopBundleItem::GetHrHours(const ShopProduct& bundle) {
    const ShopGood* lives = bundle.FindGood(GoodType::Hr);
    return lives ? std::max(lives->amount / SecondsPerHour, 0) : -1;
}

const ShopProduct* ShopBundleItem::KnownProduct() const {
    if (product) return &*product;
    const std::optional<Shop>& shop = PurchasingManager::Instance()->defaultShop;
    return shop ? shop->GetProductByUniqueId(BundleUniqueId) : nullptr;
}

bool ShopBundleItem::ContainsNoAdsGood() const {
    const ShopProduct* known = KnownProduct();
    return known && known->FindGood(GoodType::NoAds);
}

bool ShopBundleItem::IsOneTimeAlreadyPurchased() const {
    const ShopProduct* known = KnownProduct();
    return known && IsSoldOut(*known);
}

void ShopBundleItem::SetNoAdsBadgeVisible(bool visible) {
    if (noAdsBadge) noAdsBadge->SetActive(visible);
}

void ShopBundleItem::BuyProduct() {
    if (isIngameBundle) PopUpManager::Instance()->PressOutOfSpacePopUpOffer(true);
    BuyFrom(isIngameBundle ? "in_game" : ShopSource());
}

void ShopBundleItem::OnPurchased() {
    // A product is bound here, since BuyFrom could not have started without one.
    if (product->oneTime) node.SetActive(false);
    if (isIngameBundle) PopUpManager::Instance()->BuySpecialOfferForOutOfSpacePopUp();
    ShopProductCard::OnPurchased();
    RefreshFreeBoosters(product->goods);
}

}  // namespace vintral
