#pragma once

#include "game/landing/IMainMenuLandingStep.h"

namespace vintral {

/// Opens the timed offer's popup when its manager has asked for it: a new offer, or the interval since the last look
/// has passed.
class TimedOfferForcePopupShowStep final : public LandingStep {
public:
    TimedOfferForcePopupShowStep() : LandingStep("Timed Offer Force Popup") {}

    bool IsEligible(const MainMenuLandingContext& context) const override;
    Routine Execute(MainMenuLandingContext& context) override;
};

}  // namespace vintral
