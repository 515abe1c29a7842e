#pragma once

#include "game/economy/purchasing/ShopProduct.h"
#include "game/economy/shop/cards/ShopCard.h"

namespace vintral {

/// The shop comes in two looks; the number is its `shopVersion`.
enum class ShopLook { Classic, Boutique };

/// A card that sells one product of the catalogue.
class ShopProductCard : public ShopCard {
public:
    Event<ShopProduct> OnProductPurchased;

    /// It has a product to show.
    bool GetIsActive() const;
    void BuyProduct() override;

protected:
    void Bind(const ShopProduct& shown);
    void BuyFrom(const std::string& source);
    /// The goods are granted straight after this.
    virtual void OnPurchased();

    std::optional<ShopProduct> product;
};

}  // namespace vintral
