#pragma once

#include "game/landing/IMainMenuLandingStep.h"

// The season pass's steps of the landing: its button's points, its first unlock, the end and the start of a season,
// and its forced screen.
namespace vintral {

/// Plays the flight of a won level's points into the pass's button, up to the last token's launch.
class BattlePassLandingAnimStep final : public LandingStep {
public:
    BattlePassLandingAnimStep() : LandingStep("BattlePass Landing Anim", AnimationTimeout) {}

    bool IsEligible(const MainMenuLandingContext& context) const override;
    Routine Execute(MainMenuLandingContext& context) override;
    void Cancel(MainMenuLandingContext& context) override;
};

/// Waits for the last of those tokens to land.
class BattlePassLandingJumpWaitStep final : public LandingStep {
public:
    BattlePassLandingJumpWaitStep() : LandingStep("BattlePass Landing Jump Wait", AnimationTimeout) {}

    bool IsEligible(const MainMenuLandingContext& context) const override;
    Routine Execute(MainMenuLandingContext& context) override;
};

/// The first unlock: a mask over the pass's button, the pass screen until its first claim, then the premium offer.
class BattlePassTutorialMaskStep final : public LandingStep {
public:
    BattlePassTutorialMaskStep() : LandingStep("Battle Pass Tutorial Mask") {}

    bool IsEligible(const MainMenuLandingContext& context) const override;
    Routine Execute(MainMenuLandingContext& context) override;
};

/// The end of a pass: its pass-over popup, its unclaimed rewards and its bonus bank.
class BattlePassSeasonEndStep final : public LandingStep {
public:
    BattlePassSeasonEndStep() : LandingStep("Battle Pass Season End") {}

    bool IsEligible(const MainMenuLandingContext& context) const override;
    Routine Execute(MainMenuLandingContext& context) override;
};

/// The popup of a pass that has started.
class BattlePassSeasonStartStep final : public LandingStep {
public:
    BattlePassSeasonStartStep() : LandingStep("Battle Pass Season Start") {}

    bool IsEligible(const MainMenuLandingContext& context) const override;
    Routine Execute(MainMenuLandingContext& context) override;
};

/// Opens the screen of the first active pass when the pass has asked for it.
class BattlePassForcePopupShowStep final : public LandingStep {
public:
    BattlePassForcePopupShowStep() : LandingStep("Battle Pass Force Popup") {}

    bool IsEligible(const MainMenuLandingContext& context) const override;
    Routine Execute(MainMenuLandingContext& context) override;
};

}  // namespace vintral
