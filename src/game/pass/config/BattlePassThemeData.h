#pragma once

#include <string>
#include <vector>

#include "game/pass/model/RewardType.h"

namespace vintral {

/// The pictures of one pass theme, by art name. The pass's screens, its home button and the shop's pass card apply
/// them; a name that is empty leaves the widget's own look.
struct BattlePassThemeData {
    BattlePassTheme theme = BattlePassTheme::Default;
    /// Shown in place of the configured name when this set stands in for a theme that has none.
    std::string defaultThemeName;

    // The home screen's button.
    std::string unlockedBtnBg, lockedBtnBg, unlockedBtnIcon, lockedBtnIcon, btnProgressFill, btnBarBg;
    // The pass screen's header.
    std::string headerArtwork, headerBg, headerFg, tokenImage, progressBarBg, progressBarFill, activateBtnImage,
        activeBtnImage;
    // The tiers.
    std::string unlockedTierBackground, lockedTierBackground, tierProgressBarBg, tierProgressBarFill, tierSeparator,
        lockedTierSeparatorLockBg, labelRowBg, labelRowProgressBarBg, labelRowProgressBarFill, labelRowSeparator,
        tierNumberBg, tierNumberBgCompleted, tierNumberBgCompletedEmpty;
    std::string bgSeperatorImage;
    std::string progressSliderImage;
    std::string bonusBankCaseImage;
    // The card that sells the premium track.
    std::string bundleCardBg, bundleCardLifeUpgrade, bundleCardBuyBtn, bundleCardNameBg;
    // The premium offer popup.
    std::string premiumOfferBg, premiumOfferHeaderImage, premiumOfferRewardsImage, premiumOfferInnerContainer,
        premiumOfferPurchaseButton;
};

/// Every theme's pictures, in one list.
struct BattlePassThemeManagerSo {
    std::vector<BattlePassThemeData> themes;

    /// The theme's own set, and true; else the Default set (null without one), and false.
    bool GetThemeVisuals(BattlePassTheme theme, const BattlePassThemeData*& themeData) const;
};

/// The themes that ship with the game.
const BattlePassThemeManagerSo& ShippedPassThemes();

}  // namespace vintral
