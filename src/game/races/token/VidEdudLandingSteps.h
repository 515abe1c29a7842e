#pragma once

#include "game/landing/MainMenuLandingContext.h"
#include "game/races/token/VidEdudMainButtonController.h"
#include "game/races/token/VidEdudMainMenuFailView.h"
#include "game/races/token/VidEdudPopup.h"
#include "game/races/token/VidEdudRunView.h"
#include "game/races/weekly/WeeklyRaceLandingSteps.h"

namespace vintral {

/// Where the token race's landing steps find its parts.
struct VidEdudLandingParts {
    using Manager = VidEdudManager;
    /// The reward step relies on the runner's time-out alone.
    static constexpr bool CountsOwnTimeout = false;

    static Ref<VidEdudPopup> PopupOf(const MainMenuLandingContext& context) { return context.VidEdudPopup; }
    static Ref<VidEdudRunView> RunViewOf(const MainMenuLandingContext& context) { return context.VidEdudRunView; }
    static Ref<VidEdudMainButtonController> ButtonOf(const MainMenuLandingContext& context) {
        return context.VidEdudMainButtonController;
    }
    static Ref<WeeklyRaceMainMenuFailView> FailViewOf(const VidEdudRunView& runView) {
        return runView.VidEdudMainMenuFailView();
    }
};

/// Starts the button's token flight and holds the landing until the tokens are on their way.
class VidEdudLandingAnimStep final : public LandingStep {
public:
    VidEdudLandingAnimStep() : LandingStep("VidEdud Landing Anim", AnimationTimeout) {}

    bool IsEligible(const MainMenuLandingContext& context) const override;
    Routine Execute(MainMenuLandingContext& context) override;
};

/// Holds the landing until the flying tokens have reached the button.
class VidEdudTokenCollectWaitStep final : public LandingStep {
public:
    VidEdudTokenCollectWaitStep() : LandingStep("VidEdud Token Collect Wait", AnimationTimeout) {}

    bool IsEligible(const MainMenuLandingContext& context) const override;
    Routine Execute(MainMenuLandingContext& context) override;
};

/// Opens the token race's run view at a landing, for a finished stage or the progress of a running one.
class VidEdudForceRunViewShowStep final : public WeeklyRaceForceRunViewShowStep<VidEdudLandingParts> {
public:
    VidEdudForceRunViewShowStep() : WeeklyRaceForceRunViewShowStep("Vid Edud Force RunView") {}
};

/// Opens the token race's stage popup for the reason the race recorded; a start keeps the landing until the run view
/// has closed.
class VidEdudForcePopupShowStep final : public WeeklyRaceForcePopupShowStep<VidEdudLandingParts> {
public:
    VidEdudForcePopupShowStep() : WeeklyRaceForcePopupShowStep("Vid Edud Force Popup") {}
};

/// Holds the landing while the token race's collected prizes are on the reward screen.
class VidEdudRewardLandingStep final : public WeeklyRaceRewardLandingStep<VidEdudLandingParts> {
public:
    VidEdudRewardLandingStep() : WeeklyRaceRewardLandingStep("Vid Edud RewardUI LandingStep") {}
};

}  // namespace vintral
