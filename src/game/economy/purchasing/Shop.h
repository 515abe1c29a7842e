#pragma once

#include <optional>

#include "game/economy/purchasing/ShopProduct.h"

namespace vintral {

/// The catalogue, as "shop_config" gives it. Every search answers null when it finds nothing.
struct Shop {
    using Products = std::vector<std::optional<ShopProduct>>;

    std::optional<ShopProduct> NoAds;
    Products CoinPacks;
    Products Bundles;
    std::vector<std::string> BattlePassProductIds;

    JSON_MEMBERS(NoAds, CoinPacks, Bundles, BattlePassProductIds)

    /// No-ads, the coin packs, then the bundles.
    std::vector<const ShopProduct*> ShopProducts() const;
    const ShopProduct* GetProductByProductId(std::string_view id) const;
    const ShopProduct* GetProductByUniqueId(std::string_view id) const;
    static const ShopProduct* FindIn(const Products& products, std::string_view uniqueId);
};

}  // namespace vintral
