/*
 * Moves the bots forward by the time between the last simulated moment and now, so the result does
 * not hang on how many passes the loop made. The running stage's view state lives in the saved
 * record: it is built once with the user and the bots, replaced by each simulation step and handed
 * to listeners as a clone. The loop simulates first and then asks whether the stage is decided; a
 * pending result freezes both until it is confirmed. lastSimulationUtcTicks ties the steps
 * together and belongs with the state saved beside it. Scores, steps and time rules that differ
 * between races come through Self() and Manager.
 */
#pragma once

// The weekly races' running stage: its runners, the bots' simulation on the wall clock, its analytics and the
// developer's menu. Part of the managers' shared body, which WeeklyRaceManagerImpl.h gathers.

#include <algorithm>

#include <fmt/format.h>

#include "game/foundation/analytics/AnalyticsManager.h"
#include "game/foundation/helpers/UserNameProvider.h"
#include "game/foundation/save/PlayerData.h"
#include "game/races/weekly/WeeklyRace.h"
#include "game/races/weekly/WeeklyRaceManager.h"

namespace vintral {

// A null state, a missing list and an empty list all count as none, so a caller may dereference
// state->participants after a true answer. The entries themselves can still be null and are
// checked one by one.
template <class Traits>
bool WeeklyRaceManager<Traits>::HasParticipants(const RunViewState* state) {
    return state && state->participants && !state->participants->empty();
}

template <class Traits>
typename Traits::Participant* WeeklyRaceManager<Traits>::FirstUser(RunViewState& state) {
    if (!state.participants) return nullptr;
    for (auto& participant : *state.participants) {
        if (participant && participant->isUser) return &*participant;
    }
    return nullptr;
}

// Listeners receive a clone of the record's state rather than the state itself. With no state
// stored, nothing is raised.
template <class Traits>
void WeeklyRaceManager<Traits>::RaiseUpdated() {
    if (RunViewState* state = CurrentRunViewState())
        OnRunViewStateUpdated.Raise(Manager::CloneRunViewState(state).value());
}

// The state must be the record's own, changed in place: the save writes the record and the event
// clones the record's state, so changes made to a separate copy would reach neither.
template <class Traits>
void WeeklyRaceManager<Traits>::StoreAndAnnounce(RunViewState& state) {
    state.leaderParticipantId = ComputeLeaderParticipantId(&state).value_or("");
    SavePlayerData();
    RaiseUpdated();
}

// Returns null unless a stage is current in an active, unlocked race. A stored state with
// participants and a matching stage id is brought up to now; otherwise a new one is built, and if
// that fails the stored state is cleared as well.
template <class Traits>
typename Traits::RunViewState* WeeklyRaceManager<Traits>::GetOrCreateCurrentRunViewState() {
    if (!IsUnlockedAndEnabled() || CurrentState() != CycleState::Active || !_playerData ||
        _playerData->currentStageId < 0) {
        return nullptr;
    }
    RunViewState* stored = CurrentRunViewState();
    if (stored && stored->stageId == _playerData->currentStageId && HasParticipants(stored)) {
        // Listeners are not told, as the caller gets the fresh state as the return value. The
        // state is then read anew, since the simulation replaces it.
        SimulateRaceUpToNow(false);
        return CurrentRunViewState();
    }
    RunViewState* built = BuildInitialRunViewStateForCurrentStage();
    if (!built) {
        SetCurrentRunViewState(std::nullopt);
        return nullptr;
    }
    // The simulation clock starts at the moment of building, so the bots gain nothing for the time
    // before they existed.
    _playerData->lastSimulationUtcTicks = GetNowUtc().Ticks();
    SavePlayerData();
    RaiseUpdated();
    return built;
}

// Puts the user first and then the bots with ids from "bot_0" up, and stores the result in the
// record. Null means that no stage is current or that its settings are not found; the record is
// then left as it was.
template <class Traits>
typename Traits::RunViewState* WeeklyRaceManager<Traits>::BuildInitialRunViewStateForCurrentStage() {
    if (!_playerData || _playerData->currentStageId < 0) {
        Log::Error(Traits::NoCurrentStage);
        return nullptr;
    }
    const StageConfig* stage = GetStageConfigById(_playerData->currentStageId);
    if (!stage) {
        Log::Error(Traits::NoCurrentStageConfig, _playerData->currentStageId);
        return nullptr;
    }
    RunViewState state;
    state.stageId = stage->stageId;
    state.participants.emplace();
    Self().PrepareState(state, *stage);
    Participant user;
    user.participantId = "user";
    user.isUser = true;
    user.botType = -1;
    user.displayName = ResolveUserName();
    user.avatarId = ResolveUserAvatarId();
    user.frameId = ResolveUserFrameId();
    Self().PrepareParticipant(user, *stage);
    state.participants->push_back(user);
    // A negative botCount is taken as 0, which leaves the user alone in the race.
    for (int i = 0; i < std::max(0, stage->botCount); ++i) {
        Participant bot;
        bot.botType = ChooseBotTypeByWeights(stage);
        bot.displayName = GetBotName(i);
        bot.avatarId = GetRandomAvatarId();
        bot.frameId = GetRandomFrameId();
        bot.participantId = "bot_" + std::to_string(i);
        bot.isUser = false;
        Self().PrepareParticipant(bot, *stage);
        state.participants->push_back(bot);
    }
    state.leaderParticipantId = "user";
    if (debugSimulationLogs) {
        for (const auto& participant : *state.participants) {
            DebugLog(fmt::format("{0} participant {1} '{2}' kind {3}", Traits::Trace, participant->participantId,
                                 participant->displayName, participant->botType));
        }
    }
    // The state is stored before the event goes out, because SendStageStarted reads the bots'
    // kinds back from the record. The flag keeps a state built again for the same stage from
    // reporting a second start.
    _playerData->currentRunViewState = std::move(state);
    SavePlayerData();
    if (!_playerData->stageStartedEventSent) SendStageStarted();
    return CurrentRunViewState();
}

// If no name can be drawn, the bot's place gives one, counted from 1: index 0 becomes "Player_1",
// though its id is "bot_0".
template <class Traits>
std::string WeeklyRaceManager<Traits>::GetBotName(int index) const {
    try {
        return UserNameProvider::GetRandomName(false);
    } catch (const std::exception& error) {
        Log::Warning(Traits::NameFailed, error.what());
        return "Player_" + std::to_string(index + 1);
    }
}

// Weights belong to kinds by place in the botTypes list, not by the kinds' own numbers, so both
// lists must keep the same order. With kinds 5 and 9 listed, a drawn index of 1 gives kind 9.
// Missing or empty lists are logged and give kind 0.
template <class Traits>
int WeeklyRaceManager<Traits>::ChooseBotTypeByWeights(const StageConfig* stageConfig) const {
    const bool hasTypes = _remoteConfig && _remoteConfig->botTypes && !_remoteConfig->botTypes->empty();
    if (!hasTypes || !stageConfig || !stageConfig->botTypeWeights || stageConfig->botTypeWeights->empty()) {
        Log::Error(Traits::InvalidWeights, stageConfig ? std::to_string(stageConfig->stageId) : std::string());
        return 0;
    }
    const auto& types = *_remoteConfig->botTypes;
    const int index = WeeklyRace::DrawWeightedIndex(*stageConfig->botTypeWeights, types.size());
    // A null kind at the drawn place is kind 0: the places of the others do not move.
    return types[index] ? types[index]->botType : 0;
}

template <class Traits>
const typename Traits::BotTypeConfig* WeeklyRaceManager<Traits>::GetBotTypeConfig(int botTypeId) const {
    if (!_remoteConfig || !_remoteConfig->botTypes) return nullptr;
    for (const auto& type : *_remoteConfig->botTypes) {
        if (type && type->botType == botTypeId) return &*type;
    }
    return nullptr;
}

// Runs the bots from the last simulated moment to now and saves the outcome; notifyListeners only
// decides whether the update is raised. Say the mark is 10:00:00 and the clock 10:00:30:
// SimulatedSeconds turns that half minute into the seconds to run. If the clock is put back to
// 09:00, the method returns with the mark still at 10:00:00.
template <class Traits>
void WeeklyRaceManager<Traits>::SimulateRaceUpToNow(bool notifyListeners) {
    if (!HasActiveRun()) return DebugLog(std::string(Traits::NotRunning));
    if (HasPendingStageResult()) return DebugLog(std::string(Traits::Frozen));
    RunViewState* state = CurrentRunViewState();
    if (!HasParticipants(state)) return;
    const StageConfig* stage = GetStageConfigById(_playerData->currentStageId);
    if (!stage) return;
    const DateTime now = GetNowUtc();
    // A clock past the stage's week, as one turned far ahead before the race has moved to the clock's week: the bots
    // wait where they stood, for the week that the stage belongs to.
    if (_schedule.IsPastRecordedWeek(now)) return;
    // StartStage leaves the mark at 0. There is no interval to run yet, so this pass only sets the
    // mark, and the bots move from the next one on.
    if (_playerData->lastSimulationUtcTicks < 1) {
        _playerData->lastSimulationUtcTicks = now.Ticks();
        return SavePlayerData();
    }
    const std::optional<DateTime> last = DateTime::FromTicks(_playerData->lastSimulationUtcTicks, DateKind::Utc);
    // A clock put back: the bots wait until it passes the last simulated moment again.
    if (last && now <= *last) return;
    // A mark that cannot be read as a date, or an interval with no time to simulate, moves the
    // mark to now and leaves the scores alone. Without that, an unreadable mark would stop the
    // bots for good.
    const std::optional<double> elapsed = last ? Self().SimulatedSeconds(*last, now) : std::nullopt;
    if (!elapsed || *elapsed <= 0) {
        _playerData->lastSimulationUtcTicks = now.Ticks();
        return SavePlayerData();
    }
    // The step makes a new state, which then goes into the record with its leader and the new mark
    // under a single save. Saving the scores without the mark would let the same interval be run
    // again after a restart.
    RunViewState next = Self().SimulateRaceInterval(*state, *stage, *elapsed);
    next.leaderParticipantId = ComputeLeaderParticipantId(&next).value_or("");
    _playerData->currentRunViewState = std::move(next);
    _playerData->lastSimulationUtcTicks = now.Ticks();
    SavePlayerData();
    if (notifyListeners) RaiseUpdated();
}

template <class Traits>
std::optional<std::string> WeeklyRaceManager<Traits>::ComputeLeaderParticipantId(const RunViewState* state) {
    if (!HasParticipants(state)) return std::nullopt;
    return WeeklyRace::LeaderId(*state->participants, [](const Participant& p) { return Manager::Score(p); });
}

// The rank is one more than the number of bots with a strictly higher score, so a tie favours the
// user: with the user at 5 and bots at 7, 5 and 3, one bot is ahead and the rank is 2 of 4. Null
// entries are not counted. On false both outputs are 0.
template <class Traits>
bool WeeklyRaceManager<Traits>::TryGetUserRank(int& rank, int& totalParticipants) const {
    rank = 0;
    totalParticipants = 0;
    if (!HasActiveRun()) return false;
    const RunViewState* state = _playerData->currentRunViewState ? &*_playerData->currentRunViewState : nullptr;
    if (!HasParticipants(state)) return false;
    std::optional<int> userScore;
    int total = 0;
    for (const auto& participant : *state->participants) {
        if (!participant) continue;
        ++total;
        if (participant->isUser) userScore = Manager::Score(*participant);
    }
    if (!userScore) return false;
    int ahead = 0;
    for (const auto& participant : *state->participants) {
        if (participant && !participant->isUser && Manager::Score(*participant) > *userScore) ++ahead;
    }
    rank = 1 + ahead;
    totalParticipants = total;
    return true;
}

// Lists the bots' kinds in the order of the participants: kinds 2, 0 and 2 give "2/0/2". The user
// and null entries are left out.
template <class Traits>
std::string WeeklyRaceManager<Traits>::BuildBotTypesStringFromState(const RunViewState* state) {
    std::string text;
    if (!HasParticipants(state)) return text;
    for (const auto& participant : *state->participants) {
        if (!participant || participant->isUser) continue;
        if (!text.empty()) text += "/";
        text += std::to_string(participant->botType);
    }
    return text;
}

// Falls back to the present moment when no start is recorded or its ticks make no date, so a
// caller always has a date to send.
template <class Traits>
DateTime WeeklyRaceManager<Traits>::GetStageStartUtc() const {
    if (_playerData && _playerData->currentStageStartUtcTicks > 0) {
        if (const auto start = DateTime::FromTicks(_playerData->currentStageStartUtcTicks, DateKind::Utc))
            return *start;
    }
    return GetNowUtc();
}

// Needs a record, which the caller has checked. The kinds and the flag are saved even when the
// race is not unlocked and enabled, so the start is then counted as sent and is not reported
// later.
template <class Traits>
void WeeklyRaceManager<Traits>::SendStageStarted() {
    const std::string botTypes = BuildBotTypesStringFromState(CurrentRunViewState());
    if (IsUnlockedAndEnabled()) {
        AnalyticsManager::Event(Traits::StageStarted, PlayerData::LevelNumber(),
                                OlvendSDK::Params::New()
                                    .Set("stage_id", _playerData->currentStageId)
                                    .Set("stage_start_date", GetStageStartUtc().ToIsoRoundTrip())
                                    .Set("bot_types", botTypes));
    }
    _playerData->currentStageBotTypes = botTypes;
    _playerData->stageStartedEventSent = true;
    SavePlayerData();
}

template <class Traits>
void WeeklyRaceManager<Traits>::SendStageCompleted(int stageId, bool userWon) {
    if (!IsUnlockedAndEnabled()) return;
    // The kinds saved at the start are preferred, so that both events of a stage name the same
    // bots; the view state is read only when none were saved.
    const std::string botTypes = _playerData && _playerData->currentStageBotTypes
                                     ? *_playerData->currentStageBotTypes
                                     : BuildBotTypesStringFromState(CurrentRunViewState());
    AnalyticsManager::Event(Traits::StageCompleted, PlayerData::LevelNumber(),
                            OlvendSDK::Params::New()
                                .Set("stage_id", stageId)
                                .Set("stage_start_date", GetStageStartUtc().ToIsoRoundTrip())
                                .Set("bot_types", botTypes)
                                .Set("user_won", userWon ? 1 : 0));
}

// A second call while the loop runs does nothing, so two loops never simulate side by side.
template <class Traits>
void WeeklyRaceManager<Traits>::StartSimulationLoop() {
    if (_simulationRoutine.IsRunning()) return;
    _simulationRoutine = this->StartRoutine(SimulationLoop());
}

template <class Traits>
void WeeklyRaceManager<Traits>::StopSimulationLoop() {
    _simulationRoutine.Stop();
}

// The loop goes on waiting when no stage runs, so a stage started later is picked up without
// starting the loop again.
template <class Traits>
Routine WeeklyRaceManager<Traits>::SimulationLoop() {
    for (;;) {
        if (HasActiveRun() && !HasPendingStageResult()) {
            DebugLog(std::string(Traits::LoopRuns));
            // Simulated first, so that the stage is judged on the scores of this moment. Once a
            // result is pending, the next pass skips both calls.
            SimulateRaceUpToNow(true);
            CheckAndHandleStageCompletion();
        } else {
            DebugLog(std::string(Traits::LoopSkips));
        }
        co_await Seconds(WAIT_SIMULATION);
    }
}

// The developer's menu.

template <class Traits>
void WeeklyRaceManager<Traits>::Debug_AddWinToMySelf() {
    if (!HasActiveRun()) return Log::Info(Traits::MySelfNotRunning);
    if (HasPendingStageResult()) return Log::Info(Traits::MySelfPending);
    Log::Info(Traits::MySelfWins);
    Self().OnLevelCompleted();
}

// botIndex counts the bots alone, from 0, passing over the user and null entries; messages show it
// counted from 1. With the user, bot_0 and bot_1 in the list, index 0 is bot_0 and is shown as 1.
template <class Traits>
void WeeklyRaceManager<Traits>::Debug_AddWinToBotIndex(int botIndex) {
    const int shown = botIndex + 1;
    if (!HasActiveRun()) return Log::Info(Traits::BotNotRunning, shown);
    if (!_playerData) return Log::Info(Traits::BotNoData);
    if (HasPendingStageResult()) return Log::Info(Traits::BotPending);
    const StageConfig* stage = GetStageConfigById(_playerData->currentStageId);
    if (!stage) return Log::Info(Traits::BotNoStage, shown);
    RunViewState* state = CurrentRunViewState();
    if (!HasParticipants(state)) state = GetOrCreateCurrentRunViewState();
    if (!HasParticipants(state)) return Log::Info(Traits::BotNoState);
    // These pointers reach into the state's own list, so the win lands in the record. They hold
    // only while that list is neither changed nor replaced.
    std::vector<Participant*> bots;
    for (auto& participant : *state->participants) {
        if (participant && !participant->isUser) bots.push_back(&*participant);
    }
    if (bots.empty()) return Log::Info(Traits::BotNone);
    if (botIndex < 0 || botIndex >= static_cast<int>(bots.size()))
        return Log::Info(Traits::BotOutside, shown, bots.size());
    // False means that no win was added: nothing is saved or announced. Otherwise the stage is
    // checked at once rather than at the loop's next pass.
    if (!Self().AddDebugWin(*bots[botIndex], *state, shown)) return;
    StoreAndAnnounce(*state);
    CheckAndHandleStageCompletion();
}

}  // namespace vintral
