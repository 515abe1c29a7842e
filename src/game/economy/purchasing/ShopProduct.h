#pragma once

#include "game/economy/goods/ShopGood.h"

namespace vintral {

/// Something that is bought with money: a coin pack, a bundle, no-ads. Offers derive their records from it.
struct ShopProduct {
    /// When empty, the card keeps its own title.
    std::string Title;
    /// What a card of the shop names, and what a one-time purchase is remembered by.
    std::string uniqueId;
    /// The app store's.
    std::string productId;
    /// 0 consumable, 1 non-consumable.
    int productType = 0;
    std::string adjustToken;
    std::vector<ShopGood> goods;
    int showRibbon = 0;
    std::string ribbonText = "Best Offer";
    bool oneTime = false;
    /// The product whose price an offer shows crossed out.
    std::string originalPriceProductId;

    JSON_MEMBERS(Title, uniqueId, productId, productType, adjustToken, goods, showRibbon, ribbonText, oneTime,
                 originalPriceProductId)

    /// Grants the goods.
    void Use(const std::string& source) const { ApplyGoods(goods, source); }
    /// The first good of that type, or null.
    const ShopGood* FindGood(GoodType goodType) const {
        for (const ShopGood& good : goods) {
            if (good.goodType == goodType) return &good;
        }
        return nullptr;
    }
};

}  // namespace vintral
