#pragma once

#include "game/landing/IMainMenuLandingStep.h"

namespace vintral {

/// Offers to remove adverts, when an interstitial has asked for that.
class NoAdsForcePopupShowStep final : public LandingStep {
public:
    NoAdsForcePopupShowStep() : LandingStep("No Ads Force Popup") {}

    bool IsEligible(const MainMenuLandingContext& context) const override;
    Routine Execute(MainMenuLandingContext& context) override;
};

}  // namespace vintral
