#pragma once

#include "game/landing/IMainMenuLandingStep.h"

// The card collection's news. Each step clears its saved flag and grants its pack before it shows anything, so news
// is told once, and a pack whose screen is cut short waits for ForceOpenInventoryPacksStep.
namespace vintral {

/// Names the season that has ended.
class CollectionEndedFlowStep final : public LandingStep {
public:
    CollectionEndedFlowStep() : LandingStep("Collection Ended Flow") {}

    bool IsEligible(const MainMenuLandingContext& context) const override;
    Routine Execute(MainMenuLandingContext& context) override;
};

/// The first meeting: the season's popup, the starting pack, and a tour of the tab.
class CollectionUnlockFlowStep final : public LandingStep {
public:
    CollectionUnlockFlowStep() : LandingStep("Collection Unlock Flow") {}

    bool IsEligible(const MainMenuLandingContext& context) const override;
    Routine Execute(MainMenuLandingContext& context) override;
};

/// A new season's popup and its starting pack.
class CollectionStartedFlowStep final : public LandingStep {
public:
    CollectionStartedFlowStep() : LandingStep("Collection Started Flow") {}

    bool IsEligible(const MainMenuLandingContext& context) const override;
    Routine Execute(MainMenuLandingContext& context) override;
};

/// Puts every unopened pack on the reward screen, which opens them.
class ForceOpenInventoryPacksStep final : public LandingStep {
public:
    ForceOpenInventoryPacksStep() : LandingStep("Force Open Inventory Packs") {}

    bool IsEligible(const MainMenuLandingContext& context) const override;
    Routine Execute(MainMenuLandingContext& context) override;
};

/// The next round's popup and pack, and the first time the way to the special album.
class CollectionRoundCompletionStep final : public LandingStep {
public:
    CollectionRoundCompletionStep() : LandingStep("Collection Round Completed") {}

    bool IsEligible(const MainMenuLandingContext& context) const override;
    Routine Execute(MainMenuLandingContext& context) override;
    void Cancel(MainMenuLandingContext& context) override;
};

}  // namespace vintral
