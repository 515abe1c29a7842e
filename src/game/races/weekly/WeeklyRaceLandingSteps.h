#pragma once

#include "game/economy/rewards/RewardUIManager.h"
#include "game/foundation/time/InternetChecker.h"
#include "game/landing/IMainMenuLandingStep.h"
#include "game/landing/LandingFrames.h"

// The landing steps that the rope race and the token race share. `Parts` names the race's manager and finds its
// popup, run view and button in the landing's context; each race derives its own steps under their own names.
namespace vintral {

/// Opens the run view when a finished stage waits to be settled, or when the race asks to show a running stage's
/// progress after a win; it lasts until the view has closed, and the stage-lost view that it may have opened too.
template <class Parts>
class WeeklyRaceForceRunViewShowStep : public LandingStep {
public:
    bool IsEligible(const MainMenuLandingContext& context) const override {
        const auto race = Parts::Manager::Instance();
        if (!race || !race->ShouldShowSystem() || !InternetChecker::IsConnected()) return false;
        _runView = Parts::RunViewOf(context);
        if (!_runView) return false;
        if (race->HasPendingStageResult()) return true;
        return race->HasActiveRun() && race->ForceShowProgress() && Parts::Manager::ShouldForceShowRunViewOnLanding();
    }

    Routine Execute(MainMenuLandingContext& /*context*/) override {
        Parts::Manager::ConsumeForceShowRunViewFlag();
        const auto view = _runView;
        if (!view) co_return;
        // The latch is the routine's own: whatever ends it takes its handler down with it.
        const landing::Latch closed(view->OnClosed);
        if (!view->IsOpen()) view->Open(false);
        co_await Until([&] { return closed.IsSet() || !view; });
        if (!view) co_return;
        const auto failView = Parts::FailViewOf(*view);
        if (failView && failView->IsOpen()) co_await While([&] { return failView && failView->IsOpen(); });
    }

protected:
    explicit WeeklyRaceForceRunViewShowStep(std::string name) : LandingStep(std::move(name)) {}

private:
    /// The view found at the eligibility test, which the routine works on.
    mutable decltype(Parts::RunViewOf(std::declval<const MainMenuLandingContext&>())) _runView;
};

/// Opens the stage popup for the reason that the race recorded. A start there keeps the landing until the run view
/// that follows the matchmaking has closed; a close without a start ends it.
template <class Parts>
class WeeklyRaceForcePopupShowStep : public LandingStep {
public:
    bool IsEligible(const MainMenuLandingContext& context) const override {
        const auto race = Parts::Manager::Instance();
        if (!race || !race->ShouldShowSystem() || !InternetChecker::IsConnected() ||
            race->CurrentState() != CycleState::Active) {
            return false;
        }
        if (race->HasActiveRun() || !Parts::PopupOf(context)) return false;
        const auto runView = Parts::RunViewOf(context);
        if (runView) {
            const auto failView = Parts::FailViewOf(*runView);
            if (failView && failView->IsOpen()) return false;
        }
        return *Parts::Manager::ForcePopupForNextLanding != Parts::Manager::ForcePopupReason::None;
    }

    Routine Execute(MainMenuLandingContext& context) override {
        _cancelRequested = false;
        const auto popup = Parts::PopupOf(context);
        const auto runView = Parts::RunViewOf(context);
        if (!popup) co_return;
        if (Parts::Manager::ConsumeAutoPopupForNextLanding() == Parts::Manager::ForcePopupReason::None) co_return;
        if (const auto button = Parts::ButtonOf(context)) button->DismissBadge();
        // The latches are the routine's own: whatever ends it takes their handlers down with them.
        const landing::Latch startClicked(popup->OnStartClicked);
        const landing::Latch popupClosed(popup->OnClosed);
        landing::Latch runClosed;
        if (runView) runView->OnClosed.Subscribe(&runClosed, runClosed.Setter());
        if (!popup->IsOpen()) {
            co_await Seconds(landing::OpenDelay);
            if (_cancelRequested || !popup) co_return;
            popup->Open();
            // A popup that would not open, as when the week ended meanwhile, leaves nothing to wait for.
            if (!popup->IsOpen() && !popupClosed.IsSet()) co_return;
        }
        for (float elapsed = 0;
             !popupClosed.IsSet() && !startClicked.IsSet() && !_cancelRequested && elapsed < LandingStep::PlayerTimeout;
             elapsed += Time::Delta()) {
            co_await NextStep();
        }
        // The popup raises its start before its close.
        const bool popupClosedWithoutStart = popupClosed.IsSet() && !startClicked.IsSet();
        if (_cancelRequested || popupClosedWithoutStart) co_return;
        if (!runView) co_return;
        for (float elapsed = 0; !runClosed.IsSet() && !_cancelRequested && elapsed < LandingStep::PlayerTimeout;
             elapsed += Time::Delta()) {
            co_await NextStep();
        }
    }

    void Cancel(MainMenuLandingContext& /*context*/) override { _cancelRequested = true; }

protected:
    explicit WeeklyRaceForcePopupShowStep(std::string name) : LandingStep(std::move(name)) {}

private:
    bool _cancelRequested = false;
};

/// Holds the landing while the stage prizes that the run view's "Collect" showed are on the reward screen.
template <class Parts>
class WeeklyRaceRewardLandingStep : public LandingStep {
public:
    bool IsEligible(const MainMenuLandingContext& context) const override {
        const auto runView = Parts::RunViewOf(context);
        return Parts::Manager::Instance() && runView && runView->CollectButtonClicked;
    }

    Routine Execute(MainMenuLandingContext& /*context*/) override {
        _done = false;
        _cancelRequested = false;
        const Ref<RewardUIManager> screen = RewardUIManager::Instance();
        // With no reward screen open there is nothing to wait for: one that closed before this step would never
        // be heard of.
        if (!Parts::Manager::Instance() || !screen || !screen->IsAnyOpen()) co_return;
        const landing::Latch closed(screen->OnClosed);
        for (float elapsed = 0;
             !closed.IsSet() && !_cancelRequested && (!Parts::CountsOwnTimeout || elapsed < LandingStep::PlayerTimeout);
             elapsed += Time::Delta()) {
            co_await NextStep();
        }
        _done = true;
    }

    void Cancel(MainMenuLandingContext& /*context*/) override { _cancelRequested = true; }

protected:
    explicit WeeklyRaceRewardLandingStep(std::string name) : LandingStep(std::move(name)) {}

private:
    bool _done = false;
    bool _cancelRequested = false;
};

}  // namespace vintral
