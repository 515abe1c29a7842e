/*
 * Runs the opening, closing and result handling that the weekly races' run views share, with
 * `Traits` supplying the race's manager, state copies and rewards. An opening takes copies of two
 * states, the last one seen and the latest, draws the first and starts a routine that moves the
 * picture to the second. Closing hands the latest copy back to the manager, where the next opening
 * finds it as its starting point. The result button reads the two pending flags to choose between
 * closing, confirming a loss and claiming prizes.
 */
#pragma once

// The shared body of the weekly races' run views, included by each view's own file, which instantiates it once.

#include <string>
#include <utility>
#include <vector>

#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/economy/rewards/RewardRequest.h"
#include "game/economy/rewards/RewardUIManager.h"
#include "game/foundation/time/InternetChecker.h"
#include "game/races/common/RaceInfoPanel.h"
#include "game/races/weekly/WeeklyRace.h"
#include "game/races/weekly/WeeklyRaceRunView.h"

namespace vintral {

// Raises `OnOpened` before the manager is looked up, so its listeners run before any participant
// is drawn. Without a manager or participants the method logs and returns with the root shown and
// `IsOpen` true.
template <class Traits>
void WeeklyRaceRunView<Traits>::Open(bool isFirstOpen) {
    WeeklyRaceViews::SetShown(root, true);
    _isOpen = true;
    OnOpened.Raise();

    _manager = Manager::Instance();
    if (!_manager) {
        Log::Error(Traits::NoManagerLog);
        return;
    }
    const State* current = _manager->GetOrCreateCurrentRunViewState();
    if (!HasParticipants(current)) {
        Log::Error(Traits::NoStateLog);
        return;
    }
    // With no last-seen state the current one stands in for it, so the drawing and its transition
    // start from the same place.
    const State& lastSeen = WeeklyRaceViews::LastSeenOr(_manager->LastSeenRunViewState(), *current);
    const State seen = Traits::Clone(lastSeen);
    const State latest = Traits::Clone(*current);

    CacheBottomCtaDefaults();
    ShowStage(latest.stageId);
    RefreshStageInfoText();
    RefreshTimeTextOnce();
    ShowWithStates(seen, latest);

    WeeklyRaceViews::SetShown(bottomCtaRoot, false);
    UpdateCloseButtonVisibility();
    RefreshRewardsPanelButton();

    // The second callback lets the scheduled extras ask whether the view is still open when their
    // turn comes.
    WeeklyRaceViews::ScheduleOpeningExtras(
        *this, isFirstOpen, *_manager, InfoPanel(), [this] { OpenRewardsPanelForCurrentStage(); },
        [this] { return IsOpen(); });
    OnOpenedWithState();
}

// Saves the latest state first, and only if an opening stored one. `OnClosed` comes last, so its
// listeners find the routine stopped and `IsOpen` already false.
template <class Traits>
void WeeklyRaceRunView<Traits>::Close() {
    TakeManager();
    if (_manager && _latestState) _manager->SetLastSeenRunViewState(Traits::Clone(*_latestState));
    WeeklyRaceViews::SetShown(confettiFullScreen, false);
    WeeklyRaceViews::SetShown(root, false);
    _prizeList.Hide();
    StopBottomCtaTweenAndReset();
    WeeklyRaceViews::SetShown(bottomCtaRoot, false);
    UpdateCloseButtonVisibility();
    if (Traits::PlaysTaps) WeeklyRaceViews::PlayTap();
    _transitionRoutine.Stop();
    _isOpen = false;
    OnClosed.Raise();
}

template <class Traits>
void WeeklyRaceRunView<Traits>::SetUpperTimeText(const std::string& timeText) {
    if (upperTimeText) upperTimeText->SetText(timeText);
}

template <class Traits>
void WeeklyRaceRunView<Traits>::InfoBtnPressed() {
    if (Traits::PlaysTaps) WeeklyRaceViews::PlaySoftHaptic();
    if (const Ref<RaceInfoPanel> panel = InfoPanel()) panel->Open();
}

template <class Traits>
std::optional<std::string> WeeklyRaceRunView<Traits>::ComputeLeaderId(const State* state) {
    if (!HasParticipants(state)) return std::nullopt;
    return WeeklyRace::LeaderId(*state->participants, [](const Participant& p) { return Traits::Score(p); });
}

// The state event belongs to the manager's class, not to an instance, so the view can subscribe
// before a manager exists. `OnDestroy` must undo each subscription, since the event can outlive
// the view.
template <class Traits>
void WeeklyRaceRunView<Traits>::OnCreate() {
    Manager::OnRunViewStateUpdated.Subscribe(this, &WeeklyRaceRunView::OnRunViewStateUpdated);
    if (bottomCtaButton) bottomCtaButton->onClick.Subscribe(this, &WeeklyRaceRunView::OnBottomCtaClicked);
    if (rewardsPanelButton) {
        rewardsPanelButton->onClick.Subscribe(this, &WeeklyRaceRunView::OnRewardsPanelButtonClicked);
    }
}

template <class Traits>
void WeeklyRaceRunView<Traits>::OnDestroy() {
    Manager::OnRunViewStateUpdated.Unsubscribe(*this);
    if (bottomCtaButton) bottomCtaButton->onClick.Unsubscribe(*this);
    if (rewardsPanelButton) rewardsPanelButton->onClick.Unsubscribe(*this);
}

template <class Traits>
bool WeeklyRaceRunView<Traits>::TakeManager() {
    if (!_manager) _manager = Manager::Instance();
    return static_cast<bool>(_manager);
}

// Both states are stored before the drawing starts, because the race's own drawing and transition
// take no latest state as an argument.
template <class Traits>
void WeeklyRaceRunView<Traits>::ShowWithStates(const State& lastSeen, const State& latest) {
    _lastSeenState = lastSeen;
    _latestState = latest;
    BuildFromState(*_lastSeenState);
    RestartTransition();
}

template <class Traits>
void WeeklyRaceRunView<Traits>::RestartTransition() {
    // Two transitions at once would move the same participants, so the old one ends before the new
    // one starts.
    _transitionRoutine.Stop();
    _transitionRoutine = StartRoutine(TransitionToLatestAfterDelay());
}

template <class Traits>
void WeeklyRaceRunView<Traits>::CacheBottomCtaDefaults() {
    if (!bottomCtaRect && bottomCtaRoot) bottomCtaRect = ui::RectTransform::On(*bottomCtaRoot);
    _bottomCtaPop.CacheDefaults(bottomCtaRect);
}

template <class Traits>
void WeeklyRaceRunView<Traits>::PopBottomCta() {
    _bottomCtaPop.Play(bottomCtaRect, bottomCtaParticle,
                       {bottomCtaPopScale, bottomCtaPopUpOffsetY, bottomCtaPopUpDuration, bottomCtaPopDownDuration,
                        bottomCtaPopEaseUp, bottomCtaPopEaseDown});
}

// With no result pending the button merely closes the view. A loss is confirmed before the
// stage-lost view opens; a win needs a connection, and an offline tap leaves the result pending
// for another try.
template <class Traits>
void WeeklyRaceRunView<Traits>::OnBottomCtaClicked() {
    TakeManager();
    if (!_manager || !_hasPendingStageResult) {
        Close();
        return;
    }
    if (!_userWonPending) {
        _manager->ConfirmPendingStageResult();
        Close();
        OpenFailView();
        return;
    }
    if (!InternetChecker::IsConnected()) {
        WeeklyRaceViews::RefuseOffline(closeButtonRoot, node);
        return;
    }
    std::vector<RewardModel> rewards = Traits::PendingRewards(*_manager);
    // A won stage without prizes has nothing to collect, so it is confirmed like a loss but opens
    // no further view.
    if (rewards.empty()) {
        _manager->ConfirmPendingStageResult();
        Close();
        return;
    }
    // Set before `Close`, whose `OnClosed` listeners may read it. The rewards were fetched before
    // the claim, so the list shown does not depend on what the manager still holds afterwards.
    CollectButtonClicked = true;
    Close();
    _manager->ClaimPendingStageRewardsNow();
    if (const Ref<RewardUIManager> screen = RewardUIManager::Instance()) {
        screen->Show(GridRewardRequest(std::string(Traits::RewardTitle), "Tap to Collect", std::move(rewards)));
    }
}

template <class Traits>
void WeeklyRaceRunView<Traits>::OnRewardsPanelButtonClicked() {
    if (Traits::PlaysTaps) WeeklyRaceViews::PlayTap();
    if (_prizeList.IsShown()) {
        _prizeList.Close(WeeklyRaceViews::PrizeList::CloseSeconds);
    } else {
        OpenRewardsPanelForCurrentStage();
    }
}

template <class Traits>
void WeeklyRaceRunView<Traits>::StopBottomCtaTweenAndReset() {
    _bottomCtaPop.Stop(bottomCtaRect);
}
}  // namespace vintral
