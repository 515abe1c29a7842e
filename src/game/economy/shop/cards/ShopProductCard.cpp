/*
 * Holds the product on sale, shows its price and sells it; Bind must come before BuyFrom, whose
 * value() throws on an unbound card.
 */
#include "game/economy/shop/cards/ShopProductCard.h"

#include "game/economy/purchasing/PurchaseFlow.h"
#include "game/economy/purchasing/PurchasingManager.h"
#include "game/levels/format/LevelContext.h"

namespace vintral {

bool ShopProductCard::GetIsActive() const {
    return product || IsLevelTestMode();
}

void ShopProductCard::Bind(const ShopProduct& shown) {
    product = shown;
    ShowPrice(PurchasingManager::Instance()->GetProductPriceString(shown));
}

void ShopProductCard::BuyProduct() {
    BuyFrom(ShopSource());
}

void ShopProductCard::BuyFrom(const std::string& source) {
    PurchaseFlow::Buy(product.value().productId, source, this, [this] {
        // Listeners hear first; a subclass's OnPurchased may hide the card afterwards.
        OnProductPurchased.Raise(*product);
        OnPurchased();
    });
}

void ShopProductCard::OnPurchased() {
    PurchaseFlow::ShowGoods(product->goods);
}

}  // namespace vintral
