/*
 * Keeps one home-screen button in step with its race's manager. Setup takes the manager at once or
 * waits for its initialisation event, then subscribes to the race's static events, settles
 * visibility and starts the countdown loop. After that, state changes and run updates lead back to
 * the same few refresh methods, which read the manager afresh and write the caption, rank and
 * badge. `_isUIActive` has to be settled before the loop or the badge is refreshed, because both
 * test it.
 */
#pragma once

// The shared body of the weekly races' main buttons, included by each button's own file, which instantiates it once.

#include "engine/ui/Text.h"
#include "game/foundation/sound/AudioManager.h"
#include "game/foundation/sound/HapticManager.h"
#include "game/foundation/time/InternetChecker.h"
#include "game/foundation/time/TimeDisplayFormatter.h"
#include "game/kit/Kit.h"
#include "game/races/weekly/WeeklyRaceMainButton.h"

namespace vintral {

// Fills the references that the other methods test for null. The rank and badge begin hidden until
// UpdateRankText and UpdateBadge decide otherwise.
template <class Race>
void WeeklyRaceMainButton<Race>::Lay(const kit::Widget& face) {
    face.OnClick(*this, &WeeklyRaceMainButton::OnSelfButtonClicked);
    labelText = face["caption"];
    // The rank is a rimmed tag, as the other markers on a button are, so that it reads over the scenery behind it.
    rankTextRoot =
        kit::Tag(face, {}, kit::Go, {84, 56}).Named("rank").At(ui::TopRight, {14, -4}).Into(rankText).Hidden();
    notificationBadgeRoot = kit::Badge(face).At(ui::TopRight, {-14, -14}).Into(notificationBadgeCountText).Hidden();
}

template <class Race>
void WeeklyRaceMainButton<Race>::OnStart() {
    const Ref<Race> race = Race::Instance();
    if (race && race->IsInitialized()) {
        _manager = race;
        SubscribeManagerEvents();
        InitUI();
        StartOrStopTimerLoop();
        return;
    }
    // With no manager ready, the button stays disabled until OnManagerInitialized repeats the
    // steps above.
    Race::OnManagerInitialized.Subscribe(this, &WeeklyRaceMainButton::OnManagerInitialized);
    SetEnabled(false);
    _isUIActive = false;
}

template <class Race>
void WeeklyRaceMainButton<Race>::OnManagerInitialized() {
    Race::OnManagerInitialized.Unsubscribe(this);
    _manager = Race::Instance();
    SubscribeManagerEvents();
    InitUI();
    StartOrStopTimerLoop();
}

template <class Race>
void WeeklyRaceMainButton<Race>::SubscribeManagerEvents() {
    // StartOrStopTimerLoop is needed after the visibility update, which can stop the loop but
    // never starts it again.
    Race::OnStateChanged.Subscribe(this, [this](CycleState state) {
        UpdateVisibilityByState(state);
        StartOrStopTimerLoop();
        UpdateBadge();
    });
    const auto refresh = [this] {
        UpdateRankText();
        ForceRefreshLabelNow();
        UpdateBadge();
    };
    Race::OnRunViewStateUpdated.Subscribe(this, [refresh](const typename Race::RunViewState&) { refresh(); });
    Race::OnStageCompleted.Subscribe(this, [refresh](const WeeklyRaceStageResult&) { refresh(); });
}

template <class Race>
void WeeklyRaceMainButton<Race>::OnDestroy() {
    Race::OnManagerInitialized.Unsubscribe(this);
    Race::OnStateChanged.Unsubscribe(this);
    Race::OnRunViewStateUpdated.Unsubscribe(this);
    Race::OnStageCompleted.Unsubscribe(this);
    StopTimerLoop();
}

template <class Race>
void WeeklyRaceMainButton<Race>::InitUI() {
    if (!_manager) _manager = Race::Instance();
    if (_manager && _manager->ShouldShowSystem()) {
        SetEnabled(true);
        _isUIActive = true;
        OnShown();
        UpdateLabelForCurrentState();
        UpdateRankText();
        UpdateBadge();
        return;
    }
    SetEnabled(false);
    _isUIActive = false;
}

template <class Race>
void WeeklyRaceMainButton<Race>::UpdateVisibilityByState(CycleState state) {
    if (_manager && state == CycleState::Active && _manager->ShouldShowSystem()) {
        SetEnabled(true);
        _isUIActive = true;
        UpdateLabelForCurrentState();
        return;
    }
    // From here on is the hiding path. The empty text also reaches the race's open screens,
    // through PassTimeText.
    if (IsRunViewOpen()) CloseRunView();
    StopTimerLoop();
    SetTimerText({});
    SetEnabled(false);
    _isUIActive = false;
}

// The second test overwrites the first, so a pending result wins over "Start!". During a run with
// no result, neither writes and the caption keeps its last text.
template <class Race>
void WeeklyRaceMainButton<Race>::UpdateLabelForCurrentState() {
    if (!labelText) return;
    if (!_manager || _manager->CurrentState() != CycleState::Active) {
        labelText->SetText({});
        return;
    }
    if (!_manager->HasActiveRun()) labelText->SetText("Start!");
    if (_manager->HasPendingStageResult()) labelText->SetText("Finished!");
}

// The text is only a candidate for the caption: a state other than Active blanks it, and a pending
// result or a missing run replaces it. Given "2h" while a result is pending, the caption reads
// "Finished!" but PassTimeText still receives "2h".
template <class Race>
void WeeklyRaceMainButton<Race>::SetTimerText(const std::string& timeText) {
    if (labelText) {
        if (!_manager || _manager->CurrentState() != CycleState::Active) {
            labelText->SetText({});
        } else if (_manager->HasPendingStageResult()) {
            labelText->SetText("Finished!");
        } else if (!_manager->HasActiveRun() || timeText.empty()) {
            labelText->SetText("Start!");
        } else {
            labelText->SetText(timeText);
        }
    }
    PassTimeText(timeText);
}

template <class Race>
void WeeklyRaceMainButton<Race>::ForceRefreshLabelNow() {
    if (!_manager) return;
    if (_manager->CurrentState() != CycleState::Active) return SetTimerText({});
    TimeSpan remaining;
    if (TryGetCountdown(remaining)) return SetTimerText(TimeDisplayFormatter::FormatRemaining(remaining));
    // Without a countdown only the caption is touched; PassTimeText is not called, so the open
    // screens are sent nothing.
    UpdateLabelForCurrentState();
}

template <class Race>
void WeeklyRaceMainButton<Race>::UpdateRankText() {
    if (!rankText || !rankTextRoot) return;
    int rank = 0;
    int total = 0;
    // The tests short-circuit, so the rank is asked for only during a run, and the initial 0 is
    // not shown when the lookup fails.
    const bool shown = _manager && _manager->HasActiveRun() && _manager->TryGetUserRank(rank, total);
    rankTextRoot->SetActive(shown);
    if (shown) rankText->SetNumber(rank);
}

template <class Race>
void WeeklyRaceMainButton<Race>::UpdateBadge() {
    if (!notificationBadgeRoot) return;
    const bool shown = _manager && _isUIActive && _manager->CurrentState() == CycleState::Active &&
                       !_manager->HasActiveRun() && !*Race::BadgeDismissedThisSession;
    notificationBadgeRoot->SetActive(shown);
    if (shown && notificationBadgeCountText) notificationBadgeCountText->SetText("!");
}

template <class Race>
void WeeklyRaceMainButton<Race>::StartOrStopTimerLoop() {
    if (!_isUIActive || !_manager || _manager->CurrentState() != CycleState::Active) {
        StopTimerLoop();
        SetTimerText({});
        return;
    }
    // The handle limits the button to one loop: calls made while it is set start nothing.
    if (!_timerRoutine) _timerRoutine = StartRoutine(TimerLoop());
}

template <class Race>
void WeeklyRaceMainButton<Race>::StopTimerLoop() {
    _timerRoutine.Stop();
    // Stopping is not enough, because StartOrStopTimerLoop starts a loop only when the handle
    // tests false.
    _timerRoutine = {};
}

// Both limits are inclusive: exactly one day gives 60, 23 hours gives 30, 60 minutes still gives
// 30 and 59 minutes gives 1. Zero or a negative remainder also gives 1.
template <class Race>
float WeeklyRaceMainButton<Race>::WaitFor(TimeSpan remaining) {
    if (remaining >= TimeSpan::FromDays(1)) return WAIT_60;
    if (remaining >= TimeSpan::FromMinutes(60)) return WAIT_30;
    return WAIT_1;
}

// The flag goes up before the refresh, so later calls return at once until TakeTurnedWindow lowers
// it. A call in a state other than Active does not use up the one refresh.
template <class Race>
void WeeklyRaceMainButton<Race>::HandleWindowGone() {
    if (_windowGoneHandled || !_manager || _manager->CurrentState() != CycleState::Active) return;
    _windowGoneHandled = true;
    _manager->RefreshStateNow();
    UpdateVisibilityByState(_manager->CurrentState());
}

template <class Race>
bool WeeklyRaceMainButton<Race>::TakeTurnedWindow() {
    if (!_manager || !_manager->RecalculateIfWindowTurned()) return false;
    // Closed here because UpdateVisibilityByState leaves the run view open when the new state is
    // Active and the race is to be shown.
    if (IsRunViewOpen()) CloseRunView();
    RefreshOpenPopup();
    _windowGoneHandled = false;
    UpdateVisibilityByState(_manager->CurrentState());
    UpdateRankText();
    UpdateBadge();
    return true;
}

template <class Race>
void WeeklyRaceMainButton<Race>::OnSelfButtonClicked() {
    if (!_manager) return;
    AudioManager::Instance()->PlaySound(SoundName::ButtonTap);
    HapticManager::Instance()->PlaySoft();
    if (!_manager->ShouldShowSystem() || _manager->CurrentState() != CycleState::Active) return;
    // The connection is checked only while stage rewards are pending; otherwise the tap goes on
    // offline.
    if (_manager->HasPendingStageRewards() && !InternetChecker::IsConnected()) return ShowNoInternetToast();
    if (!_manager->HasActiveRun()) {
        DismissBadge();
        OpenPopup();
        return;
    }
    OpenRunView();
}

// The flag belongs to the race class rather than to this button, so UpdateBadge on a later
// instance keeps the badge hidden too.
template <class Race>
void WeeklyRaceMainButton<Race>::DismissBadge() {
    Race::BadgeDismissedThisSession = true;
    if (notificationBadgeRoot) notificationBadgeRoot->SetActive(false);
}

template <class Race>
void WeeklyRaceMainButton<Race>::OnOpenComplete() {
    MainMenuColumnButtonBase::OnOpenComplete();
    if (!_manager) return;
    // The race hid through its cooldown: prizes that the new week paid for a stage left uncollected are told of here.
    if (Race::ConsumeLastWeekPrizesPaid()) ShowToastIfIdle(node, LastWeekPrizesText());
    if (_manager->HasSeenPopup()) return;
    // This only files a request for the next landing. Marking the popup as seen straight away
    // keeps later openings from filing it again.
    Race::SchedulePopupForNextLanding(Race::ForcePopupReason::FirstTimeUnlock);
    _manager->SetHasSeenPopup(true);
}

template <class Race>
void WeeklyRaceMainButton<Race>::OnCloseComplete() {
    MainMenuColumnButtonBase::OnCloseComplete();
    StopAllRoutines();
    // StopAllRoutines has ended the countdown as well; emptying its handle lets
    // StartOrStopTimerLoop begin a new one.
    _timerRoutine = {};
    SetEnabled(false);
}

template <class Race>
void WeeklyRaceMainButton<Race>::ShowNoInternetToast() {
    ShowToastIfIdle(node, NoInternetText());
}

}  // namespace vintral
