/*
 * Shows a race's standings as a row of cards and animates the change since the player last looked.
 * InitUI clones the last seen and the latest standings and builds the row in the old order; Open
 * slides the panel up, and the end of that slide starts the routine that moves the cards, the
 * crown and the scores to the new standings. Close stores the latest standings as last seen, which
 * makes them the starting order next time. InitUI has to come first, because Open and Close do
 * nothing until it has set `_isUIActive`.
 */
#pragma once

#include <algorithm>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/Routine.h"
#include "engine/ui/Layout.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/Tweens.h"
#include "game/levels/outcome/OutcomeViews.h"
#include "game/races/weekly/WeeklyRace.h"
#include "game/races/weekly/WeeklyRaceSuccessLane.h"
#include "game/races/weekly/WeeklyRaceViews.h"

namespace vintral {

/// A weekly race's panel on the win screen: the running stage's participants as a row of cards from the worst placed
/// on the left to the best on the right, the stage and the time left. It waits below its place, slides up when the
/// screen shows its buttons, and then moves the cards from the order that the player saw last to the new one.
/// `Traits` names the race's manager, its records and its card, and how a participant scores; the race's panel says
/// when it shows and how its countdown runs.
template <class Traits>
class WeeklyRaceSuccessView : public OutcomeView {
public:
    using Manager = typename Traits::Manager;
    using State = typename Traits::State;
    using Participant = typename Traits::Participant;
    using Lane = typename Traits::Lane;

    static constexpr float SlideSeconds = 0.6f;

    /// Bots before the player on a tie, and bots among themselves by id, ordinal.
    static std::vector<Participant> GetParticipantsOrderedWorstToBest(const State* state) {
        if (!state) return {};
        std::vector<Participant> ordered = engine::WithoutNulls(state->participants);
        // Scores rise from front to back, so index 0 is the worst place. With bots b and a and the
        // player all at 5 and bot c at 3, the result is c, a, b, player.
        std::ranges::stable_sort(ordered, [](const Participant& a, const Participant& b) {
            if (Traits::Score(a) != Traits::Score(b)) return Traits::Score(a) < Traits::Score(b);
            if (a.isUser != b.isUser) return b.isUser;
            return a.participantId < b.participantId;
        });
        return ordered;
    }

    /// The first with the best score, but the player takes a tie from a bot.
    static std::optional<std::string> ComputeLeaderIdList(const std::vector<Participant>& participants) {
        return WeeklyRace::LeaderId(participants, [](const Participant& p) { return Traits::Score(p); });
    }

    static std::optional<std::string> ComputeLeaderId(const State* state) {
        if (!state || !state->participants || state->participants->empty()) return std::nullopt;
        return ComputeLeaderIdList(engine::WithoutNulls(state->participants));
    }

    /// Whether anyone stands elsewhere in the worst-to-best order; scores alone are no change.
    static bool HasAnyRankChange(const State* previous, const State* current) {
        // With nothing to compare, the answer is a change, as it is below when the number of
        // racers differs.
        if (!previous || !current) return true;
        const auto before = GetParticipantsOrderedWorstToBest(previous);
        const auto after = GetParticipantsOrderedWorstToBest(current);
        if (before.size() != after.size()) return true;
        for (size_t i = 0; i < after.size(); ++i) {
            if (before[i].participantId != after[i].participantId) return true;
        }
        return false;
    }

    static std::optional<std::string> FindUserParticipantId(const State* state) {
        if (!state || !state->participants) return std::nullopt;
        for (const auto& participant : *state->participants) {
            if (participant && participant->isUser) return participant->participantId;
        }
        return std::nullopt;
    }

    bool IsUIActive() const { return _isUIActive; }

    void InitUI() override {
        // This has to precede the parking at the end of InitUI, or the parked height would be
        // taken for the open one.
        CacheOpenPosY();
        if (!_manager) _manager = Manager::Instance();
        // ShouldPrepare is asked first, so a screen that doesn't show the panel never makes the
        // manager create a run state.
        const State* current =
            _manager && ShouldPrepare(*_manager) ? _manager->GetOrCreateCurrentRunViewState() : nullptr;
        if (!current || !current->participants || current->participants->empty()) {
            node.SetActive(false);
            _isUIActive = false;
            return;
        }
        const State* saved = _manager->LastSeenSuccessViewState();
        // Saved standings count only when they have participants and belong to the same stage.
        // Otherwise the current ones stand on both sides of the comparison.
        const bool savedFits =
            saved && saved->participants && !saved->participants->empty() && saved->stageId == current->stageId;
        // The view keeps its own clones because the slide's end, the routine and Close read them
        // long after these pointers were fetched.
        _lastSeenState = Traits::Clone(savedFits ? *saved : *current);
        _latestState = Traits::Clone(*current);
        _shouldPlayRankTransition = HasAnyRankChange(&*_lastSeenState, &*_latestState);
        // With the order unchanged, the row is built from the latest standings, so new scores show
        // at once and no transition runs.
        if (!_shouldPlayRankTransition) _lastSeenState = Traits::Clone(*_latestState);

        node.SetActive(true);
        _isUIActive = true;
        SetLayoutEnabled(true);
        DressForStage(_latestState->stageId, CountOf(*_latestState));
        BuildLanesFromState(&*_lastSeenState);
        UpdateStageText();
        if (rectTransform) rectTransform->SetAnchoredY(ParkedY());
    }

    // The countdown starts even when there is no rect to slide. The rank transition doesn't, since
    // it is launched only from the slide's completion.
    void Open() override {
        if (!_isUIActive) return;
        StartOrStopTimerLoop();
        if (!rectTransform) return;
        tween::Kill(rectTransform->node);
        tween::AnchoredY(rectTransform->node, _openPosY, SlideSeconds).Eased(Ease::OutCubic).OnComplete([this] {
            // The panel may have been hidden or disabled during the slide, so its state is checked
            // again before the routine starts.
            if (_isUIActive && node.IsActive() && IsEnabled()) StartRankTransitionRoutine();
        });
    }

    void Close() override {
        if (!_isUIActive) return;
        if (!_manager) _manager = Manager::Instance();
        // The latest standings are saved whether or not the cards finished moving, so a transition
        // cut short by closing is not replayed from the old order.
        if (_manager && _latestState) _manager->SetLastSeenSuccessViewState(Traits::Clone(*_latestState));
        if (rectTransform) tween::Kill(rectTransform->node);
        StopTimerLoop();
        _transitionRoutine.Stop();
        node.SetActive(false);
    }

    Ref<ui::RectTransform> rectTransform;
    Ref<ui::Text> stageText;
    Ref<ui::Text> timerText;
    Ref<ui::RectTransform> lanesContainer;
    Ref<ui::LayoutGroup> lanesLayoutGroup;
    /// Makes one card under the container.
    std::function<Ref<Lane>(Node&)> successLanePrefab;
    WeeklyRaceSuccessLane::Look userLook;
    WeeklyRaceSuccessLane::Look botLook;
    // Counted from the end of the slide: with both at 0.6 s, the cards start to move about 1.2 s
    // after Open.
    float transitionDelaySeconds = 0.6f;
    // Used only when the player has gained places; otherwise the cards jump.
    float rankMoveDuration = 0.45f;
    Ease rankMoveEase = Ease::InOutCubic;

protected:
    /// Whether the panel shows for this screen, before its standings are asked for.
    virtual bool ShouldPrepare(Manager& manager) const = 0;
    /// Where the panel waits before it slides up.
    virtual float ParkedY() const = 0;
    /// The stage's own look, for that many participants.
    virtual void DressForStage(int /*stageId*/, int /*count*/) {}
    virtual Routine TimerLoop() = 0;

    void OnDestroy() override {
        StopTimerLoop();
        _transitionRoutine.Stop();
    }

    // The loop runs only while the cycle is Active; in any other state it is stopped and the text
    // cleared. A loop that is already running is left alone, so repeated calls don't stack
    // countdowns.
    void StartOrStopTimerLoop() {
        if (!_isUIActive || !_manager || _manager->CurrentState() != CycleState::Active) {
            StopTimerLoop();
            SetTimerText({});
            return;
        }
        if (!_timerRoutine.IsRunning()) _timerRoutine = StartRoutine(TimerLoop());
    }

    void StopTimerLoop() { _timerRoutine.Stop(); }

    void SetTimerText(const std::string& text) {
        if (timerText) timerText->SetText(text);
    }

    void UpdateStageText() {
        if (!_manager) _manager = Manager::Instance();
        if (stageText) stageText->SetText(WeeklyRaceViews::StageName(_manager ? _manager->CurrentStageId() : -1));
    }

    /// The countdown's wait: a minute while a day is left, half a minute while an hour is, else a second.
    static float WaitFor(TimeSpan remaining) {
        // Both bounds are inclusive: exactly one day waits 60, exactly 60 minutes waits 30, and 59
        // minutes 59 seconds waits 1.
        if (remaining >= TimeSpan::FromDays(1)) return 60;
        if (remaining >= TimeSpan::FromMinutes(60)) return 30;
        return 1;
    }

    static int CountOf(const State& state) {
        return state.participants ? static_cast<int>(state.participants->size()) : 0;
    }

    Ref<Manager> _manager;
    bool _isUIActive = false;

private:
    // Read once only, because a later InitUI may find the panel still parked or in the middle of a
    // slide.
    void CacheOpenPosY() {
        if (_openPosYCached || !rectTransform) return;
        _openPosY = rectTransform->Anchored().y;
        _openPosYCached = true;
    }

    // The group is on while cards are added and measured, and off once they are moved by hand, so
    // that it doesn't compete with the tweens for their positions.
    void SetLayoutEnabled(bool enabled) {
        if (lanesLayoutGroup && lanesLayoutGroup->IsEnabled() != enabled) lanesLayoutGroup->SetEnabled(enabled);
    }

    // The cards are destroyed at once, not later, because EnsureSlotPositionsCached counts the
    // container's children and must not meet old ones. The list, the id map and the slots describe
    // the same row and are emptied together.
    void ClearLanes() {
        for (const Ref<Lane>& lane : _lanes) {
            if (lane) lane->node.DestroyNow();
        }
        _lanes.clear();
        _laneById.clear();
        _slotPositions.clear();
        _slotPositionsCached = false;
        SetLayoutEnabled(true);
    }

    void BuildLanesFromState(const State* state) {
        ClearLanes();
        if (!state || !state->participants || state->participants->empty()) return;
        if (!lanesContainer || !successLanePrefab) {
            Log::Error(Traits::MissingLanesLog);
            return;
        }
        SetLayoutEnabled(true);
        // The loop variable is a copy, so putting the current profile on the player's entry leaves
        // the stored state unchanged. Cards are created from worst to best, which makes the order
        // of children the order of places.
        for (Participant participant : GetParticipantsOrderedWorstToBest(state)) {
            if (participant.isUser) {
                WeeklyRaceViews::ApplyProfile(participant.displayName, participant.avatarId, participant.frameId,
                                              participant.badgeId);
            }
            const Ref<Lane> lane = successLanePrefab(lanesContainer->node);
            if (!lane) continue;
            lane->Initialize(
                participant,
                WeeklyRaceViews::ResolveFace(participant.avatarId, participant.frameId, participant.badgeId),
                participant.isUser ? userLook : botLook, participant.isUser);
            _lanes.push_back(lane);
            _laneById[participant.participantId] = lane;
        }
        // The crown follows the standings being drawn: with an old state it stays on the old
        // leader until PlayRankTransition moves it.
        UpdateLeader(ComputeLeaderId(state).value_or(""));
        _slotPositionsCached = false;
    }

    // An empty id means that there is no leader and takes the crown from every card.
    void UpdateLeader(const std::string& leaderId) {
        _currentLeaderId = leaderId;
        for (const Ref<Lane>& lane : _lanes) {
            if (lane) lane->SetLeader(!leaderId.empty() && lane->ParticipantId() == leaderId);
        }
    }

    void StartRankTransitionRoutine() {
        _transitionRoutine.Stop();
        if (_shouldPlayRankTransition) _transitionRoutine = StartRoutine(RankTransitionRoutine());
    }

    Routine RankTransitionRoutine() {
        if (!_lastSeenState || !_latestState) co_return;
        if (transitionDelaySeconds > 0) co_await Seconds(transitionDelaySeconds);
        PlayRankTransition();
    }

    // Measures where the places are, worst first, before any card moves. The layout is rebuilt
    // right here so that the positions read below are current even for cards that were just added,
    // and then the group is switched off.
    void EnsureSlotPositionsCached() {
        if (_slotPositionsCached || !lanesContainer) return;
        ui::RebuildLayout(lanesContainer->node);
        _slotPositions.clear();
        for (int i = 0; i < lanesContainer->node.ChildCount(); ++i) {
            if (const auto* rect = ui::RectTransform::On(lanesContainer->node.Child(i))) {
                _slotPositions.push_back(rect->Anchored());
            }
        }
        // The positions count as cached only when there is one for each card; on a mismatch
        // PlayRankTransition logs a warning and moves nothing.
        _slotPositionsCached = _slotPositions.size() == _lanes.size();
        SetLayoutEnabled(false);
    }

    // Moves each card to the slot of its new place. With the old order a, player, b and the new
    // order a, b, player, the player goes from slot 1 to slot 2, b from 2 to 1, and a stays in 0.
    // If the player is missing from either list, the cards, the crown and the scores all stay as
    // they are.
    void PlayRankTransition() {
        if (!_latestState || !_lastSeenState || !CountOf(*_latestState) || !CountOf(*_lastSeenState)) return;
        const std::optional<std::string> user = FindUserParticipantId(&*_latestState);
        if (!user) return;
        const auto before = GetParticipantsOrderedWorstToBest(&*_lastSeenState);
        const auto after = GetParticipantsOrderedWorstToBest(&*_latestState);
        const auto indexOf = [](const std::vector<Participant>& list, const std::string& id) -> std::optional<size_t> {
            for (size_t i = 0; i < list.size(); ++i) {
                if (list[i].participantId == id) return i;
            }
            return std::nullopt;
        };
        const std::optional<size_t> previousIndex = indexOf(before, *user);
        const std::optional<size_t> newIndex = indexOf(after, *user);
        if (!previousIndex || !newIndex) return;

        EnsureSlotPositionsCached();
        if (_slotPositions.size() != _lanes.size()) {
            Log::Warning(Traits::SlotMismatchLog);
            return;
        }
        // A higher index is a better place, so only a gain is animated. When the player falls or
        // keeps the same place while others swap, the duration is 0 and the cards are set in place
        // directly.
        const float duration = *newIndex > *previousIndex ? rankMoveDuration : 0;
        for (const Ref<Lane>& lane : _lanes) {
            if (!lane) continue;
            // `_lanes` stays in the order in which it was built, so the target is looked up by id.
            // A racer who is not in the new standings keeps the old position.
            const std::optional<size_t> slot = indexOf(after, lane->ParticipantId());
            if (!slot || *slot >= _slotPositions.size()) continue;
            tween::Kill(lane->node);
            if (duration > 0) {
                tween::Anchored(lane->node, _slotPositions[*slot], duration).Eased(rankMoveEase);
            } else if (auto* rect = ui::RectTransform::On(lane->node)) {
                rect->SetAnchored(_slotPositions[*slot]);
            }
        }
        // The crown and the scores change as the movement starts, not when it ends.
        UpdateLeader(ComputeLeaderIdList(after).value_or(""));
        for (const auto& participant : *_latestState->participants) {
            if (!participant) continue;
            const auto lane = _laneById.find(participant->participantId);
            if (lane != _laneById.end() && lane->second) lane->second->SetScore(*participant);
        }
    }

    float _openPosY = 0;
    bool _openPosYCached = false;
    RoutineHandle _timerRoutine;
    RoutineHandle _transitionRoutine;
    // The standings that the row was built from.
    std::optional<State> _lastSeenState;
    // The standings that the transition leads to and that Close saves.
    std::optional<State> _latestState;
    std::vector<Ref<Lane>> _lanes;
    std::map<std::string, Ref<Lane>, std::less<>> _laneById;
    // Anchored positions by place, index 0 being the worst.
    std::vector<Vec2> _slotPositions;
    bool _slotPositionsCached = false;
    std::string _currentLeaderId;
    bool _shouldPlayRankTransition = false;
};

}  // namespace vintral
