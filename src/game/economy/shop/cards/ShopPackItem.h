/*
 * Declares a coin pack's card, which ShopTab matches to its product by id.
 */
#pragma once

#include "game/economy/shop/cards/ShopProductCard.h"

namespace vintral {

/// The card of a coin pack.
class ShopPackItem final : public ShopProductCard {
public:
    // Three tiles side by side take 948, within a wide card's 990.
    static constexpr Vec2 TileSize{316, 470};

    static Ref<ShopPackItem> Build(Node& parent, ShopLook look, const std::string& uniqueId, const std::string& art);

    void Init(const ShopProduct& pack);

    std::string PackUniqueId;

private:
    Ref<ui::Text> productAmountText;
};

}  // namespace vintral
