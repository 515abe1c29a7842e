/*
 * Shows the running stage's leaderboard, header, prizes and result button. Two clones of the race
 * state are kept, the last one seen and the latest: a closed view only stores them, while an open
 * one builds its list or restarts a delayed transition between them. The transition slides the
 * existing rows to their new ranks and then rebuilds the list from the latest state. Ranks come
 * from one ordering throughout. A pending stage result hides the close button and brings up the
 * button to collect or continue.
 */
#include "game/races/token/VidEdudRunView.h"

#include <algorithm>
#include <cmath>

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Layout.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/Tweens.h"
#include "game/economy/rewards/RewardRequest.h"
#include "game/economy/rewards/RewardUIManager.h"
#include "game/foundation/slots/Orders.h"
#include "game/foundation/time/TimeDisplayFormatter.h"
#include "game/races/common/RaceInfoPanel.h"
#include "game/races/token/VidEdudLandingSteps.h"
#include "game/races/token/VidEdudLbElementView.h"
#include "game/races/token/VidEdudMainMenuFailView.h"
#include "game/races/token/VidEdudManager.h"
#include "game/races/weekly/WeeklyRaceRunViewImpl.h"

namespace vintral {
namespace {

/// The state's own leader when it names one, else the computed one.
std::string LeaderOf(const VidEdudRunViewState& state) {
    // The named leader comes first, so the chest marks the participant that the manager chose.
    if (!state.leaderParticipantId.empty()) return state.leaderParticipantId;
    return VidEdudRunView::ComputeLeaderId(&state).value_or("");
}

}  // namespace

// Order, leader and copies.

std::vector<VidEdudParticipantViewData> VidEdudRunView::GetOrderedParticipants(const VidEdudRunViewState* state) {
    if (!state) return {};
    std::vector<VidEdudParticipantViewData> ordered = engine::WithoutNulls(state->participants);
    // More tokens rank higher, the player wins a tie, and the id settles ties between bots, so
    // equal scores do not swap places from one update to the next. A bot with 7, the player with 5
    // and a bot with 5 rank in just that order.
    std::ranges::stable_sort(ordered, [](const VidEdudParticipantViewData& a, const VidEdudParticipantViewData& b) {
        if (a.currentTokens != b.currentTokens) return a.currentTokens > b.currentTokens;
        if (a.isUser != b.isUser) return a.isUser;
        return a.participantId < b.participantId;
    });
    return ordered;
}

bool VidEdudRunView::IsLeaderChanged(const VidEdudRunViewState* from, const VidEdudRunViewState* to) {
    // A missing state on either side counts as a change.
    return !from || !to || ComputeLeaderId(from) != ComputeLeaderId(to);
}

bool VidEdudRunView::HasVisualChange(const VidEdudRunViewState* from, const VidEdudRunViewState* to) {
    if (!from || !to) return true;
    const auto before = GetOrderedParticipants(from);
    const auto after = GetOrderedParticipants(to);
    if (before.size() != after.size()) return true;
    for (size_t i = 0; i < before.size(); ++i) {
        // Only the order, the tokens and the leader are compared. A new name or avatar alone is no
        // visual change, and the caller then rebuilds the list without animation.
        if (before[i].participantId != after[i].participantId || before[i].currentTokens != after[i].currentTokens) {
            return true;
        }
    }
    return ComputeLeaderId(from) != ComputeLeaderId(to);
}

VidEdudRunViewState VidEdudRunView::CloneState(const VidEdudRunViewState& src) {
    VidEdudRunViewState copy;
    copy.stageId = src.stageId;
    copy.leaderParticipantId = src.leaderParticipantId;
    // The list is created even for a source without one, so a clone has an empty list rather than
    // none.
    copy.participants.emplace();
    if (src.participants) {
        for (const auto& participant : *src.participants) {
            if (!participant) continue;
            VidEdudParticipantViewData data = *participant;
            // Stored states carry no badge; when the list is built, the player's badge field goes
            // through ApplyProfile.
            data.badgeId.reset();
            copy.participants->push_back(std::move(data));
        }
    }
    return copy;
}

VidEdudRunViewState VidEdudRunTraits::Clone(const VidEdudRunViewState& state) {
    return VidEdudRunView::CloneState(state);
}

std::vector<RewardModel> VidEdudRunTraits::PendingRewards(VidEdudManager& manager) {
    std::vector<RewardModel> rewards;
    // The snapshot has already dropped null entries and amounts below 1.
    for (const auto& entry : manager.GetPendingStageRewardsSnapshot()) {
        rewards.emplace_back(static_cast<GoodType>(entry.goodType), entry.amount, entry.coinEquivalent);
    }
    return rewards;
}

template class WeeklyRaceRunView<VidEdudRunTraits>;

// Opening and closing.

void VidEdudRunView::OnCreate() {
    // The chain receives a factory, so each call of it makes a new step.
    LandingStepOrder.Join("VidEdudForceRunViewShowStep", *this,
                          [] { return std::make_unique<VidEdudForceRunViewShowStep>(); });
    WeeklyRaceRunView::OnCreate();
    // The chest's resting place is noted before a transition can move it.
    CacheChestDefaults();
}

void VidEdudRunView::OnDestroy() {
    WeeklyRaceRunView::OnDestroy();
    // The sequence's callbacks use this view and its rows, so it must not run on after the view is
    // destroyed.
    _transitionSequence.Kill();
}

void VidEdudRunView::OnOpenedWithState() {
    if (!_manager->HasPendingStageResult()) return;
    _manager->NotifyPendingStageResultShownToUser();
    RefreshBottomCta();
}

void VidEdudRunView::OpenFailView() {
    if (vidEdudMainMenuFailView) vidEdudMainMenuFailView->Open();
}

// The list.

Routine VidEdudRunView::TransitionToLatestAfterDelay() {
    if (transitionDelaySeconds > 0) co_await Seconds(transitionDelaySeconds);
    // The states are tested only after the wait, since they may have changed while the routine
    // slept.
    if (!_lastSeenState || !_latestState) co_return;
    if (HasVisualChange(&*_lastSeenState, &*_latestState)) {
        AnimateStateTransition(*_lastSeenState, *_latestState);
    } else {
        BuildListFromState(*_latestState);
    }
}

void VidEdudRunView::ClearList() {
    for (const Ref<VidEdudLbElementView>& element : _elements) {
        if (element) element->node.Destroy();
    }
    // The rows, their index by id and the participants describe one list and are emptied together,
    // or the index would go on holding destroyed rows.
    _elements.clear();
    _elementById.clear();
    _participants.clear();
}

void VidEdudRunView::BuildListFromState(const VidEdudRunViewState& state) {
    ClearList();
    if (!HasParticipants(&state)) {
        Log::Error("[VidEdudRunView] BuildListFromState: state or participants empty.");
        return;
    }
    if (!lbContainer || !lbPrefab) {
        Log::Error("[VidEdudRunView] lbContainer or lbPrefab is not set.");
        return;
    }
    // The leader is settled before the loop, because each row is told at its creation whether it
    // leads.
    _currentLeaderId = LeaderOf(state);
    int rank = 1;
    for (VidEdudParticipantViewData data : GetOrderedParticipants(&state)) {
        // The loop variable is a copy, so whatever ApplyProfile writes into the player's name and
        // looks does not reach the stored state.
        if (data.isUser) WeeklyRaceViews::ApplyProfile(data.displayName, data.avatarId, data.frameId, data.badgeId);
        _participants.push_back(data);
        const Ref<VidEdudLbElementView> row = lbPrefab(lbContainer->node);
        if (!row) continue;
        row->node.SetLocalScale(1);
        const WeeklyRaceViews::Face face = WeeklyRaceViews::ResolveFace(data.avatarId, data.frameId, data.badgeId);
        const auto& material = data.isUser ? userNameFontMaterial : botNameFontMaterial;
        row->Initialize(data.participantId, data.isUser, data.isUser ? userRacerCardSprite : botRacerCardSprite,
                        face.avatar, face.frame, face.badge, material ? &*material : nullptr,
                        data.isUser ? userNameFontColor : botNameFontColor, data.displayName, data.currentTokens, rank,
                        !_currentLeaderId.empty() && _currentLeaderId == data.participantId);
        _elements.push_back(row);
        _elementById[data.participantId] = row;
        ++rank;
    }
}

void VidEdudRunView::AnimateStateTransition(const VidEdudRunViewState& from, const VidEdudRunViewState& to) {
    // With no rows on screen there is nothing to slide, so the new state is built directly.
    if (!lbContainer || _elements.empty()) {
        BuildListFromState(to);
        return;
    }
    struct Place {
        int rank;
        int tokens;
        bool isLeader;
    };
    const std::string leader = LeaderOf(to);
    // Ranks are looked up by participant id because the rows still stand in the order of the old
    // state.
    std::map<std::string, Place, std::less<>> ranking;
    int rank = 1;
    for (const VidEdudParticipantViewData& data : GetOrderedParticipants(&to)) {
        ranking[data.participantId] = {rank++, data.currentTokens, data.participantId == leader};
    }

    // The layout is brought up to date before the rows are measured, then switched off, as it
    // would otherwise pull the rows back to its own places while they slide.
    ui::RebuildLayout(lbContainer->node);
    if (const Ref<ui::LayoutGroup> layout = lbContainer->node.Get<ui::LayoutGroup>()) layout->SetEnabled(false);
    const auto* first = ui::RectTransform::On(_elements.front()->node);
    const Vec2 origin = first ? first->Anchored() : Vec2{};
    const auto* second = _elements.size() > 1 ? ui::RectTransform::On(_elements[1]->node) : nullptr;
    // The distance between the first two rows serves as the step for the whole list. A single row
    // gives a step of 0 and stays at the origin.
    const float dy = second ? second->Anchored().y - origin.y : 0;

    // An unfinished transition is ended first, so that two sequences do not pull at the same rows.
    _transitionSequence.Kill();
    Sequence sequence = tween::Sequence(*this);
    _transitionSequence = sequence;
    const bool chestJumps = IsLeaderChanged(&from, &to) && chestImage;
    float slidesStart = 0;
    if (chestJumps) {
        // This matters when the chest image was not yet set at creation; once the defaults are
        // noted, the call changes nothing.
        CacheChestDefaults();
        Node& chest = chestImage->node;
        sequence.Append(tween::Scale(chest, _chestDefaultScale * chestUpScale, chestUpDuration).Eased(chestUpEase))
            .Join(tween::Anchored(chest, _chestDefaultAnchoredPos + Vec2{0, chestUpMoveY}, chestUpDuration)
                      .Eased(chestUpEase));
        // The slides wait for the chest to rise: with a rise of 0.3 seconds they begin at 0.3, and
        // without a change of leader at 0.
        slidesStart = chestUpDuration;
    }
    // The ranking is captured by value because the callback runs after this function has returned.
    sequence.InsertCallback(slidesStart, [this, ranking] {
        for (const Ref<VidEdudLbElementView>& element : _elements) {
            if (!element) continue;
            const auto place = ranking.find(element->ParticipantId());
            if (place == ranking.end()) continue;
            element->SetRank(place->second.rank);
            element->SetTokens(place->second.tokens);
            element->SetLeader(place->second.isLeader);
        }
    });
    for (const Ref<VidEdudLbElementView>& element : _elements) {
        if (!element) continue;
        const auto place = ranking.find(element->ParticipantId());
        // A row whose participant is absent from the new state stays put until the rebuild at the
        // end removes it.
        if (place == ranking.end()) continue;
        // With the first row at y -50 and the second at -170 the step is -120, so rank 3 goes to
        // -50 - 240 = -290.
        const Vec2 slot{origin.x, origin.y + dy * static_cast<float>(place->second.rank - 1)};
        // Every slide is inserted at the same time, so the rows move together and not one after
        // another.
        sequence.Insert(slidesStart, tween::Anchored(element->node, slot, listMoveDuration).Eased(listMoveEase));
    }
    if (chestJumps) {
        Node& chest = chestImage->node;
        // The chest returns to its noted defaults and not to values read now, when it is still
        // raised and enlarged.
        sequence.Append(tween::Scale(chest, _chestDefaultScale, chestDownDuration).Eased(chestDownEase))
            .Join(tween::Anchored(chest, _chestDefaultAnchoredPos, chestDownDuration).Eased(chestDownEase));
    }
    sequence.OnComplete([this] {
        // The latest state may be newer than the one this transition was started for, so the final
        // list is built from it.
        if (_latestState) _lastSeenState = CloneState(*_latestState);
        // The rebuild comes before the layout is switched on again. The slid rows are still
        // children in their old order, and the layout would put them back there.
        if (_lastSeenState) BuildListFromState(*_lastSeenState);
        if (!lbContainer) return;
        if (const Ref<ui::LayoutGroup> layout = lbContainer->node.Get<ui::LayoutGroup>()) layout->SetEnabled(true);
    });
}

void VidEdudRunView::OnRunViewStateUpdated(const VidEdudRunViewState& state) {
    if (!HasParticipants(&state)) return;
    // The latest state moves to last seen before it is overwritten: after states A and then B, the
    // transition runs from A to B.
    if (_latestState) _lastSeenState = CloneState(*_latestState);
    _latestState = CloneState(state);
    // A closed view stops here with both states stored.
    if (!_isOpen) return;
    if (_hasBuiltInitialList) {
        RestartTransition();
    } else {
        // The first list gets the same state on both sides, which leaves no difference to animate.
        ShowWithStates(*_latestState, *_latestState);
    }
    RefreshBottomCta();
    UpdateCloseButtonVisibility();
}

// The header.

void VidEdudRunView::ShowStage(int stageId) {
    UpdateStageBackgroundForStage(stageId);
    UpdateStageText(stageId);
}

void VidEdudRunView::UpdateStageText(int stageId) {
    if (stageText) stageText->SetText(WeeklyRaceViews::StageName(stageId));
}

void VidEdudRunView::UpdateStageBackgroundForStage(int stageId) {
    if (backgroundTop) {
        // The sprite follows the stage id, with one image for each of three stages.
        backgroundTop->sprite =
            WeeklyRaceViews::ByStage(stageId, stage1BackgroundTop, stage2BackgroundTop, stage3BackgroundTop);
    }
    if (chestImage) chestImage->sprite = WeeklyRaceViews::ByStage(stageId, stage1Chest, stage2Chest, stage3Chest);
}

void VidEdudRunView::RefreshStageInfoText() {
    if (!stageInfoText) return;
    const VidEdudStageConfig* stage = _manager ? _manager->GetStageConfigById(_manager->CurrentStageId()) : nullptr;
    if (!stage) {
        // The text is cleared, so that a previous stage's minutes do not remain on show.
        stageInfoText->SetText({});
        return;
    }
    // Seconds are cut to whole minutes with a floor of 1, as in the stage popup: 150 seconds read
    // as 2, and 30 as 1.
    const int minutes = std::max(stage->stageDurationSeconds / 60, 1);
    stageInfoText->SetText(fmt::format(
        "Compete with other players for <color=#F2C50D>{0} minutes</color>, win the race and collect great rewards!",
        minutes));
}

void VidEdudRunView::RefreshTimeTextOnce() {
    TimeSpan remaining;
    // No measurable stage clears the text, whereas a stage whose time has run out is still
    // measured and reads as finished below.
    if (!_manager || !_manager->TryGetStageRemaining(remaining)) {
        SetUpperTimeText({});
        return;
    }
    SetUpperTimeText(remaining <= TimeSpan() ? "Finished!" : TimeDisplayFormatter::FormatRemaining(remaining));
}

void VidEdudRunView::UpdateCloseButtonVisibility() {
    // A pending result has to be answered through the bottom button, so the close button is hidden
    // until then. Without a manager it stays visible.
    WeeklyRaceViews::SetShown(closeButtonRoot, !TakeManager() || !_manager->HasPendingStageResult());
}

// The stage's prizes.

const VidEdudStageConfig* VidEdudRunView::ShownStageConfig() const {
    if (!_manager) return nullptr;
    // The state on show goes before the manager's current stage, so the prizes match the list on
    // screen even when the two differ.
    return _manager->GetStageConfigById(_latestState ? _latestState->stageId : _manager->CurrentStageId());
}

void VidEdudRunView::RefreshRewardsPanelButton() {
    if (!rewardsPanelButton) return;
    TakeManager();
    const VidEdudStageConfig* stage = ShownStageConfig();
    // This is the same test that OpenRewardsPanelForCurrentStage makes, so the button is not shown
    // for a stage without prizes.
    rewardsPanelButton->node.SetActive(stage && stage->rewards && !stage->rewards->empty());
}

void VidEdudRunView::OpenRewardsPanelForCurrentStage() {
    if (!TakeManager() || !rewardsPanelRoot || !rewardsPanelContent) return;
    const VidEdudStageConfig* stage = ShownStageConfig();
    if (!stage || !stage->rewards || stage->rewards->empty()) return;
    std::vector<Ref<Node>> icons;
    for (const auto& entry : *stage->rewards) {
        // Null entries are skipped, so there can be fewer icons than configured entries.
        if (entry) icons.push_back(VidEdudUtilities::GetRewardObject(*entry, false));
    }
    _prizeList.Open(*this, rewardsPanelRoot, rewardsPanelContent, icons, WeeklyRaceViews::PrizeList::OpenSeconds,
                    WeeklyRaceViews::PrizeList::AutoCloseSeconds);
}

// The stage's result.

void VidEdudRunView::RefreshBottomCta() {
    if (!bottomCtaRoot || !bottomCtaLabel || !TakeManager()) return;
    // Both values are stored even when nothing is pending, so the view does not keep the result of
    // an earlier stage.
    _hasPendingStageResult = _manager->HasPendingStageResult();
    _userWonPending = _manager->PendingUserWon();
    if (!_hasPendingStageResult) {
        WeeklyRaceViews::SetShown(bottomCtaRoot, false);
        return;
    }
    WeeklyRaceViews::SetShown(bottomCtaRoot, true);
    // The click mark is cleared whenever the button is shown for a result, so that an earlier
    // click does not count for this one.
    CollectButtonClicked = false;
    bottomCtaLabel->SetText(_userWonPending ? "Collect" : "Continue");
    PlayBottomCtaPop();
}

void VidEdudRunView::PlayBottomCtaPop() {
    if (!bottomCtaRoot || !bottomCtaRect) return;
    // The button's resting values are noted before the pop changes them.
    CacheBottomCtaDefaults();
    WeeklyRaceViews::SetShown(bottomCtaRoot, true);
    PopBottomCta();
}

void VidEdudRunView::CacheChestDefaults() {
    // The defaults are taken once only. A later reading could fall in the middle of a jump and
    // make the raised chest its resting place.
    if (_chestDefaultsCached || !chestImage) return;
    _chestDefaultScale = chestImage->node.LocalScale();
    if (const auto* rect = ui::RectTransform::On(chestImage->node)) _chestDefaultAnchoredPos = rect->Anchored();
    _chestDefaultsCached = true;
}

}  // namespace vintral
