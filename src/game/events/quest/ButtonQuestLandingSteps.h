#pragma once

#include "game/landing/IMainMenuLandingStep.h"
#include "game/landing/LandingFrames.h"

// The button quest's parts of the landing: the replay of a win on its widget, the mask that points at the widget the
// first time, and the tour of the cards that a new window opens with.
namespace vintral {

class ButtonQuestMainMenuUIController;

/// Replays the last win on the widget, and lasts until it has ended.
class ButtonQuestPendingAnimStep final : public LandingStep {
public:
    ButtonQuestPendingAnimStep() : LandingStep("ButtonQuest Pending Anim") {}

    bool IsEligible(const MainMenuLandingContext& context) const override;
    Routine Execute(MainMenuLandingContext& context) override;
    void Cancel(MainMenuLandingContext& context) override;

private:
    void Cleanup(MainMenuLandingContext& context);

    bool _cancelled = false;
    bool _subscribed = false;
    /// Set by the widget's finished event while it is subscribed.
    std::unique_ptr<landing::Latch> _onFinished;
};

/// Masks the screen but for the widget until the player taps it, then lasts while the card list that opens is open.
class ButtonQuestTutorialMaskStep final : public LandingStep {
public:
    /// How long the mask may take to appear.
    static constexpr float MaskAppearTimeout = 3;

    ButtonQuestTutorialMaskStep() : LandingStep("ButtonQuest Tutorial Mask") {}

    bool IsEligible(const MainMenuLandingContext& context) const override;
    Routine Execute(MainMenuLandingContext& context) override;
    void Cancel(MainMenuLandingContext& /*context*/) override { _cancelRequested = true; }

private:
    bool _cancelRequested = false;
};

/// Plays the tour of a new window's cards, and lasts while the card list is open.
class ButtonQuestNewWindowIntroStep final : public LandingStep {
public:
    ButtonQuestNewWindowIntroStep() : LandingStep("ButtonQuest New Window Intro") {}

    bool IsEligible(const MainMenuLandingContext& context) const override;
    Routine Execute(MainMenuLandingContext& context) override;
    void Cancel(MainMenuLandingContext& /*context*/) override { _cancelled = true; }

private:
    bool _cancelled = false;
};

}  // namespace vintral
