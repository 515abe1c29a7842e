/*
 * Decides whether two shop products are the same pack and whether a price text is usable.
 */
#include "game/offers/common/Offer.h"

#include "engine/core/Strings.h"

namespace vintral::OfferRules {

bool ProductEqualsAsPack(const ShopProduct& a, const ShopProduct& b) {
    // The size check keeps the loop's index inside b.goods. Goods are compared in list order, so
    // the same goods in another order make a different pack.
    if (a.Title != b.Title || a.uniqueId != b.uniqueId || a.productId != b.productId ||
        a.productType != b.productType || a.adjustToken != b.adjustToken || a.showRibbon != b.showRibbon ||
        a.ribbonText != b.ribbonText || a.goods.size() != b.goods.size()) {
        return false;
    }
    for (size_t index = 0; index < a.goods.size(); ++index) {
        if (!a.goods[index].EqualsAsPack(b.goods[index])) return false;
    }
    return true;
}

bool IsPriceValid(std::string_view price) {
    return !price.empty() && !engine::EqualsIgnoreCase(price, "Undefined");
}

}  // namespace vintral::OfferRules
