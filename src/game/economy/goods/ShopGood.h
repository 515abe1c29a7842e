#pragma once

#include "engine/json/Record.h"
#include "game/economy/goods/GoodType.h"

namespace vintral {

/// One line of a product or of a prize list.
struct ShopGood {
    GoodType goodType = GoodType::Coin1;
    int amount = 0;
    /// The coins that stand in when the good cannot be granted.
    int coinEquivalent = 0;

    JSON_MEMBERS(goodType, amount, coinEquivalent)

    void Clamp() {
        amount = std::max(amount, 0);
        coinEquivalent = std::max(coinEquivalent, 0);
    }
    bool operator==(const ShopGood&) const = default;
    bool EqualsAsPack(const ShopGood& other) const { return *this == other; }
};

/// The one rule by which goods become inventory. `source` names the feature that pays, for analytics.
void ApplyGood(const ShopGood& good, const std::string& source);
void ApplyGoods(const std::vector<ShopGood>& goods, const std::string& source);
/// As `ApplyGood`, for a line of a prize list: one of less than 1, but for the no-ads, grants nothing, not even its
/// coins.
void ApplyPrizeGood(const ShopGood& good, const std::string& source);

/// Whether a good that cannot be granted is paid, and shown, as its coins.
bool IsCoinFallbackEnabled();

}  // namespace vintral
