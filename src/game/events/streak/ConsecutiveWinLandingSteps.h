#pragma once

#include "game/landing/IMainMenuLandingStep.h"

namespace vintral {

/// Sets the shelf's star off for the last counted win, and lasts until it is on its way.
class ConsecutiveWinLandingAnimStep final : public LandingStep {
public:
    ConsecutiveWinLandingAnimStep() : LandingStep("ConsecutiveWin Landing Star", AnimationTimeout) {}
    bool IsEligible(const MainMenuLandingContext& context) const override;
    Routine Execute(MainMenuLandingContext& context) override;
};

/// Waits for the star to land and the shelf to show the count.
class ConsecutiveWinStarCollectWaitStep final : public LandingStep {
public:
    ConsecutiveWinStarCollectWaitStep() : LandingStep("ConsecutiveWin Star Collect Wait", AnimationTimeout) {}
    bool IsEligible(const MainMenuLandingContext& context) const override;
    Routine Execute(MainMenuLandingContext& context) override;
};

/// Introduces the win streak with its popup, and lasts until its rules have been read and closed.
class ConsecutiveWinFirstUnlockPopupStep final : public LandingStep {
public:
    ConsecutiveWinFirstUnlockPopupStep() : LandingStep("ConsecutiveWin First Unlock Popup") {}
    bool IsEligible(const MainMenuLandingContext& context) const override;
    Routine Execute(MainMenuLandingContext& context) override;
};

}  // namespace vintral
