/*
 * Keeps a saved record of a purchase while the store is at work, and queues goods that were
 * granted late.
 */
#include "game/offers/common/OfferPurchase.h"

#include "game/economy/purchasing/PurchaseFlow.h"
#include "game/economy/purchasing/PurchasingManager.h"

namespace vintral::OfferPurchase {

void Buy(const std::string& productId, const std::string& rescueJson, const SavedText& rescueKey, Owner owner,
         std::function<void()> onSuccess) {
    rescueKey.Set(rescueJson);
    // The callbacks hold their own copy, because the caller's reference may be gone when the store
    // answers.
    const SavedText key = rescueKey;
    PurchaseFlow::Buy(
        productId, "main_ui", std::move(owner),
        [key, onSuccess = std::move(onSuccess)] {
            key.Set("");
            onSuccess();
        },
        [key] { key.Set(""); });
}

void ShowRescuedGoods(const std::vector<ShopGood>& goods) {
    std::vector<ShopGood>& shown = PurchasingManager::Instance()->RescueGoodsToShow;
    // Appended, so that goods already waiting are kept.
    shown.insert(shown.end(), goods.begin(), goods.end());
}

}  // namespace vintral::OfferPurchase
