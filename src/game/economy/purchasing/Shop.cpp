/*
 * Searches the catalogue by listing its products in a fixed order and taking the first match. If
 * two share an id, no-ads wins over a coin pack, and a coin pack over a bundle.
 */
#include "game/economy/purchasing/Shop.h"

namespace vintral {

// The pointers lead into this Shop, so they must not outlive it or a change to its lists.
std::vector<const ShopProduct*> Shop::ShopProducts() const {
    std::vector<const ShopProduct*> all;
    if (NoAds) all.push_back(&*NoAds);
    for (const Products* products : {&CoinPacks, &Bundles}) {
        for (const auto& product : *products) {
            if (product) all.push_back(&*product);
        }
    }
    return all;
}

const ShopProduct* Shop::GetProductByProductId(std::string_view id) const {
    for (const ShopProduct* product : ShopProducts()) {
        if (product->productId == id) return product;
    }
    return nullptr;
}

const ShopProduct* Shop::GetProductByUniqueId(std::string_view id) const {
    for (const ShopProduct* product : ShopProducts()) {
        if (product->uniqueId == id) return product;
    }
    return nullptr;
}

// Looks through the given list alone and skips its empty entries.
const ShopProduct* Shop::FindIn(const Products& products, std::string_view uniqueId) {
    for (const auto& product : products) {
        if (product && product->uniqueId == uniqueId) return &*product;
    }
    return nullptr;
}

}  // namespace vintral
