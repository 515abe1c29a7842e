/*
 * Drives the league button of the main menu: its label and countdown, badge, rank, theme and
 * streak multiplier, and what a press opens. Once the manager is ready, the button subscribes to
 * its events, draws itself and starts a timer loop; from then on events redraw single parts, while
 * the loop polls for the end of the joined tournament. `_isUIActive` records whether the button is
 * up and gates both the landing work and the start of the loop. The no-entry state takes
 * precedence over the usual label, badge and rank. A joined tournament id of -1 means that none is
 * joined.
 */
#include "game/league/button/LeagueMainButtonController.h"

#include <fmt/format.h>

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/foundation/helpers/UIToast.h"
#include "game/foundation/slots/Orders.h"
#include "game/foundation/time/TimeDisplayFormatter.h"
#include "game/kit/Kit.h"
#include "game/landing/MainMenuLandingContext.h"
#include "game/league/LeagueManager.h"
#include "game/league/landing/LeagueLandingSteps.h"
#include "game/league/popups/LeagueDowngradePopup.h"
#include "game/league/popups/LeaguePlayOneLevelPopup.h"
#include "game/league/popups/LeagueSeasonResetPopup.h"
#include "game/league/popups/LeagueUnlockPopup.h"
#include "game/league/popups/LeagueUpgradePopup.h"
#include "game/league/records/LeagueVisualConfig.h"
#include "game/league/view/LeagueTournamentView.h"
#include "game/menus/UserInterface.h"
#include "game/social/tournament/TournamentManager.h"

namespace vintral {
namespace {

constexpr const char* Finished = "Finished!";
constexpr const char* Calculating = "Calculating";
constexpr const char* Start = "Start!";
constexpr const char* NoEntry = "No Entry";

Sprite SpriteOf(const std::string& name) {
    return kit::Picture(name).sprite;
}

}  // namespace

// Joining happens at creation, before OnStart, so the menu can call Open while `_manager` is still
// null. The landing context receives this button and its popups, and the step order receives
// factories that make a new step on each call.
void LeagueMainButtonController::OnCreate() {
    MainMenuOpening.Join("LeagueMainButtonController.Open", *this, [this] { Open(); });
    MainMenuClosing.Join("LeagueMainButtonController.Close", *this, [this] { Close(); });
    LandingContextParts.Join("LeagueManager", *this, [this](MainMenuLandingContext& context, MainMenu&) {
        context.LeagueMainButtonController = *this;
        context.LeagueUnlockPopup = unlockPopup;
        context.LeaguePlayOneLevelPopup = playOneLevelPopup;
        context.LeagueUpgradePopup = leagueUpgradePopup;
        context.LeagueSeasonResetPopup = seasonResetPopup;
    });
    LandingStepOrder.Join("LeagueLandingAnimStep", *this, [] { return std::make_unique<LeagueLandingAnimStep>(); });
    LandingStepOrder.Join("LeagueTokenCollectWaitStep", *this,
                          [] { return std::make_unique<LeagueTokenCollectWaitStep>(); });
    LandingStepOrder.Join("SeasonResetStep", *this, [] { return std::make_unique<SeasonResetStep>(); });
    LandingStepOrder.Join("LeagueForcePopupShowStep", *this,
                          [] { return std::make_unique<LeagueForcePopupShowStep>(); });
}

// With a ready manager the setup runs at once. Otherwise the button stays disabled and inactive
// until the manager's event calls the same setup method.
void LeagueMainButtonController::OnStart() {
    const Ref<LeagueManager> manager = LeagueManager::Instance();
    if (manager && manager->IsInitialized) {
        OnManagerInitialized();
        return;
    }
    LeagueManager::OnManagerInitialized.Subscribe(this, &LeagueMainButtonController::OnManagerInitialized);
    SetEnabled(false);
    _isUIActive = false;
}

void LeagueMainButtonController::OnManagerInitialized() {
    // Dropped first, so that a repeated event cannot run the setup and its subscriptions a second
    // time.
    LeagueManager::OnManagerInitialized.Unsubscribe(this);
    _manager = LeagueManager::Instance();
    if (!_manager) return;
    SubscribeManagerEvents();
    // InitUI must come before the timer call: it sets `_isUIActive`, without which
    // StartOrStopTimerLoop would stop the loop instead of starting it.
    InitUI();
    StartOrStopTimerLoop();
    // The home screen is built anew after every level, and its menu may open before this button has begun: that visit
    // still owes the button its landing-time work, which the landing of the same visit relies on.
    if (_isUIActive && ShouldBeVisible()) OnOpened();
}

// Fills in what is still missing, so a visual config already set on the button wins over the
// manager's.
void LeagueMainButtonController::TakeManager() {
    if (!_manager) _manager = LeagueManager::Instance();
    if (!visualConfig && _manager) visualConfig = _manager->visualConfig;
}

void LeagueMainButtonController::SubscribeManagerEvents() {
    LeagueManager::OnLastSeenStateUpdated.Subscribe(this, &LeagueMainButtonController::UpdateBadge);
    LeagueManager::OnPendingResultDetected.Subscribe(this, [this] {
        // A new result brings back the "!" that an earlier press dismissed. The flag has to be
        // cleared before UpdateBadge, which reads it.
        _resultBadgeDismissed = false;
        UpdateLabelForCurrentState();
        UpdateBadge();
        UpdateRankDisplay();
    });
    LeagueManager::OnTournamentJoined.Subscribe(this, [this](int) { RefreshStreakMultiplierBar(); });
    LeagueManager::OnLeagueChanged.Subscribe(this, &LeagueMainButtonController::OnLeagueChangedHandler);
    // A season reset goes through the whole of InitUI, because it may also change whether the
    // button is shown at all.
    LeagueManager::OnSeasonReset.Subscribe(this, &LeagueMainButtonController::InitUI);
    LeagueManager::OnRankUpdated.Subscribe(this, &LeagueMainButtonController::UpdateRankDisplay);
    LeagueManager::OnTournamentClaimed.Subscribe(this, [this] {
        DismissResultBadge();
        UpdateRankDisplay();
    });
    LeagueManager::OnRealtimeSeasonResetDetected.Subscribe(this, &LeagueMainButtonController::OnRealtimeSeasonReset);
    LeagueManager::OnOnlineStatusChanged.Subscribe(this, [this](bool) {
        // Being online changes the label just while a result is pending, where it decides between
        // "Finished!" and "Calculating".
        if (_manager && _manager->HasPendingResult()) UpdateLabelForCurrentState();
    });
    if (tournamentView)
        tournamentView->OnClosed.Subscribe(this, &LeagueMainButtonController::RefreshStreakMultiplierBar);
}

// The manager's events belong to the class and not to this button, so a subscription left behind
// could call into a destroyed object. The two league popups are included because a league change
// may still be waiting on one of them.
void LeagueMainButtonController::OnDestroy() {
    LeagueManager::OnManagerInitialized.Unsubscribe(this);
    LeagueManager::OnLastSeenStateUpdated.Unsubscribe(this);
    LeagueManager::OnPendingResultDetected.Unsubscribe(this);
    LeagueManager::OnTournamentJoined.Unsubscribe(this);
    LeagueManager::OnLeagueChanged.Unsubscribe(this);
    LeagueManager::OnSeasonReset.Unsubscribe(this);
    LeagueManager::OnRankUpdated.Unsubscribe(this);
    LeagueManager::OnTournamentClaimed.Unsubscribe(this);
    LeagueManager::OnRealtimeSeasonResetDetected.Unsubscribe(this);
    LeagueManager::OnOnlineStatusChanged.Unsubscribe(this);
    if (tournamentView) tournamentView->OnClosed.Unsubscribe(this);
    if (leagueDowngradePopup) leagueDowngradePopup->OnClosed.Unsubscribe(this);
    if (leagueUpgradePopup) leagueUpgradePopup->OnSequenceCompleted.Unsubscribe(this);
    StopTimerLoop();
}

void LeagueMainButtonController::InitUI() {
    TakeManager();
    if (_manager && _manager->ShouldShowMainMenuButton()) {
        SetEnabled(true);
        _isUIActive = true;
        UpdateLabelForCurrentState();
        ApplyVisualTheme();
        RefreshStreakMultiplierBar();
        UpdateBadge();
        UpdateRankDisplay();
        return;
    }
    SetEnabled(false);
    _isUIActive = false;
}

void LeagueMainButtonController::Open() {
    MainMenuColumnButtonBase::Open();
    // An opening that comes before the manager is ready skips the landing work here;
    // OnManagerInitialized makes up for it.
    if (_isUIActive) OnOpened();
}

void LeagueMainButtonController::OnCloseComplete() {
    MainMenuColumnButtonBase::OnCloseComplete();
    StopTimerLoop();
    SetEnabled(false);
    _isUIActive = false;
}

void LeagueMainButtonController::OnOpened() {
    TakeManager();
    if (!_manager) return;
    // Runs before the joined id is read, so the popup choice below works on the state this call
    // leaves behind.
    _manager->HandleMainMenuLandingForLeague();
    const bool notJoined = _manager->LastJoinedTournamentId() == -1;
    // At most one popup is scheduled per opening, and the unlock popup goes first. The other is
    // for a player who joined a tournament earlier this season, is in none now, has not completed
    // the required level, and finds the active tournament outside its join cutoff.
    if (!_manager->HasSeenUnlockPopup() && notJoined) {
        _manager->UpdateUnlockSeenState();
        LeagueManager::SchedulePopupForNextLanding(LeagueManager::ForcePopupReason::FirstTimeUnlock);
    } else if (notJoined && !_manager->HasCompletedOneLevelToJoinTournament() &&
               _manager->HasEverJoinedTournamentThisSeason() && !_manager->IsActiveTournamentWithinJoinCutoff()) {
        LeagueManager::SchedulePopupForNextLanding(LeagueManager::ForcePopupReason::PlayOneLevelToJoin);
    }
    StartOrStopTimerLoop();
    RefreshStreakMultiplierBar();
    UpdateBadge();
    StartPendingFailAnimIfAny();
}

// Returns true when it has drawn the no-entry look, and the callers then stop so as not to draw
// over it. The icon is switched on both paths, so it disappears when the state ends; badge and
// rank are only hidden here, and come back through UpdateBadge and UpdateRankDisplay.
bool LeagueMainButtonController::ApplyNoEntryStateVisualsIfNeeded() {
    const bool noEntry = _manager && _manager->IsNoEntryState();
    if (noEntryIconRoot) noEntryIconRoot->SetActive(noEntry);
    if (!noEntry) return false;
    if (labelText) labelText->SetText(NoEntry);
    if (badgeRoot) badgeRoot->SetActive(false);
    if (rankRoot) rankRoot->SetActive(false);
    return true;
}

void LeagueMainButtonController::UpdateLabelForCurrentState() {
    if (!labelText) return;
    if (!_manager || !_manager->ShouldShowSystem()) {
        labelText->SetText({});
        return;
    }
    if (ApplyNoEntryStateVisualsIfNeeded()) return;
    // A pending result is tested before the remaining time, so a finished tournament does not show
    // a countdown.
    if (_manager->HasPendingResult()) {
        labelText->SetText(_manager->IsOnline() ? Finished : Calculating);
        return;
    }
    TimeSpan remaining;
    if (_manager->TryGetJoinedTournamentRemaining(remaining)) {
        SetTimerText(remaining <= TimeSpan() ? Calculating : TimeDisplayFormatter::FormatRemaining(remaining));
        return;
    }
    // An id other than -1 without a remaining time means that the player has joined but the
    // outcome is not known yet.
    labelText->SetText(_manager->LastJoinedTournamentId() == -1 ? Start : Calculating);
}

void LeagueMainButtonController::StartOrStopTimerLoop() {
    if (!_isUIActive || !_manager || !_manager->ShouldShowSystem()) {
        StopTimerLoop();
        SetTimerText({});
        return;
    }
    // The handle doubles as a guard: repeated calls, such as one from each opening, leave a
    // running loop alone instead of starting a second.
    if (!_timerRoutine) _timerRoutine = StartRoutine(TimerLoop());
}

void LeagueMainButtonController::StopTimerLoop() {
    _timerRoutine.Stop();
    // The handle is emptied as well, so that StartOrStopTimerLoop sees no loop and can start a new
    // one.
    _timerRoutine = {};
}

// Runs until StopTimerLoop ends it. Each pass picks a text from the manager's current state, hands
// it to SetTimerText and then waits; a hidden system blanks the label but does not end the loop.
Routine LeagueMainButtonController::TimerLoop() {
    for (;;) {
        float wait = WAIT_1;
        TimeSpan remaining;
        if (!_manager || !_manager->ShouldShowSystem()) {
            SetTimerText({});
        } else if (_manager->HasPendingResult()) {
            if (_manager->IsOnline()) {
                SetTimerText(Finished);
                // Repeated on each pass while the result is pending, the player is online and the
                // view is open, so SwitchToResultMode has to bear being called again.
                if (tournamentView && tournamentView->IsOpen()) tournamentView->SwitchToResultMode();
            } else {
                SetTimerText(Calculating);
            }
        } else if (!_manager->TryGetJoinedTournamentRemaining(remaining)) {
            if (_manager->LastJoinedTournamentId() != -1) {
                // The tournament has no time to report though the player joined it, so detection
                // is tried again on each pass until a result is pending or the state changes.
                _manager->TryDetectPendingResult();
                SetTimerText(Calculating);
            } else {
                SetTimerText(Start);
            }
        } else if (remaining <= TimeSpan()) {
            _manager->TryDetectPendingResult();
            SetTimerText(Calculating);
        } else {
            SetTimerText(TimeDisplayFormatter::FormatRemaining(remaining));
            // The more time is left, the less often the label is refreshed: 2 days choose WAIT_60,
            // 3 hours choose WAIT_30, and 59 minutes keep WAIT_1. Both limits are inclusive, so
            // exactly 60 minutes still choose WAIT_30.
            if (remaining >= TimeSpan::FromDays(1)) {
                wait = WAIT_60;
            } else if (remaining >= TimeSpan::FromMinutes(60)) {
                wait = WAIT_30;
            }
        }
        co_await Seconds(wait);
    }
}

// Sets the button's label and passes the time on to the league windows that are open. The two
// texts can differ: with no tournament joined and an empty `timeText`, the button reads "Start!"
// while the windows receive the empty text.
void LeagueMainButtonController::SetTimerText(const std::string& timeText) {
    if (!labelText) return;
    if (!_manager || !_manager->ShouldShowSystem()) {
        labelText->SetText({});
        return;
    }
    if (ApplyNoEntryStateVisualsIfNeeded()) return;
    std::string forwarded = timeText;
    std::string shown = timeText;
    // A pending result overrides whatever the caller passed, so a countdown worked out a moment
    // earlier cannot replace it.
    if (_manager->HasPendingResult()) {
        forwarded = _manager->IsOnline() ? Finished : Calculating;
        shown = forwarded;
    } else if (_manager->LastJoinedTournamentId() == -1 || timeText.empty()) {
        shown = Start;
    }
    labelText->SetText(shown);
    if (tournamentView && tournamentView->IsOpen()) tournamentView->UpdateTimerText(forwarded);
    if (unlockPopup && unlockPopup->IsOpen()) unlockPopup->UpdateTimerText(forwarded);
    if (playOneLevelPopup && playOneLevelPopup->IsOpen()) playOneLevelPopup->UpdateTimerText(forwarded);
}

void LeagueMainButtonController::UpdateBadge() {
    if (!badgeRoot || !_manager || ApplyNoEntryStateVisualsIfNeeded()) return;
    // An undismissed result outranks the reward count. Once dismissed, the badge falls back to the
    // number of pending rewards and hides at 0.
    if (_manager->HasPendingResult() && !_resultBadgeDismissed) {
        badgeRoot->SetActive(true);
        if (badgeText) badgeText->SetText("!");
        return;
    }
    const int count = _manager->GetPendingRewardCount();
    badgeRoot->SetActive(count > 0);
    if (count > 0 && badgeText) badgeText->SetNumber(count);
}

// The flag stays set until the next OnPendingResultDetected, so later calls of UpdateBadge do not
// bring the "!" back for a result already opened or claimed.
void LeagueMainButtonController::DismissResultBadge() {
    _resultBadgeDismissed = true;
    if (badgeRoot) badgeRoot->SetActive(false);
}

void LeagueMainButtonController::UpdateRankDisplay() {
    if (!rankRoot || !_manager || ApplyNoEntryStateVisualsIfNeeded()) return;
    TimeSpan remaining;
    // Between the end of the time and the detection of the result neither condition holds, so the
    // rank is hidden for that while.
    const bool running = _manager->TryGetJoinedTournamentRemaining(remaining) && remaining > TimeSpan();
    const bool shown = running || _manager->HasPendingResult();
    rankRoot->SetActive(shown);
    if (!shown) return;
    const LeagueThemeEntry* theme = visualConfig ? visualConfig->GetTheme(_manager->ClampedLeagueIndex()) : nullptr;
    if (rankImage && theme && !theme->mainButtonRankSprite.empty()) {
        rankImage->sprite = SpriteOf(theme->mainButtonRankSprite);
    }
    if (!rankText) return;
    // Ranks count from 1, and AbsentRank and above stand for no rank. The cached rank is
    // preferred, then the last seen one; with neither valid the text is emptied.
    const auto valid = [](int rank) { return rank >= 1 && rank < LeagueManager::AbsentRank; };
    if (valid(_manager->CachedTournamentRank())) {
        rankText->SetNumber(_manager->CachedTournamentRank());
    } else if (valid(_manager->LastSeenRank())) {
        rankText->SetNumber(_manager->LastSeenRank());
    } else {
        rankText->SetText({});
    }
}

void LeagueMainButtonController::ApplyVisualTheme() {
    if (!visualConfig || !_manager) return;
    const LeagueThemeEntry* theme = visualConfig->GetTheme(_manager->ClampedLeagueIndex());
    if (!theme) return;
    const auto put = [](const Ref<ui::Image>& image, const std::string& sprite) {
        // A theme without a sprite for some part leaves that part's present picture in place.
        if (image && !sprite.empty()) image->sprite = SpriteOf(sprite);
    };
    put(backgroundImage, theme->mainButtonBackgroundSprite);
    put(labelImage, theme->mainButtonLabelSprite);
    put(crownImage, theme->mainButtonCrownSprite);
    if (theme->crownSprite.empty()) return;
    _tokenSprite = SpriteOf(theme->crownSprite);
    if (levelSuccessTokenImage) levelSuccessTokenImage->sprite = _tokenSprite;
}

void LeagueMainButtonController::OnLeagueChangedHandler(int /*leagueIndex*/) {
    // The button keeps the old league's look until the popup that tells of the change has played.
    const auto& change = *LeagueManager::PendingLeagueUpgradeForUI;
    // The pending change covers both directions: from league 3 to 2 the button waits for the
    // downgrade popup to close, from 3 to 4 for the upgrade sequence to complete. With no pending
    // change, or no popup to wait for, the theme is applied at once.
    if (change && change->newLeagueIndex < change->previousLeagueIndex && leagueDowngradePopup) {
        leagueDowngradePopup->OnClosed.Subscribe(this, &LeagueMainButtonController::ReThemeAfterLeagueChange);
        return;
    }
    // A promotion popup with nothing to show never completes, so the button does not wait for that one.
    if (change && change->newLeagueIndex >= change->previousLeagueIndex && leagueUpgradePopup &&
        LeagueUpgradePopup::CanOpen(change->previousLeagueIndex, change->newLeagueIndex)) {
        leagueUpgradePopup->OnSequenceCompleted.Subscribe(this, &LeagueMainButtonController::ReThemeAfterLeagueChange);
        return;
    }
    ApplyVisualTheme();
}

// Serves once per change: it leaves both popups, whichever one called, so that closing them later
// does not apply the theme again.
void LeagueMainButtonController::ReThemeAfterLeagueChange() {
    if (leagueDowngradePopup) leagueDowngradePopup->OnClosed.Unsubscribe(this);
    if (leagueUpgradePopup) leagueUpgradePopup->OnSequenceCompleted.Unsubscribe(this);
    ApplyVisualTheme();
}

void LeagueMainButtonController::RefreshStreakMultiplierBar() {
    if (!_manager) return;
    const bool streak = _manager->IsCurrentTournamentStreakRequired();
    HideLandingOverlays();
    if (streakMultiplierLabel) streakMultiplierLabel->SetActive(streak);
    // While the multiplier animation plays, the number is left alone so that this refresh does not
    // overwrite it.
    if (!streak || _isPlayingMultiplierAnimation || !streakMultiplierLabelText) return;
    const auto& pending = *LeagueManager::PendingAnimationForUI;
    // A pending win's animation counts the label up from where it was.
    SetMultiplier(pending && pending->isStreakMode ? pending->previousMultiplier : _manager->CurrentMultiplier());
}

void LeagueMainButtonController::SetMultiplier(int multiplier) {
    if (streakMultiplierLabelText) streakMultiplierLabelText->SetText(fmt::format("x{0}", multiplier));
    if (!_manager || !streakMultiplierImage) return;
    // The text changes in any case, but an index outside the icon list or an empty slot keeps the
    // previous picture.
    const int index = _manager->GetMultiplierIndex(multiplier);
    if (index >= 0 && index < static_cast<int>(streakMultiplierIcons.size()) &&
        streakMultiplierIcons[static_cast<size_t>(index)]) {
        streakMultiplierImage->sprite = streakMultiplierIcons[static_cast<size_t>(index)];
    }
}

// The order of the checks decides the answer: no entry, then offline, then a pending result, then
// the level still to be completed, and last the joined tournament itself.
void LeagueMainButtonController::OnSelfButtonClicked() {
    if (!_manager || !_manager->ShouldShowSystem()) return;
    const bool notJoined = _manager->LastJoinedTournamentId() == -1;
    if (_manager->IsNoEntryState()) {
        return ShowToast("You can't join the tournament in the last " +
                         FormatCutoffDuration(_manager->GetTournamentJoinCutoffSeconds()) + ".");
    }
    // Being offline stops just a player with neither a result nor a joined tournament; the others
    // can still get to their view.
    if (!_manager->IsOnline() && !_manager->HasPendingResult() && notJoined) {
        return ShowToast("You dont have internet connection right now.");
    }
    if (_manager->HasPendingResult()) {
        DismissResultBadge();
        if (!tournamentView) return Log::Warning("[LeagueMainButtonController] TournamentView reference is null.");
        tournamentView->OpenAsResult();
        return;
    }
    if (notJoined && !_manager->HasCompletedOneLevelToJoinTournament()) {
        // Someone who has already joined this season is asked to play a level; a newcomer gets the
        // unlock popup instead.
        if (_manager->HasEverJoinedTournamentThisSeason()) return TryOpenPlayOneLevelPopup();
        return TryOpenUnlockPopup();
    }
    if (notJoined) return;
    const std::shared_ptr<Tournament> tournament =
        TournamentManager::GetTournamentById(_manager->LastJoinedTournamentId());
    // The stored id can outlast its tournament. In that case the press asks for the result to be
    // detected and opens nothing; a later press shows it once it is pending.
    if (!tournament || !tournament->IsRunning()) {
        _manager->TryDetectPendingResult();
        Log::Info("[LeagueMainButtonController] Joined tournament is not running. Detecting pending result...");
        return;
    }
    if (!tournamentView) return Log::Warning("[LeagueMainButtonController] TournamentView reference is null.");
    tournamentView->Open();
}

void LeagueMainButtonController::TryOpenUnlockPopup() {
    if (unlockPopup) unlockPopup->Open();
}

void LeagueMainButtonController::TryOpenPlayOneLevelPopup() {
    if (playOneLevelPopup) playOneLevelPopup->Open();
}

void LeagueMainButtonController::ShowToast(std::string message) {
    ShowToastIfIdle(node, std::move(message));
}

// Rounds down to whole hours or minutes, with one minute as the least: 7200 gives "2 hours", 5400
// gives "1 hour", 150 gives "2 minutes" and 30 gives "1 minute".
std::string LeagueMainButtonController::FormatCutoffDuration(int totalSeconds) {
    if (totalSeconds >= 3600) {
        const int hours = totalSeconds / 3600;
        return hours == 1 ? "1 hour" : fmt::format("{0} hours", hours);
    }
    const int minutes = std::max(totalSeconds / 60, 1);
    return minutes == 1 ? "1 minute" : fmt::format("{0} minutes", minutes);
}

void LeagueMainButtonController::OnRealtimeSeasonReset() {
    const Ref<UserInterface> ui = UserInterface::Instance();
    // The reset is not applied from here while the player is in a tournament, the button or main
    // menu is not up, or the reset popup or tournament view is open.
    if (!_isUIActive || !ui || !ui->GetMainMenu() || !_manager || _manager->LastJoinedTournamentId() != -1) return;
    if ((seasonResetPopup && seasonResetPopup->IsOpen()) || (tournamentView && tournamentView->IsOpen())) return;
    // Applied before the popup opens, so the popup appears over the new season's state, and
    // applied even when there is no popup to show.
    _manager->ApplyPendingSeasonReset();
    if (seasonResetPopup) seasonResetPopup->Open();
}

}  // namespace vintral
