#pragma once

#include "game/landing/MainMenuLandingContext.h"
#include "game/races/rope/KnittingRaceMainButtonController.h"
#include "game/races/rope/KnittingRaceMainMenuFailView.h"
#include "game/races/rope/KnittingRacePopup.h"
#include "game/races/rope/KnittingRaceRunView.h"
#include "game/races/weekly/WeeklyRaceLandingSteps.h"

namespace vintral {

/// Where the rope race's landing steps find its parts.
struct KnittingRaceLandingParts {
    using Manager = KnittingRaceManager;
    /// The reward step counts its own 999 seconds besides the runner's.
    static constexpr bool CountsOwnTimeout = true;

    static Ref<KnittingRacePopup> PopupOf(const MainMenuLandingContext& context) { return context.KnittingRacePopup; }
    static Ref<KnittingRaceRunView> RunViewOf(const MainMenuLandingContext& context) {
        return context.KnittingRaceRunView;
    }
    static Ref<KnittingRaceMainButtonController> ButtonOf(const MainMenuLandingContext& context) {
        return context.KnittingRaceMainButtonController;
    }
    static Ref<WeeklyRaceMainMenuFailView> FailViewOf(const KnittingRaceRunView& runView) {
        return runView.KnittingRaceMainMenuFailView();
    }
};

/// Opens the rope race's run view at a landing, for a finished stage or the progress of a running one.
class KnittingRaceForceRunViewShowStep final : public WeeklyRaceForceRunViewShowStep<KnittingRaceLandingParts> {
public:
    KnittingRaceForceRunViewShowStep() : WeeklyRaceForceRunViewShowStep("KnittingRace Force RunView") {}
};

/// Opens the rope race's stage popup for the reason the race recorded; a start keeps the landing until the run view
/// has closed.
class KnittingRaceForcePopupShowStep final : public WeeklyRaceForcePopupShowStep<KnittingRaceLandingParts> {
public:
    KnittingRaceForcePopupShowStep() : WeeklyRaceForcePopupShowStep("Knitting Race Force Popup") {}
};

/// Holds the landing while the rope race's collected prizes are on the reward screen.
class KnittingRaceRewardLandingStep final : public WeeklyRaceRewardLandingStep<KnittingRaceLandingParts> {
public:
    KnittingRaceRewardLandingStep() : WeeklyRaceRewardLandingStep("Knitting Race RewardUI LandingStep") {}
};

}  // namespace vintral
