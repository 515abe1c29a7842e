/*
 * Takes a stage from its start to its closing, in steps that are each saved so that a restart can
 * pick them up. Starting a stage clears the last run and may leave a start reward pending; a
 * decided stage leaves a pending result and, for a win, pending prizes, while the stage itself
 * stays current. Claiming or confirming then closes the stage, which frees the race for the next
 * one. The same claim methods settle what is owed when the record moves to another week, so
 * payment and clearing must stay together in them.
 */
#pragma once

// The weekly races' stages: starting one and its start reward, and a finished one, its result and its prizes. Part of
// the managers' shared body, which WeeklyRaceManagerImpl.h gathers.

#include <algorithm>

#include <fmt/format.h>

#include "game/economy/currencies/Inventory.h"
#include "game/foundation/time/WindowKeeper.h"
#include "game/races/weekly/WeeklyRace.h"
#include "game/races/weekly/WeeklyRaceManager.h"

namespace vintral {

// Null entries are skipped and the first match wins. The pointer reaches into _remoteConfig and
// ends with it when the settings are loaded again.
template <class Traits>
const typename Traits::StageConfig* WeeklyRaceManager<Traits>::FindStageConfigById(int stageId) const {
    if (!_remoteConfig || !_remoteConfig->stages) return nullptr;
    for (const auto& stage : *_remoteConfig->stages) {
        if (stage && stage->stageId == stageId) return &*stage;
    }
    return nullptr;
}

// The final stage has two sets of settings under one id. Once highestCompletedStageId is above 1,
// the final id gives the replay's settings if there are any; with 1 or less, or with no replay
// set, it gives its own.
template <class Traits>
const typename Traits::StageConfig* WeeklyRaceManager<Traits>::GetStageConfigById(int stageId) const {
    if (stageId != FinalStageLogicalId) return FindStageConfigById(stageId);
    if (_playerData && _playerData->highestCompletedStageId > 1) {
        if (const StageConfig* replay = FindStageConfigById(FinalStageReplayConfigId)) return replay;
    }
    return FindStageConfigById(FinalStageLogicalId);
}

// A stage already current comes before everything else, then the final stage once
// highestCompletedStageId is above 1. Otherwise the pick is the lowest id above the highest
// completed one, whatever the order of the list, and failing that the largest id.
template <class Traits>
const typename Traits::StageConfig* WeeklyRaceManager<Traits>::GetNextStageToStartConfig() const {
    if (!IsUnlockedAndEnabled() || CurrentState() != CycleState::Active) return nullptr;
    if (!_remoteConfig || !_remoteConfig->stages || _remoteConfig->stages->empty()) return nullptr;
    if (_playerData) {
        if (_playerData->currentStageId >= 0) return GetStageConfigById(_playerData->currentStageId);
        if (_playerData->highestCompletedStageId > 1) return GetStageConfigById(FinalStageLogicalId);
    }
    const int highest = _playerData ? _playerData->highestCompletedStageId : -1;
    std::optional<int> candidate;
    std::optional<int> largest;
    // The replay's settings are no stage of their own here and are passed over. With ordinary
    // stages listed as 2, 0, 1 and the highest completed at 0, the candidate becomes 2, stays at 2
    // for stage 0 and ends at 1.
    for (const auto& stage : *_remoteConfig->stages) {
        if (!stage || stage->stageId == FinalStageReplayConfigId) continue;
        if (!largest || stage->stageId > *largest) largest = stage->stageId;
        if (stage->stageId > highest && (!candidate || stage->stageId < *candidate)) candidate = stage->stageId;
    }
    if (candidate) return GetStageConfigById(*candidate);
    if (largest) return GetStageConfigById(*largest);
    return nullptr;
}

// Only prepares the record: the participants are made later, when GetOrCreateCurrentRunViewState
// finds a current stage without a state. An unknown stage id changes nothing.
template <class Traits>
void WeeklyRaceManager<Traits>::StartStage(int stageId) {
    if (!IsUnlockedAndEnabled() || CurrentState() != CycleState::Active) return;
    const StageConfig* stage = GetStageConfigById(stageId);
    if (!stage) {
        Log::Warning(Traits::NoStageConfig, stageId);
        return;
    }
    PlayerDataRecord& data = EnsurePlayerData();
    data.currentRunViewState.reset();
    data.currentStageId = stageId;
    Self().ResetStageScore(data);
    data.lastSeenRunViewState.reset();
    data.lastSimulationUtcTicks = 0;
    data.currentStageStartUtcTicks = GetNowUtc().Ticks();
    data.currentStageBotTypes.reset();
    data.stageStartedEventSent = false;
    // Saved before the reward is looked at, since each early return below must still leave the
    // stage started.
    SavePlayerData();

    // The start reward, once per stage and week.
    if (data.hasPendingStartReward && data.pendingStartRewardStageId == stageId) return;
    // Stage ids enter this list when the reward is claimed, not here. Starting a stage again
    // before the claim is caught by the check above, and after the claim by this one.
    const std::vector<int>& rewarded = *data.rewardedStartRewardStageIds;
    if (std::ranges::find(rewarded, stageId) != rewarded.end()) return;
    // One reward at most is made pending, and a good comes before unlimited life. A good with an
    // amount of 0 counts as none, so the stage's unlimited seconds are then used if they are at
    // least 1.
    const bool hasGood = stage->goodToStart && stage->goodToStart->amount > 0;
    if (!hasGood && stage->startUnlimitedLifeSeconds < 1) return;
    data.hasPendingStartReward = true;
    data.pendingStartRewardStageId = stageId;
    if (hasGood) {
        data.pendingStartRewardGood = stage->goodToStart;
        data.pendingStartRewardUnlimitedSeconds = 0;
    } else {
        data.pendingStartRewardGood.reset();
        data.pendingStartRewardUnlimitedSeconds = stage->startUnlimitedLifeSeconds;
    }
    DebugLog(fmt::format(Traits::StartRewardMade, stageId, hasGood, data.pendingStartRewardUnlimitedSeconds));
    SavePlayerData();
}

// Repeats the reward conditions of StartStage without changing anything, so the two must be kept
// in step. A reward still pending and unclaimed gives true, and a missing record gives false.
template <class Traits>
bool WeeklyRaceManager<Traits>::WillStageGrantStartRewardOnFirstStart(int stageId) const {
    if (!IsUnlockedAndEnabled() || !_playerData) return false;
    const StageConfig* stage = GetStageConfigById(stageId);
    if (!stage) return false;
    if (!(stage->goodToStart && stage->goodToStart->amount > 0) && stage->startUnlimitedLifeSeconds < 1) return false;
    const std::vector<int>& rewarded = *_playerData->rewardedStartRewardStageIds;
    return std::ranges::find(rewarded, stageId) == rewarded.end();
}

// Pays, then clears the pending fields and notes the stage as rewarded, all under one save. A
// second call finds hasPendingStartReward false and pays nothing.
template <class Traits>
void WeeklyRaceManager<Traits>::ClaimPendingStartRewardNow() {
    if (!_playerData || !_playerData->hasPendingStartReward) return;
    PlayerDataRecord& data = *_playerData;
    const std::string source(Traits::StartRewardSource);
    if (data.pendingStartRewardGood && data.pendingStartRewardGood->amount > 0) {
        const ShopGood& good = *data.pendingStartRewardGood;
        WeeklyRace::ApplyGoods(static_cast<int>(good.goodType), good.amount, good.coinEquivalent, source);
    } else if (data.pendingStartRewardUnlimitedSeconds > 0) {
        Inventory::UnlimitedLife.Add(data.pendingStartRewardUnlimitedSeconds, source, true);
    }
    // Taken before the fields are cleared, since the id is still needed for the rewarded list. An
    // id of -1 stands for no stage and is not listed.
    const int stageId = data.pendingStartRewardStageId;
    data.pendingStartRewardGood.reset();
    data.hasPendingStartReward = false;
    data.pendingStartRewardStageId = -1;
    data.pendingStartRewardUnlimitedSeconds = 0;
    std::vector<int>& rewarded = *data.rewardedStartRewardStageIds;
    if (stageId >= 0 && std::ranges::find(rewarded, stageId) == rewarded.end()) rewarded.push_back(stageId);
    SavePlayerData();
}

// A finished stage.

template <class Traits>
void WeeklyRaceManager<Traits>::CheckAndHandleStageCompletion() {
    // A pending result ends the check here, so a stage is decided once however often the loop
    // comes by.
    if (!HasActiveRun() || HasPendingStageResult()) return;
    // Nothing past its week decides a stage: a clock turned far ahead leaves it as it stands.
    if (_schedule.IsPastRecordedWeek(GetNowUtc())) return;
    RunViewState* state = CurrentRunViewState();
    if (!HasParticipants(state)) return;
    const StageConfig* stage = GetStageConfigById(_playerData->currentStageId);
    if (!stage || !Self().IsStageDecided(*state, *stage)) return;
    // The user wins only as the computed leader. With no leader, or with one whose id matches
    // nobody, the stage counts as lost.
    const std::optional<std::string> leader = ComputeLeaderParticipantId(state);
    bool userWon = false;
    if (leader) {
        for (const auto& participant : *state->participants) {
            if (participant && participant->participantId == *leader) {
                userWon = participant->isUser;
                break;
            }
        }
    }
    MarkStageCompletedPendingAck(stage->stageId, userWon);
}

// Records the outcome and leaves the stage current until ConfirmPendingStageResult closes it. If a
// result is already pending, the first one stands.
template <class Traits>
void WeeklyRaceManager<Traits>::MarkStageCompletedPendingAck(int stageId, bool userWon) {
    PlayerDataRecord& data = EnsurePlayerData();
    if (data.hasPendingStageResult) return;
    data.hasPendingStageResult = true;
    data.pendingStageId = stageId;
    data.pendingUserWon = userWon;
    data.hasSeenPendingStageResult = false;
    // Prizes still owed are not overwritten by a later win. The new ones are copied from the
    // settings into the record, so a claim pays what was promised at the win even if the settings
    // have changed since.
    if (userWon && !data.hasPendingStageRewards) {
        const StageConfig* stage = GetStageConfigById(stageId);
        if (stage && stage->rewards && !stage->rewards->empty()) {
            data.hasPendingStageRewards = true;
            data.pendingStageRewardStageId = stageId;
            data.pendingStageRewards.emplace();
            for (const auto& entry : *stage->rewards) {
                if (entry)
                    data.pendingStageRewards->push_back({{entry->goodType, entry->amount, entry->coinEquivalent}});
            }
            DebugLog(fmt::format(Traits::PrizesMade, stageId, data.pendingStageRewards->size()));
        }
    }
    SavePlayerData();
    DebugLog(fmt::format(Traits::ResultPending, stageId, userWon));
    _shouldForceShowRunViewOnLanding = true;
    RaiseUpdated();
}

// The mark outlives the session through the save: at the next start, Initialize uses it to close a
// loss that was already shown.
template <class Traits>
void WeeklyRaceManager<Traits>::NotifyPendingStageResultShownToUser() {
    if (!_playerData || !_playerData->hasPendingStageResult || _playerData->hasSeenPendingStageResult) return;
    _playerData->hasSeenPendingStageResult = true;
    SavePlayerData();
}

template <class Traits>
void WeeklyRaceManager<Traits>::ConfirmPendingStageResult() {
    if (!_playerData || !_playerData->hasPendingStageResult) return;
    // The id and the outcome are copied out before the fields are cleared. The clearing is not
    // saved here: HandleStageCompletion saves it together with the closed stage.
    const int stageId = _playerData->pendingStageId;
    const bool userWon = _playerData->pendingUserWon;
    _playerData->hasPendingStageResult = false;
    _playerData->pendingStageId = -1;
    _playerData->pendingUserWon = false;
    _playerData->hasSeenPendingStageResult = false;
    HandleStageCompletion(stageId, userWon);
}

template <class Traits>
void WeeklyRaceManager<Traits>::HandleStageCompletion(int stageId, bool userWon) {
    DebugLog(fmt::format(Traits::StageHandled, stageId, userWon));
    // Sent while the stage's start and bots are still saved.
    SendStageCompleted(stageId, userWon);
    PlayerDataRecord& data = EnsurePlayerData();
    // The highest stage never goes down: finishing stage 1 with 2 on record keeps 2. A loss leaves
    // it unchanged.
    if (userWon) data.highestCompletedStageId = std::max(data.highestCompletedStageId, stageId);
    data.currentRunViewState.reset();
    data.currentStageId = -1;
    Self().ResetStageScore(data);
    data.lastSeenRunViewState.reset();
    data.lastSimulationUtcTicks = 0;
    data.lastSeenSuccessViewState.reset();
    data.currentStageBotTypes.reset();
    data.currentStageStartUtcTicks = 0;
    data.stageStartedEventSent = false;
    BadgeDismissedThisSession = false;
    // Saved before the event, so that listeners find the stage closed and could start the next
    // one.
    SavePlayerData();
    OnStageCompleted.Raise(WeeklyRaceStageResult{stageId, userWon});
    // A stage can also be closed while the record moves to another week, so a popup is asked for
    // only if the race is active at that moment.
    if (IsUnlockedAndEnabled() && CurrentState() == CycleState::Active) {
        SchedulePopupForNextLanding(ForcePopupReason::AwaitingStageStartAfterStageComplete);
    }
}

// Pays the prizes with a positive amount, clears them and closes the stage if its result is still
// pending. With no prizes owed it still does the rest, so it also serves a win that carries none.
template <class Traits>
void WeeklyRaceManager<Traits>::ClaimPendingStageRewardsNow() {
    if (!_playerData) return;
    PlayerDataRecord& data = *_playerData;
    if (data.hasPendingStageRewards && data.pendingStageRewards && !data.pendingStageRewards->empty()) {
        DebugLog(fmt::format(Traits::PrizesClaimed, data.pendingStageRewardStageId, data.pendingStageRewards->size()));
        for (const auto& entry : *data.pendingStageRewards) {
            if (!entry || entry->amount <= 0) continue;
            WeeklyRace::WarnIfUnmapped(entry->goodType);
            WeeklyRace::ApplyGoods(entry->goodType, entry->amount, entry->coinEquivalent,
                                   std::string(Traits::RewardSource));
        }
    }
    data.pendingStageRewards.reset();
    data.hasPendingStageRewards = false;
    data.pendingStageRewardStageId = -1;
    // Confirming saves the record with the prizes already cleared, so only the other path needs a
    // save of its own.
    if (data.hasPendingStageResult) return ConfirmPendingStageResult();
    SavePlayerData();
}

// settle claims through methods that work on _playerData, whatever record it is handed, so
// WindowKeeper must be given the manager's own record. The rules capture this and are built afresh
// for each use.
template <class Traits>
WindowKeeper::Rules<typename Traits::PlayerDataRecord> WeeklyRaceManager<Traits>::WindowRules() {
    return {
        .anchorOf = AnchorOf,
        // What was won in the week left and not yet collected is collected as it goes aside, rather than lost with a
        // week that may never come back, and so is a start reward left pending.
        .settle =
            [this](PlayerDataRecord& data) {
                SettleUncollectedWin(data);
                if (data.hasPendingStartReward) ClaimPendingStartRewardNow();
            },
        .fresh = [](PlayerDataRecord& data, int64_t anchorTicks) { ResetProgress(data, anchorTicks); },
        // A week seen before whose record is no longer kept comes back finished: every stage won, so that only the
        // final stage's replay is offered, and every start reward paid. Its season was reported ended when the clock
        // first left it.
        .spend =
            [this](PlayerDataRecord& data) {
                data.highestCompletedStageId = FinalStageLogicalId;
                data.seasonEndedTrackedAnchorTicks = data.lastProgressAnchorUtcTicks;
                std::vector<int>& rewarded = *data.rewardedStartRewardStageIds;
                if (_remoteConfig && _remoteConfig->stages) {
                    for (const auto& stage : *_remoteConfig->stages) {
                        if (stage && std::ranges::find(rewarded, stage->stageId) == rewarded.end())
                            rewarded.push_back(stage->stageId);
                    }
                }
            },
        .bound = MaxAllowedRemainingDays(),
    };
}

// Same and Hold leave without a save or an event. A week that comes back is resumed, not begun, so
// it is saved but OnCycleStarted is not raised for it.
template <class Traits>
void WeeklyRaceManager<Traits>::MoveToWeek(int64_t anchorTicks) {
    PlayerDataRecord& data = EnsurePlayerData();
    // What the player has seen belongs to no week: a week that comes back keeps the popup and the rules seen since.
    const bool hasSeenPopup = data.hasSeenPopup;
    // Copied before Arrive, which can change the record's contents; both flags are written back
    // afterwards.
    const bool hasSeenInfo = data.hasSeenInfo;
    const WindowKeeper::Arrival arrival = WindowKeeper::Arrive(data, anchorTicks, WindowRules());
    if (arrival == WindowKeeper::Arrival::Same || arrival == WindowKeeper::Arrival::Hold) return;
    data.hasSeenPopup = hasSeenPopup;
    data.hasSeenInfo = hasSeenInfo;
    SavePlayerData();
    if (arrival != WindowKeeper::Arrival::Back) OnCycleStarted.Raise();
}

// Empties the record for the given week but does not save, which is left to the caller. Pending
// rewards are dropped unpaid, so they must be settled first. The id -1 stands for no stage, and as
// the highest completed it lets a stage with id 0 be the next one. Both lists are left empty
// rather than missing, so that StartStage can read the rewarded one.
template <class Traits>
void WeeklyRaceManager<Traits>::ResetProgress(PlayerDataRecord& data, int64_t anchorTicks) {
    data.lastProgressAnchorUtcTicks = anchorTicks;
    data.currentRunViewState.reset();
    data.currentStageId = -1;
    Manager::ResetStageScore(data);
    data.highestCompletedStageId = -1;
    data.lastSeenRunViewState.reset();
    data.lastSimulationUtcTicks = 0;
    data.lastSeenSuccessViewState.reset();
    data.hasPendingStageResult = false;
    data.pendingUserWon = false;
    data.hasSeenPendingStageResult = false;
    data.hasPendingStartReward = false;
    data.pendingStageId = -1;
    data.pendingStartRewardStageId = -1;
    data.pendingStartRewardUnlimitedSeconds = 0;
    data.rewardedStartRewardStageIds.emplace();
    data.hasPendingStageRewards = false;
    data.pendingStageRewardStageId = -1;
    data.pendingStageRewards.emplace();
}

// Prizes can still be owed after their result was confirmed, so a pending win and pending prizes
// are looked at separately. A pending loss with no prizes is left as it is.
template <class Traits>
void WeeklyRaceManager<Traits>::SettleUncollectedWin(PlayerDataRecord& data) {
    const bool won = data.hasPendingStageResult && data.pendingUserWon;
    const bool prizes =
        data.hasPendingStageRewards && data.pendingStageRewards &&
        std::ranges::any_of(*data.pendingStageRewards, [](const auto& e) { return e && e->amount > 0; });
    if (!won && !prizes) return;
    DebugLog(fmt::format("{0} the week left: stage {1} won and left uncollected, collected now", Traits::Trace,
                         won ? data.pendingStageId : data.pendingStageRewardStageId));
    // Both flags are worked out before this call, which empties the prizes and the result. A win
    // with no prizes is closed here too, but LastWeekPrizesPaid is set only when something with a
    // positive amount was owed.
    ClaimPendingStageRewardsNow();
    if (prizes) LastWeekPrizesPaid = true;
}

template <class Traits>
void WeeklyRaceManager<Traits>::DebugReset() {
    // A reset from the console starts the race afresh: what the week owes is paid, no week left comes back, and the
    // clock's week starts anew at the recalculation.
    PlayerDataRecord& data = EnsurePlayerData();
    // Must come before ResetProgress, which would wipe what is still owed without paying it.
    WindowRules().settle(data);
    WindowKeeper::Forget(data);
    ResetProgress(data, 0);
    SavePlayerData();
    OnCycleStarted.Raise();
    RecalculateState();
}

}  // namespace vintral
