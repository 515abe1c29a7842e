/*
 * Shows a race stage as lanes side by side and moves the runners when the race state changes. An
 * update is cloned into _latestState; the first one builds the lanes, later ones keep them, and
 * both restart the transition coroutine. That coroutine moves the runners, marks the leader and,
 * after a pause, refreshes the result and prize buttons. _lanes holds the lanes in slot order and
 * _laneById finds them by participant id, so the two must be filled and emptied together.
 */
#include "game/races/rope/KnittingRaceRunView.h"

#include <algorithm>

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/economy/rewards/RewardRequest.h"
#include "game/economy/rewards/RewardUIManager.h"
#include "game/foundation/slots/Orders.h"
#include "game/foundation/time/TimeDisplayFormatter.h"
#include "game/races/common/RaceInfoPanel.h"
#include "game/races/rope/KnittingRaceLandingSteps.h"
#include "game/races/rope/KnittingRaceMainMenuFailView.h"
#include "game/races/rope/KnittingRaceManager.h"
#include "game/races/weekly/WeeklyRaceDisplay.h"
#include "game/races/weekly/WeeklyRaceRunViewImpl.h"

namespace vintral {
namespace {

/// After the runners have moved, before the result shows.
constexpr float SettleSeconds = 0.6f;

}  // namespace

// Copies field by field, so a new field in the state must be added here or the copy keeps its
// default. A source without a participants list gives a copy with an empty list, not a missing
// one.
KnittingRaceRunViewState KnittingRaceRunView::CloneState(const KnittingRaceRunViewState& src) {
    KnittingRaceRunViewState copy;
    copy.stageId = src.stageId;
    copy.maxStep = src.maxStep;
    copy.leaderParticipantId = src.leaderParticipantId;
    copy.participants.emplace();
    if (src.participants) {
        for (const auto& participant : *src.participants) copy.participants->push_back(participant);
    }
    return copy;
}

KnittingRaceRunViewState KnittingRaceRunTraits::Clone(const KnittingRaceRunViewState& state) {
    return KnittingRaceRunView::CloneState(state);
}

std::vector<RewardModel> KnittingRaceRunTraits::PendingRewards(KnittingRaceManager& manager) {
    return manager.GetPendingStageRewardsSnapshot();
}

// The header declares this instantiation extern, so other units rely on the members generated
// here; without this line they would fail to link.
template class WeeklyRaceRunView<KnittingRaceRunTraits>;

void KnittingRaceRunView::OnCreate() {
    LandingStepOrder.Join("KnittingRaceForceRunViewShowStep", *this,
                          [] { return std::make_unique<KnittingRaceForceRunViewShowStep>(); });
    WeeklyRaceRunView::OnCreate();
}

// The background follows the given stage id, while the stage text asks the manager for its current
// stage.
void KnittingRaceRunView::ShowStage(int stageId) {
    UpdateRaceBackgroundForStage(stageId);
    UpdateStageText();
}

// Destroys the nodes first, while the references still reach them, then drops both containers so
// that no lookup by id can return a destroyed lane.
void KnittingRaceRunView::ClearLanes() {
    for (const Ref<KnittingRaceLaneView>& lane : _lanes) {
        if (lane) lane->node.Destroy();
    }
    _lanes.clear();
    _laneById.clear();
}

// Replaces all lanes. The old ones go before the checks, so a state without participants or a
// missing prefab leaves the race empty rather than showing stale runners.
void KnittingRaceRunView::BuildLanesFromState(const KnittingRaceRunViewState& state) {
    ClearLanes();
    if (!HasParticipants(&state)) {
        Log::Error("[KnittingRaceRunView] BuildLanesFromState: state or participants empty.");
        return;
    }
    if (!lanesContainer || !lanePrefab) {
        Log::Error("[KnittingRaceRunView] lanesContainer or lanePrefab is not set.");
        return;
    }
    const int count = static_cast<int>(state.participants->size());
    // Slots are sized by the full participant count before any lane is made, so the backgrounds
    // and the lanes use the same LaneSize and SlotX.
    UpdateRaceVisualsForParticipantCount(count);

    const Sprite& chest = WeeklyRaceViews::ByStage(state.stageId, stage1Chest, stage2Chest, stage3Chest);
    const Vec2 laneSize = LaneSize(count);
    int index = 0;
    for (const auto& participant : *state.participants) {
        if (!participant) continue;
        // Works on a copy, so the profile applied to the user's lane does not change the state.
        // The profile must be applied before ResolveFace, which takes the avatar, frame and badge
        // from this copy.
        KnittingRaceParticipantViewData data = *participant;
        if (data.isUser) WeeklyRaceViews::ApplyProfile(data.displayName, data.avatarId, data.frameId, data.badgeId);
        const Ref<KnittingRaceLaneView> lane = lanePrefab(lanesContainer->node, laneSize);
        if (!lane) continue;
        lane->node.SetLocalScale(1);
        if (auto* rect = ui::RectTransform::On(lane->node)) rect->SetAnchored({SlotX(index, count), 0});
        // The last argument staggers the sway by slot: at the default 0.15 the first lane gets 0,
        // the second 0.15 and the third 0.3. A negative setting counts as 0.
        lane->Initialize(data, WeeklyRaceViews::ResolveFace(data.avatarId, data.frameId, data.badgeId),
                         data.isUser ? userLook : botLook, data.isUser, chest,
                         std::max(swayDelayBetweenLanes, 0.0f) * static_cast<float>(index));
        lane->SetLeader(false);
        _lanes.push_back(lane);
        _laneById[data.participantId] = lane;
        // Advances only when a lane was made, so skipped entries leave no gap between the lanes.
        ++index;
    }

    // The state's own leader id comes first and a computed one is the fallback. If both are empty,
    // no lane is marked.
    const std::string leader =
        !state.leaderParticipantId.empty() ? state.leaderParticipantId : ComputeLeaderId(&state).value_or("");
    if (!leader.empty()) {
        // A rebuild marks the leader even when it has not changed.
        _currentLeaderId.clear();
        UpdateLeader(leader);
    }
}

// Takes the gaps off the width and splits the rest evenly. With the default width of 1000, five
// lanes get (1000 - 8 * 4) / 5 = 193.6 each, while three would get 328 and are capped at 250. A
// count of 0 is treated as one lane, which avoids dividing by zero.
Vec2 KnittingRaceRunView::LaneSize(int count) const {
    const float width = lanesArea.x;
    const float height = lanesArea.y;
    const int lanes = std::max(count, 1);
    const float room = (width - LaneSpacing * static_cast<float>(lanes - 1)) / static_cast<float>(lanes);
    return {std::min(room, MaxLaneWidth), height};
}

// Offsets are measured from the middle of the row. For five lanes the pitch is 193.6 + 8 = 201.6,
// so slot 0 lies at -403.2, slot 2 at 0 and slot 4 at 403.2. An even count has no lane at 0: two
// lanes lie at -129 and 129.
float KnittingRaceRunView::SlotX(int index, int count) const {
    const float pitch = LaneSize(count).x + LaneSpacing;
    return (static_cast<float>(index) - static_cast<float>(count - 1) / 2) * pitch;
}

void KnittingRaceRunView::UpdateRaceVisualsForParticipantCount(int count) {
    const Vec2 laneSize = LaneSize(count);
    if (!raceRectangles.empty()) {
        if (count > static_cast<int>(raceRectangles.size())) {
            Log::Info("[KnittingRaceRunView] participantCount ({0}) > raceRectangles.Count ({1}). Clamping.", count,
                      raceRectangles.size());
        }
        for (size_t i = 0; i < raceRectangles.size(); ++i) {
            const Ref<Node>& rectangle = raceRectangles[i];
            if (!rectangle) continue;
            rectangle->SetActive(count > 0 && static_cast<int>(i) < count);
            if (auto* rect = ui::RectTransform::On(*rectangle)) {
                rect->SetSize(laneSize);
                rect->SetAnchored({SlotX(static_cast<int>(i), count), 0});
            }
        }
    }
    if (!raceLines.empty()) {
        const int activeLines = std::max(count - 1, 0);
        if (activeLines > static_cast<int>(raceLines.size())) {
            Log::Info("[KnittingRaceRunView] activeLines ({0}) > raceLines.Count ({1}). Clamping.", activeLines,
                      raceLines.size());
        }
        for (size_t i = 0; i < raceLines.size(); ++i)
            WeeklyRaceViews::SetShown(raceLines[i], static_cast<int>(i) < activeLines);
    }
}

// Marks the new leader and unmarks the others in one pass. An unchanged id returns at once, so a
// caller that needs the marks set again must clear _currentLeaderId first. An id without a lane
// leaves every lane unmarked.
void KnittingRaceRunView::UpdateLeader(const std::string& newLeaderId) {
    if (newLeaderId == _currentLeaderId) return;
    _currentLeaderId = newLeaderId;
    for (const Ref<KnittingRaceLaneView>& lane : _lanes) {
        if (lane) lane->SetLeader(lane->ParticipantId() == newLeaderId);
    }
}

// Plays the change towards _latestState in order: runners, leader, pause, result. The state is
// read after the delay, not captured before it.
Routine KnittingRaceRunView::TransitionToLatestAfterDelay() {
    if (!_latestState || !_latestState->participants) co_return;
    if (transitionDelaySeconds > 0) co_await Seconds(transitionDelaySeconds);
    // The state can be reset during the wait, so it is checked again before it is dereferenced.
    if (!_latestState) co_return;
    ApplyStateSteps(*_latestState, true);
    const std::string leader = !_latestState->leaderParticipantId.empty()
                                   ? _latestState->leaderParticipantId
                                   : ComputeLeaderId(&*_latestState).value_or("");
    if (!leader.empty()) UpdateLeader(leader);
    co_await Seconds(SettleSeconds);
    // Comes after the pause because this can show the winner card and confetti, which would
    // otherwise appear while the runners are still moving.
    RefreshBottomCta();
    RefreshRewardsPanelButton();
}

// Moves existing lanes only; a participant whose id has no lane is passed over, and none is made
// for it.
void KnittingRaceRunView::ApplyStateSteps(const KnittingRaceRunViewState& state, bool animated) {
    if (!state.participants) return;
    for (const auto& participant : *state.participants) {
        if (!participant) continue;
        const auto lane = _laneById.find(participant->participantId);
        if (lane != _laneById.end() && lane->second) lane->second->SetProgress(participant->currentStep, animated);
    }
}

// Updates are ignored while the view is closed or when they carry no participants, so _latestState
// keeps its previous value then.
void KnittingRaceRunView::OnRunViewStateUpdated(const KnittingRaceRunViewState& newState) {
    if (!_isOpen || !HasParticipants(&newState)) return;
    // The flag alone is not enough: BuildFromState sets it even when the build gave up early.
    // Checking _lanes as well lets the next update try the build again.
    if (_hasBuiltInitialLanes && !_lanes.empty()) {
        // The old state must be saved before it is overwritten on the next line.
        _lastSeenState = _latestState;
        _latestState = CloneState(newState);
    } else {
        _lastSeenState = CloneState(newState);
        _latestState = CloneState(newState);
        UpdateRaceBackgroundForStage(newState.stageId);
        UpdateStageText();
        RefreshStageInfoText();
        BuildLanesFromState(*_latestState);
        _hasBuiltInitialLanes = true;
    }
    // Must follow the assignment of _latestState, which the transition reads.
    RestartTransition();
}

// The stage's result.

void KnittingRaceRunView::RefreshBottomCta() {
    if (!bottomCtaRoot) return;
    if (!TakeManager() || !_latestState) {
        WeeklyRaceViews::SetShown(bottomCtaRoot, false);
        _hasPendingStageResult = false;
        _userWonPending = false;
        WeeklyRaceViews::SetShown(confettiFullScreen, false);
        UpdateCloseButtonVisibility();
        StopBottomCtaTweenAndReset();
        return;
    }
    // A pending result counts only for the stage on show. If stage 2 is pending while stage 1 is
    // shown, the button is hidden as if there were no result.
    if (_manager->HasPendingStageResult() && _manager->PendingStageId() == _latestState->stageId) {
        _hasPendingStageResult = true;
        _userWonPending = _manager->PendingUserWon();
        _manager->NotifyPendingStageResultShownToUser();
        if (bottomCtaLabel) bottomCtaLabel->SetText(_userWonPending ? "Collect" : "Continue");
        // Read before the button is shown, so the pop plays only when it goes from hidden to
        // visible and not on every refresh.
        const bool wasHidden = !bottomCtaRoot->ActiveSelf();
        WeeklyRaceViews::SetShown(bottomCtaRoot, true);
        WeeklyRaceViews::SetShown(confettiFullScreen, _userWonPending);
        ShowWinnerCardForWinnerLane();
        if (wasHidden) PlayBottomCtaPopAnimation();
        // Has to come after the button is shown, since the close button's visibility is taken from
        // the button's active state.
        UpdateCloseButtonVisibility();
        return;
    }
    _hasPendingStageResult = false;
    _userWonPending = false;
    WeeklyRaceViews::SetShown(bottomCtaRoot, false);
    WeeklyRaceViews::SetShown(confettiFullScreen, false);
    ClearWinnerCards();
    UpdateCloseButtonVisibility();
    StopBottomCtaTweenAndReset();
}

// Takes the winner from ComputeLeaderId without trying leaderParticipantId first. With no winner
// every card is hidden, as the empty check keeps a lane with an empty id from matching.
void KnittingRaceRunView::ShowWinnerCardForWinnerLane() {
    const std::string winner = _latestState ? ComputeLeaderId(&*_latestState).value_or("") : "";
    for (const Ref<KnittingRaceLaneView>& lane : _lanes) {
        if (!lane) continue;
        if (!winner.empty() && lane->ParticipantId() == winner) {
            lane->ShowWinnerCardAnimated();
        } else {
            lane->HideWinnerCard();
        }
    }
}

void KnittingRaceRunView::ClearWinnerCards() {
    for (const Ref<KnittingRaceLaneView>& lane : _lanes) {
        if (lane) lane->HideWinnerCard();
    }
}

// Without stored defaults or a rect the button simply appears, with no animation.
void KnittingRaceRunView::PlayBottomCtaPopAnimation() {
    if (_bottomCtaPop.HasDefaults() && bottomCtaRect) PopBottomCta();
}

void KnittingRaceRunView::OpenFailView() {
    if (knittingRaceMainMenuFailView) knittingRaceMainMenuFailView->Open();
}

// The stage's prizes.

bool KnittingRaceRunView::HasRewards(int stageId) const {
    if (!_manager) return false;
    const KnittingRaceStageConfig* stage = _manager->GetStageConfigById(stageId);
    return stage && stage->rewards && !stage->rewards->empty();
}

void KnittingRaceRunView::RefreshRewardsPanelButton() {
    if (!rewardsPanelButton) return;
    TakeManager();
    rewardsPanelButton->node.SetActive(_latestState && HasRewards(_latestState->stageId));
}

void KnittingRaceRunView::OpenRewardsPanelForCurrentStage() {
    if (!TakeManager() || !_latestState || !HasRewards(_latestState->stageId)) return;
    // The stage and its rewards need no further null check, because HasRewards has just tested
    // both for the same id.
    const KnittingRaceStageConfig* stage = _manager->GetStageConfigById(_latestState->stageId);
    OpenPanelAnimatedInternal(WeeklyRaceViews::PrizeList::OpenSeconds, WeeklyRaceViews::PrizeList::AutoCloseSeconds,
                              true, *stage->rewards);
}

void KnittingRaceRunView::OpenPanelAnimatedInternal(
    float openDuration, float autoCloseSeconds, bool autoClose,
    const std::vector<std::optional<KnittingRaceStageConfig::RewardEntry>>& rewards) {
    if (!rewardsPanelRoot || !rewardsPanelContent) return;
    std::vector<Ref<Node>> icons;
    // Empty entries are skipped, so there can be fewer icons than entries.
    for (const auto& entry : rewards) {
        if (entry)
            icons.push_back(WeeklyRace::GetRewardObject(entry->goodType, entry->amount, entry->coinEquivalent, false));
    }
    _prizeList.Open(*this, rewardsPanelRoot, rewardsPanelContent, icons, openDuration,
                    autoClose ? autoCloseSeconds : 0);
}

// The header.

void KnittingRaceRunView::UpdateCloseButtonVisibility() {
    WeeklyRaceViews::SetShown(closeButtonRoot, !bottomCtaRoot || !bottomCtaRoot->ActiveSelf());
}

void KnittingRaceRunView::UpdateStageText() {
    if (!stageText) return;
    stageText->SetText(WeeklyRaceViews::StageName(_manager ? _manager->CurrentStageId() : -1));
}

void KnittingRaceRunView::RefreshStageInfoText() {
    if (!stageInfoText) return;
    const KnittingRaceStageConfig* stage =
        _manager ? _manager->GetStageConfigById(_manager->CurrentStageId()) : nullptr;
    stageInfoText->SetText(stage ? fmt::format("Beat <color=#F2C50D>{0} levels</color> before others to win the prize!",
                                               stage->stageWinRequirement)
                                 : std::string());
}

// Clears the text when there is no manager or no remaining time to be had.
void KnittingRaceRunView::RefreshTimeTextOnce() {
    TimeSpan remaining;
    SetUpperTimeText(_manager && _manager->TryGetActiveRemaining(remaining)
                         ? TimeDisplayFormatter::FormatRemaining(remaining)
                         : std::string());
}

// All three images must be set or none is changed. A stage without a sprite of its own keeps the
// picture already there.
void KnittingRaceRunView::UpdateRaceBackgroundForStage(int stageId) {
    if (!raceBackGround || !backgroundTop || !chestImage) return;
    const auto replace = [](ui::Image& image, const Sprite& sprite) {
        if (sprite) image.sprite = sprite;
    };
    replace(*raceBackGround,
            WeeklyRaceViews::ByStage(stageId, stage1RaceBackground, stage2RaceBackground, stage3RaceBackground));
    replace(*backgroundTop,
            WeeklyRaceViews::ByStage(stageId, stage1BackgroundTop, stage2BackgroundTop, stage3BackgroundTop));
    replace(*chestImage, WeeklyRaceViews::ByStage(stageId, stage1Chest, stage2Chest, stage3Chest));
}

}  // namespace vintral
