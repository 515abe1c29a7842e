/*
 * Supplies the routines and guards that landing steps are built from. A Latch turns an event or a
 * callback into a flag that a routine can await, while conditions with no event behind them are
 * tested again after each NextStep. BlockerLift ties the menu's blocker to a scope, so stopping a
 * routine that holds one also puts the blocker back.
 */
#include "game/landing/LandingFrames.h"

#include "game/economy/rewards/RewardUIManager.h"
#include "game/kit/Layers.h"
#include "game/landing/MainMenuLandingContext.h"
#include "game/menus/home/PlayButton.h"
#include "game/menus/tabs/BottomMenu.h"
#include "game/popups/framework/PopUpBase.h"
#include "game/popups/framework/PopUpManager.h"

namespace vintral::landing {

// The callback holds a Ref and tests it, not a bare `this`, because a popup may call back after
// the step that waited has been stopped and its latch destroyed.
Action Latch::Setter() {
    return [self = Ref<Latch>(this)] {
        if (self) self->_isSet = true;
    };
}

Wait Latch::operator co_await() const {
    return Until([this] { return _isSet; });
}

namespace {

/// The popups' count tells of those that are open; one that has closed may still fade over the screen.
bool IsPopupLeaving(const Node& node) {
    const Ref<PopUpBase> popup = node.Get<PopUpBase>();
    return popup && !popup->IsOpen();
}

}  // namespace

bool IsHomeInFront() {
    const Ref<BottomMenu> tabs = BottomMenu::Instance();
    // A missing tab bar or popup manager counts as nothing in front.
    const Ref<PopUpManager> popups = PopUpManager::Instance();
    return (!tabs || tabs->IsHomeOpen()) && (!popups || popups->GetActiveOpenPopUpCount() < 1) &&
           !kit::IsCovered(kit::Layer::Menu, IsPopupLeaving);
}

Routine ShowForcedPopup(Action open, Condition isOpen) {
    if (!isOpen()) {
        co_await AfterRewards();
        co_await Seconds(OpenDelay);
        // `isOpen` must hold by the time this returns: the loop below tests it at once and would
        // end the routine for a popup that opens a step later.
        open();
    }
    while (isOpen()) co_await NextStep();
}

Routine AfterRewards() {
    const auto isShowing = [] {
        const Ref<RewardUIManager> rewards = RewardUIManager::Instance();
        return (rewards && rewards->IsAnyOpen()) || kit::IsCovered(kit::Layer::OverPopups, IsPopupLeaving);
    };
    while (isShowing()) co_await NextStep();
}

void BlockerLift::Lift(const MainMenuLandingContext& context) {
    context.SetUIBlockerActive(false);
    _blocker = context.MainCanvasUIBlocker;
}

BlockerLift::~BlockerLift() {
    // The blocker goes on whatever its state was before Lift. A guard that never lifted, or was
    // told to LeaveLifted, holds none and does nothing.
    if (_blocker) _blocker->SetActive(true);
}

Routine RunToGate(Event<>& gate, Condition start) {
    // Subscribed before `start` runs, so a gate raised during that very call is not missed.
    const Latch reached(gate);
    if (start()) co_await reached;
}

Routine WaitAtMost(float seconds, Condition done) {
    // `done` is tested before the first wait, so a condition that holds already, or a limit of 0,
    // ends this without waiting.
    for (float elapsed = 0; elapsed < seconds && !done(); elapsed += Time::Delta()) co_await NextStep();
}

Routine WaitForEvent(Event<>& event, bool hasHappened) {
    if (hasHappened) co_return;
    const Latch raised(event);
    co_await raised;
}

Routine ShowRewards(GridRewardRequest request) {
    Latch collected;
    // The manager must exist here. The loop below also ends when no reward screen is open, so one
    // that goes without calling back does not hold the step.
    RewardUIManager::Instance()->Show(request, collected.Setter());
    while (!collected.IsSet() && RewardUIManager::Instance()->IsAnyOpen()) co_await NextStep();
}

Routine AfterEarnedCoins(const MainMenuLandingContext& context) {
    // More than the flight takes, in case it never starts.
    constexpr float LongestWait = 5;
    const Ref<PlayButton> play = context.PlayButton;
    for (float waited = 0; play && play->AreEarnedCoinsArriving() && waited < LongestWait; waited += Time::Delta()) {
        co_await NextStep();
    }
}

}  // namespace vintral::landing
