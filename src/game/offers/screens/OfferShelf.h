#pragma once

#include <optional>

#include "game/economy/purchasing/ShopProduct.h"
#include "game/offers/common/Offer.h"

namespace vintral {

struct OfferThemeManagerSo;
struct OfferThemeSo;

/// What an offer's popup and button read of the manager that chooses the offer: the scheduled and the timed offer's
/// managers are both shelves.
class OfferShelf {
public:
    virtual const ShopProduct* CurrentOffer() const = 0;
    /// None without an offer.
    virtual std::optional<Offer::Theme> CurrentOfferTheme() const = 0;
    /// -1 without a limit.
    virtual int HowManyCurOfferSaleAvailable() const = 0;

    int GetPriceDisplayMethod() const { return _priceDisplayMethod; }
    /// The current offer's theme, or the fallback one; `isRequestedTheme` tells which. False without either.
    bool GetCurrentOfferThemeVisuals(const OfferThemeSo*& themeSo, bool& isRequestedTheme) const;

protected:
    explicit OfferShelf(const OfferThemeManagerSo* themeManager) : themeManagerSo(themeManager) {}
    ~OfferShelf() = default;

    const OfferThemeManagerSo* themeManagerSo;
    int _priceDisplayMethod = 0;
};

}  // namespace vintral
