#pragma once

#include <string>
#include <string_view>

#include "engine/scene/Component.h"

namespace appstore {

enum class ProductType { Consumable, NonConsumable };

/// Something that the store sells, as the store knows it.
struct Product {
    std::string id;
    std::string title;
    /// In the player's own currency, ready to be shown.
    std::string priceText;
    double usdValue = 0;
    ProductType type = ProductType::Consumable;
};

/// A purchase that the player has paid for.
struct Receipt {
    std::string productId;
    std::string transactionId;
};

/// The store that takes the player's money. It never answers inside the call that asks.
class IAppStore : public engine::Component {
public:
    engine::Event<> OnReady;
    /// Also unasked, and again in every later run until the receipt is finished.
    engine::Event<Receipt> OnPurchased;
    /// With the product's id.
    engine::Event<std::string> OnFailed;

    virtual void Initialize() = 0;
    /// Null for an unknown id, and until the store is ready.
    virtual const Product* Find(std::string_view productId) const = 0;
    /// Answered once, by OnPurchased or OnFailed. One at a time.
    virtual void Purchase(const std::string& productId) = 0;
    /// Call in the step that grants the goods, so that both are saved or neither is.
    virtual void Finish(const Receipt& receipt) = 0;
};

}  // namespace appstore
