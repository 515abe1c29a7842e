/*
 * Gives the main menu's landing its league steps: the token flight, the wait for its arrival, a
 * forced popup and the season reset. IsEligible decides from the context and the league's state
 * whether a step applies, and Execute returns a routine that lasts until its event or popup is
 * done. The first two steps work through the league button's events. The last two open a popup and
 * check at each step whether it has closed or Cancel has set _cancelRequested, which each Execute
 * clears so that an earlier cancel does not end a later run.
 */
#include "game/league/landing/LeagueLandingSteps.h"

#include "game/landing/LandingFrames.h"
#include "game/landing/MainMenuLandingContext.h"
#include "game/league/LeagueManager.h"
#include "game/league/button/LeagueMainButtonController.h"
#include "game/league/popups/LeaguePlayOneLevelPopup.h"
#include "game/league/popups/LeagueSeasonResetPopup.h"
#include "game/league/popups/LeagueUnlockPopup.h"
#include "game/profile/names/NameInputRequestManager.h"

namespace vintral {
namespace {

bool IsButtonShown(const MainMenuLandingContext& context) {
    const Ref<LeagueMainButtonController>& button = context.LeagueMainButtonController;
    // The null test comes first, so a caller that got true may use the button without testing it
    // again.
    return button && button->IsActiveAndEnabled() && button->IsUIActive();
}

}  // namespace

bool LeagueLandingAnimStep::IsEligible(const MainMenuLandingContext& context) const {
    return IsButtonShown(context) && LeagueMainButtonController::HasLandingAnimToPlay();
}

Routine LeagueLandingAnimStep::Execute(MainMenuLandingContext& context) {
    // The lambda holds its own reference, and tests it, because it may be called after the button
    // has gone.
    const Ref<LeagueMainButtonController> button = context.LeagueMainButtonController;
    return landing::RunToGate(button->OnLandingGateReached,
                              [button] { return button && button->StartPendingAnimIfAny(landing::AnimationDelay); });
}

bool LeagueTokenCollectWaitStep::IsEligible(const MainMenuLandingContext& context) const {
    const Ref<LeagueMainButtonController>& button = context.LeagueMainButtonController;
    // Both are needed: without a flight under way, the event that Execute waits for might not
    // come.
    return IsButtonShown(context) && button->IsLandingTokenExpected() && button->HasPendingAnimInFlight();
}

Routine LeagueTokenCollectWaitStep::Execute(MainMenuLandingContext& context) {
    const Ref<LeagueMainButtonController> button = context.LeagueMainButtonController;
    // The collected state goes along with the event, since the tokens may have arrived before this
    // step began and the event would then be missed.
    return landing::WaitForEvent(button->OnLandingTokenCollected, button->HasLandingTokenCollected());
}

bool LeagueForcePopupShowStep::IsEligible(const MainMenuLandingContext& context) const {
    if (*LeagueManager::HasShownPopUpInSession) return false;
    const Ref<LeagueManager> manager = LeagueManager::Instance();
    if (!manager || !manager->IsOnline() || !manager->ShouldShowSystem()) return false;
    switch (*LeagueManager::ForcePopupForNextLanding) {
        case LeagueManager::ForcePopupReason::PlayOneLevelToJoin:
            // One of these is enough to drop the invitation: a join already pending, a tournament
            // joined (an id other than -1, say 12), or an active tournament within its join
            // cutoff.
            if (manager->HasPendingAutoJoin() || manager->LastJoinedTournamentId() != -1 ||
                manager->IsActiveTournamentWithinJoinCutoff()) {
                return false;
            }
            // A missing popup makes the step ineligible. The reason is only read here and is
            // consumed in Execute, so this check does not use it up.
            return bool(context.LeaguePlayOneLevelPopup);
        case LeagueManager::ForcePopupReason::FirstTimeUnlock: return bool(context.LeagueUnlockPopup);
        default: return false;
    }
}

Routine LeagueForcePopupShowStep::Execute(MainMenuLandingContext& context) {
    _cancelRequested = false;
    co_await landing::AfterEarnedCoins(context);
    // Consumed only after the coin wait, and this value rather than the one IsEligible saw picks
    // the popup; with neither reason the step ends without showing one.
    switch (LeagueManager::ConsumeAutoPopupForNextLanding()) {
        case LeagueManager::ForcePopupReason::PlayOneLevelToJoin:
            co_await ShowPopup(context.LeaguePlayOneLevelPopup);
            break;
        case LeagueManager::ForcePopupReason::FirstTimeUnlock:
            // The name popup, later in this same landing, asks a player who kept the generated name for a real one.
            if (const Ref<NameInputRequestManager> names = NameInputRequestManager::Instance()) {
                // Scheduled before the popup is shown, so the request stands even if the popup is
                // cancelled or does not open.
                names->ScheduleNameInputRequest(NameInputRequestManager::ForcePopupReason::RequestAtLeagueFirstUnlock);
            }
            co_await ShowPopup(context.LeagueUnlockPopup);
            break;
        default: break;
    }
}

// Waits for a popup that is already open, or opens it after a delay and then waits. It ends on the
// close event or on a cancel, whichever comes first.
template <class Popup>
Routine LeagueForcePopupShowStep::ShowPopup(Ref<Popup> popup) {
    if (!popup) co_return;
    // The latch is the routine's own: whatever ends it takes its handler down with it.
    const landing::Latch closed(popup->OnClosed);
    if (!popup->IsOpen()) {
        co_await Seconds(landing::OpenDelay);
        // The delay gives time for a cancel or for the popup to be destroyed, so both are checked
        // again before it is opened.
        if (_cancelRequested || !popup) co_return;
        popup->Open();
        // A popup that would not open, as when the league went off meanwhile, leaves nothing to wait for.
        if (!popup->IsOpen() && !closed.IsSet()) co_return;
    }
    while (!closed.IsSet() && !_cancelRequested) co_await NextStep();
}

bool SeasonResetStep::IsEligible(const MainMenuLandingContext& context) const {
    if (!*LeagueManager::PendingSeasonReset) return false;
    const Ref<LeagueManager> manager = LeagueManager::Instance();
    // An id of -1 means that no tournament is joined; while one is, the pending reset stays for a
    // later landing.
    return manager && manager->IsUnlockedAndEnabled() && manager->LastJoinedTournamentId() == -1 &&
           context.LeagueSeasonResetPopup;
}

Routine SeasonResetStep::Execute(MainMenuLandingContext& context) {
    _cancelRequested = false;
    const Ref<LeagueSeasonResetPopup> popup = context.LeagueSeasonResetPopup;
    if (!popup) co_return;
    // The new season starts before it is told, so that it is told once however the landing ends.
    if (const Ref<LeagueManager> manager = LeagueManager::Instance()) manager->ApplyPendingSeasonReset();
    co_await Seconds(landing::OpenDelay);
    // The season has already been reset by now, so a cancel here drops only the popup.
    if (_cancelRequested || !popup) co_return;
    // A popup that something else has already opened is not opened twice, only waited for.
    if (!popup->IsOpen()) popup->Open();
    // A popup that did not open leaves nothing to wait for.
    while (popup && popup->IsOpen() && !_cancelRequested) co_await NextStep();
}

}  // namespace vintral
