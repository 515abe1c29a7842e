/*
 * Two steps of the main menu's landing sequence: one plays a pending race result on the path view,
 * the other opens the stage popup. Each is asked first whether it is eligible, then runs as a
 * routine that holds the sequence until its window closes. Both set their close latch before
 * opening anything, so an immediate close is not missed.
 */
#include "game/races/sky/SkyRaceLandingSteps.h"

#include "game/landing/LandingFrames.h"
#include "game/landing/MainMenuLandingContext.h"
#include "game/races/sky/SkyRaceButtons.h"
#include "game/races/sky/SkyRaceManager.h"
#include "game/races/sky/SkyRacePopup.h"
#include "game/races/sky/SkyRaceRunView.h"

namespace vintral {

bool SkyRacePendingRunViewStep::IsEligible(const MainMenuLandingContext& context) const {
    const bool hasView = static_cast<bool>(context.SkyRaceRunView);
    // A view that is already open qualifies whatever the race's state, so that the landing waits
    // for it too.
    if (*SkyRaceRunView::IsOpen) return hasView;
    const Ref<SkyRaceManager> race = SkyRaceManager::Instance();
    return race && race->ShouldShowSystem() && SkyRaceManager::Pending->active && hasView;
}

Routine SkyRacePendingRunViewStep::Execute(MainMenuLandingContext& context) {
    context.MarkSkyRacePendingRunViewStepExecuted();
    // The latch is the step's own: whatever ends the routine takes its handler down with it.
    const landing::Latch closed(SkyRaceRunView::OnClosed);
    if (!*SkyRaceRunView::IsOpen && context.SkyRaceRunView) context.SkyRaceRunView->Open();
    // If the view did not open, there is no close to wait for.
    if (!*SkyRaceRunView::IsOpen) co_return;
    co_await closed;
}

bool SkyRacePopupLandingStep::IsEligible(const MainMenuLandingContext& context) const {
    const Ref<SkyRaceManager> race = SkyRaceManager::Instance();
    return race && race->ShouldShowSystem() && !race->IsRunning() && context.SkyRacePopup &&
           *SkyRaceManager::ForcePopupForNextLanding != SkyRaceManager::ForcePopupReason::None;
}

Routine SkyRacePopupLandingStep::Execute(MainMenuLandingContext& context) {
    const Ref<SkyRacePopup> popup = context.SkyRacePopup;
    const Ref<SkyRaceManager> race = SkyRaceManager::Instance();
    if (!popup || !race) co_return;
    const landing::Latch closed(popup->OnClosed);
    // Consumed only once the popup and the race are known to exist, so an early exit above leaves
    // the reason in place.
    const SkyRaceManager::ForcePopupReason reason = SkyRaceManager::ConsumeAutoPopupForNextLanding();
    if (reason == SkyRaceManager::ForcePopupReason::None) co_return;
    if (const Ref<SkyRaceMainButtonController> button = context.SkyRaceMainButtonController) button->DismissBadge();
    if (reason == SkyRaceManager::ForcePopupReason::FirstTime) {
        race->MarkPopupSeen();
    } else {
        // Any reason but the first showing concerns a stage start: it sets the awaiting flag and
        // raises the session's level count by one.
        SkyRaceManager::IsAwaitingStageStartPopupSeen = true;
        SkyRaceManager::SetLevelPlayedForThisSession(SkyRaceManager::LevelPlayedForThisSession() + 1);
    }
    if (!popup->IsOpen()) {
        co_await Seconds(landing::OpenDelay);
        // Both are tested again because the popup may have gone, or been opened elsewhere, during
        // the delay.
        if (popup && !popup->IsOpen()) popup->Open();
    }
    // A popup that would not open has closed at once, and raised its close.
    if (!popup || closed.IsSet() || !popup->IsOpen()) co_return;
    co_await closed;
}

}  // namespace vintral
