/*
 * Finds the visuals for the current offer's theme. Both outputs are reset first, so a caller gets
 * null and false without an offer or theme manager.
 */
#include "game/offers/screens/OfferShelf.h"

#include "game/offers/common/OfferTheme.h"

namespace vintral {

bool OfferShelf::GetCurrentOfferThemeVisuals(const OfferThemeSo*& themeSo, bool& isRequestedTheme) const {
    themeSo = nullptr;
    isRequestedTheme = false;
    const std::optional<Offer::Theme> theme = CurrentOfferTheme();
    if (!theme || !themeManagerSo) return false;
    isRequestedTheme = themeManagerSo->GetThemeVisuals(*theme, themeSo);
    return themeSo != nullptr;
}

}  // namespace vintral
