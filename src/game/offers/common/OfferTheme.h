#pragma once

#include <string>
#include <vector>

#include "engine/core/Color.h"
#include "game/offers/common/Offer.h"

namespace vintral {

/// How an offer of one theme looks: its button on the home screen and its popup.
struct OfferThemeSo {
    Offer::Theme theme = Offer::Theme::Default;
    /// The popup's header when the offer's own theme is missing and this one stands in.
    std::string themeDefaultTitle;
    /// The outline of the header's letters.
    engine::Color themeFontMaterial;
    engine::Color mainBtnIconBackground;
    /// A picture of ours by name, or an emoji.
    std::string mainBtnIcon;
    engine::Color mainBtnLabelBackground;
    engine::Color popUpBackground;
    engine::Color popUpDiscountTag;
    engine::Color popUpGoodShowcase;
    engine::Color popUpExitBtn;
    engine::Color popUpBuyBtn;
};

/// The offers' themes.
struct OfferThemeManagerSo {
    std::vector<OfferThemeSo> themes;

    /// The theme, else the Default one (or none) with a warning; true only when the theme itself was found.
    bool GetThemeVisuals(Offer::Theme theme, const OfferThemeSo*& themeSo) const;

    /// The themes that the game ships, Default first.
    static const OfferThemeManagerSo& Shipped();
};

}  // namespace vintral
