/*
 * Opens the calendar as a step of the main menu's landing and holds the landing until the player
 * is done with it. The requests are static flags of the button controller, which Execute reads and
 * clears early, so that one request does not open the calendar again on a later landing. Its two
 * polling loops share one elapsed time, and both end on Cancel or at PlayerTimeout.
 */
#include "game/daily/landing/DailyPuzzleCalendarForceShowStep.h"

#include "game/daily/menu/DailyPuzzleMainButtonController.h"
#include "game/economy/rewards/RewardUIManager.h"
#include "game/landing/LandingFrames.h"
#include "game/landing/MainMenuLandingContext.h"

namespace vintral {

using Button = DailyPuzzleMainButtonController;

bool DailyPuzzleCalendarForceShowStep::IsEligible(const MainMenuLandingContext& context) const {
    const Ref<Button> button = context.DailyPuzzleMainButton;
    return button && button->IsUIActive() &&
           (*Button::AutoOpenCalendar || *Button::ForcePopupForNextLanding != Button::ForcePopupReason::None);
}

void DailyPuzzleCalendarForceShowStep::Cancel(MainMenuLandingContext& /*context*/) {
    _cancelRequested = true;
}

Routine DailyPuzzleCalendarForceShowStep::Execute(MainMenuLandingContext& context) {
    Log::Info("[DailyPuzzle Step] Execute started");
    _cancelRequested = false;
    const Ref<Button> button = context.DailyPuzzleMainButton;
    if (!button) co_return;
    const bool openForChest = *Button::OpenCalendarOnReturn;
    Button::AutoOpenCalendar = false;
    Button::OpenCalendarOnReturn = false;
    const Button::ForcePopupReason reason = Button::ConsumeAutoPopupForNextLanding();
    if (reason == Button::ForcePopupReason::FirstUnlock) button->SetHasSeenCalendar(true);
    // AutoOpenCalendar makes the step eligible but does not open anything by itself; a popup
    // reason or the return flag is needed as well.
    if (reason == Button::ForcePopupReason::None && !openForChest) co_return;

    float elapsed = 0;
    const auto keepWaiting = [&] { return !_cancelRequested && elapsed < PlayerTimeout; };
    if (!button->IsCalendarOpen()) {
        // The reward screen that it waits for below is one that the calendar opens.
        co_await landing::AfterRewards();
        co_await Seconds(landing::OpenDelay);
        // Cancel may have been called, or the button may have gone, during the waits above.
        if (_cancelRequested || !button) co_return;
        button->OpenCalendar();
    }
    while (button && !button->IsCalendarOpen() && keepWaiting()) {
        elapsed += Time::Delta();
        co_await NextStep();
    }
    if (_cancelRequested) co_return;

    const Ref<RewardUIManager> rewards = RewardUIManager::Instance();
    bool rewardWasOpen = false;
    while (keepWaiting()) {
        // The calendar hides itself when a reward screen is asked for, so a closed calendar does
        // not end the step while such a screen is open. Once one has been seen, its closing does.
        if (rewards && rewards->IsAnyOpen()) {
            rewardWasOpen = true;
        } else if (rewardWasOpen || !button || !button->IsCalendarOpen()) {
            co_return;
        }
        elapsed += Time::Delta();
        co_await NextStep();
    }
}

}  // namespace vintral
