#pragma once

#include <string_view>

#include "game/economy/purchasing/ShopProduct.h"

namespace vintral {

/// A product that an offer sells for a while, to the players of one band of a segment statistic.
struct Offer : ShopProduct {
    /// The look of the offer's button and popup. Stored as its number; remote records may give its name.
    enum class Theme { Default = 0, Winter = 1, Autumn = 2, Summer = 3, Spring = 4, MothersDay = 5 };

    Theme theme = Theme::Default;
    /// Purchases allowed in a window; below 0 is without limit.
    int buyCountLimit = 1;
    double segValMin = 0;
    double segValMax = 0;

    JSON_MEMBERS_AFTER(ShopProduct, theme, buyCountLimit, segValMin, segValMax)
};

namespace OfferRules {

/// The fields that make two remote entries the same pack, shared by the offers' own comparisons: the one-time flag
/// and the crossed-out price are left out.
bool ProductEqualsAsPack(const ShopProduct& a, const ShopProduct& b);

/// An offer without goods is dropped, with a warning that names its feature.
template <class List>
void DropOffersWithoutGoods(List& offers, std::string_view owner);

/// A price that the store has given: neither empty nor "Undefined" in any case.
bool IsPriceValid(std::string_view price);

}  // namespace OfferRules

}  // namespace vintral

#include "engine/core/Log.h"

namespace vintral::OfferRules {

template <class List>
void DropOffersWithoutGoods(List& offers, std::string_view owner) {
    std::erase_if(offers, [owner](const auto& offer) {
        if (!offer) return true;
        if (!offer->goods.empty()) return false;
        engine::Log::Warning("[{}] The offer \"{}\" has no goods and is left out.", owner, offer->uniqueId);
        return true;
    });
}

}  // namespace vintral::OfferRules
