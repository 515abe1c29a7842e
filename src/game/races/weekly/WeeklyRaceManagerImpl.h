#pragma once

// The shared body of the weekly races' managers, included by each manager's own file, which instantiates it once.

#include <algorithm>

#include <fmt/format.h>

#include "engine/core/Random.h"
#include "engine/json/Record.h"
#include "game/economy/currencies/Inventory.h"
#include "game/foundation/analytics/AnalyticsManager.h"
#include "game/foundation/config/RemoteManager.h"
#include "game/foundation/helpers/UserNameProvider.h"
#include "game/foundation/save/PlayerData.h"
#include "game/races/weekly/WeeklyRace.h"
#include "game/races/weekly/WeeklyRaceManager.h"

namespace vintral {

template <class Traits>
WeeklyRaceManager<Traits>::WeeklyRaceManager()
    : _schedule(WeeklyRaceScheduleHooks{
          .skewWindow = std::string(Traits::SkewWindow),
          .skewAnchor = std::string(Traits::SkewAnchor),
          .seasonStarted = std::string(Traits::SeasonStarted),
          .seasonEnded = std::string(Traits::SeasonEnded),
          .hasRecord = [this] { return _playerData != nullptr; },
          .recordedAnchorTicks = [this] { return _playerData ? _playerData->lastProgressAnchorUtcTicks : 0; },
          .seasonEndedTrackedAnchorTicks =
              [this] { return _playerData ? _playerData->seasonEndedTrackedAnchorTicks : 0; },
          .trackSeasonEnded =
              [this](int64_t ticks) {
                  EnsurePlayerData().seasonEndedTrackedAnchorTicks = ticks;
                  SavePlayerData();
              },
          .resetProgress = [this](DateTime anchor) { ResetProgress(anchor); },
          .stateChanged = [](CycleState state) { OnStateChanged.Raise(state); },
      }) {
    this->DontDestroyLoad = true;
}

template <class Traits>
void WeeklyRaceManager<Traits>::OnStart() {
    WAIT_SIMULATION = std::max(simulationIntervalSeconds, 0.0f);
    Initialize();
}

template <class Traits>
void WeeklyRaceManager<Traits>::Initialize() {
    LoadRemoteConfig();
    if (!_isEnabled) return;
    LoadPlayerData();
    if (HasPendingStartReward()) {
        DebugLog(std::string(Traits::AutoClaimStartReward));
        ClaimPendingStartRewardNow();
    }
    RecalculateState();
    if (_playerData && _playerData->hasPendingStageResult && !_playerData->pendingUserWon &&
        _playerData->hasSeenPendingStageResult) {
        DebugLog(std::string(Traits::AutoConfirmLoss));
        ConfirmPendingStageResult();
    }
    _isInitialized = true;
    OnManagerInitialized.Raise();
    StartSimulationLoop();
}

template <class Traits>
void WeeklyRaceManager<Traits>::LoadRemoteConfig() {
    bool usesServerTime = false;
    try {
        const Ref<RemoteManager> hub = RemoteManager::Instance();
        _remoteConfig = std::make_unique<RemoteConfig>(hub ? hub->template Record<RemoteConfig>() : RemoteConfig());
        Self().PrepareRemoteConfig(*_remoteConfig);
        usesServerTime = hub && hub->IsEventsUsingServerTime;
    } catch (const std::exception& error) {
        Log::Error(Traits::RemoteLoadFailure, error.what());
        _remoteConfig = std::make_unique<RemoteConfig>();
        usesServerTime = false;
    }
    _isEnabled = _remoteConfig->enabled;
    _unlockLevel = _remoteConfig->unlockLevel;
    std::vector<std::optional<WeeklyOccurrence>> occurrences;
    if (_remoteConfig->occurrences) occurrences = *_remoteConfig->occurrences;
    _schedule.Configure(true, _isEnabled, _unlockLevel, _remoteConfig->maxAllowedRemainingDays, std::move(occurrences),
                        usesServerTime);
}

template <class Traits>
void WeeklyRaceManager<Traits>::LoadPlayerData() {
    std::optional<PlayerDataRecord> stored;
    try {
        const std::string text = Traits::Key().Get();
        if (!text.empty()) stored = engine::FromJson<PlayerDataRecord>(text);
    } catch (const std::exception& error) {
        Log::Error(Traits::PlayerDataLoadFailure, error.what());
        stored.reset();
    }
    _playerData = std::make_unique<PlayerDataRecord>(stored ? std::move(*stored) : PlayerDataRecord::Default());
    // A stored text may lack the list: it reads as empty.
    if (!_playerData->rewardedStartRewardStageIds) _playerData->rewardedStartRewardStageIds.emplace();
}

template <class Traits>
typename Traits::PlayerDataRecord& WeeklyRaceManager<Traits>::EnsurePlayerData() {
    if (!_playerData) _playerData = std::make_unique<PlayerDataRecord>(PlayerDataRecord::Default());
    return *_playerData;
}

template <class Traits>
void WeeklyRaceManager<Traits>::SavePlayerData() {
    Traits::Key().Set(engine::ToJson(EnsurePlayerData()));
}

template <class Traits>
void WeeklyRaceManager<Traits>::DebugLog(const std::string& message) const {
    if (debugSimulationLogs) Log::Info("{}", message);
}

template <class Traits>
bool WeeklyRaceManager<Traits>::HasActiveRun() const {
    return IsUnlockedAndEnabled() && CurrentState() == CycleState::Active && _playerData &&
           _playerData->currentStageId >= 0 && _playerData->currentRunViewState.has_value();
}

template <class Traits>
const ShopGood* WeeklyRaceManager<Traits>::PendingStartRewardGood() const {
    return _playerData && _playerData->pendingStartRewardGood ? &*_playerData->pendingStartRewardGood : nullptr;
}

template <class Traits>
void WeeklyRaceManager<Traits>::SetHasSeenPopup(bool value) {
    if (!_playerData) return;
    _playerData->hasSeenPopup = value;
    SavePlayerData();
}

template <class Traits>
void WeeklyRaceManager<Traits>::SetHasSeenInfo(bool value) {
    if (!_playerData) return;
    _playerData->hasSeenInfo = value;
    SavePlayerData();
}

template <class Traits>
typename Traits::RunViewState* WeeklyRaceManager<Traits>::CurrentRunViewState() {
    return _playerData && _playerData->currentRunViewState ? &*_playerData->currentRunViewState : nullptr;
}

template <class Traits>
void WeeklyRaceManager<Traits>::SetCurrentRunViewState(std::optional<RunViewState> state) {
    EnsurePlayerData().currentRunViewState = std::move(state);
    SavePlayerData();
}

template <class Traits>
typename Traits::RunViewState* WeeklyRaceManager<Traits>::LastSeenRunViewState() {
    return _playerData && _playerData->lastSeenRunViewState ? &*_playerData->lastSeenRunViewState : nullptr;
}

template <class Traits>
void WeeklyRaceManager<Traits>::SetLastSeenRunViewState(std::optional<RunViewState> state) {
    EnsurePlayerData().lastSeenRunViewState = std::move(state);
    SavePlayerData();
}

template <class Traits>
typename Traits::RunViewState* WeeklyRaceManager<Traits>::LastSeenSuccessViewState() {
    return _playerData && _playerData->lastSeenSuccessViewState ? &*_playerData->lastSeenSuccessViewState : nullptr;
}

template <class Traits>
void WeeklyRaceManager<Traits>::SetLastSeenSuccessViewState(std::optional<RunViewState> state) {
    EnsurePlayerData().lastSeenSuccessViewState = std::move(state);
    SavePlayerData();
}

// Stages.

template <class Traits>
const typename Traits::StageConfig* WeeklyRaceManager<Traits>::FindStageConfigById(int stageId) const {
    if (!_remoteConfig || !_remoteConfig->stages) return nullptr;
    for (const auto& stage : *_remoteConfig->stages) {
        if (stage && stage->stageId == stageId) return &*stage;
    }
    return nullptr;
}

template <class Traits>
const typename Traits::StageConfig* WeeklyRaceManager<Traits>::GetStageConfigById(int stageId) const {
    if (stageId != FinalStageLogicalId) return FindStageConfigById(stageId);
    if (_playerData && _playerData->highestCompletedStageId > 1) {
        if (const StageConfig* replay = FindStageConfigById(FinalStageReplayConfigId)) return replay;
    }
    return FindStageConfigById(FinalStageLogicalId);
}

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
    for (const auto& stage : *_remoteConfig->stages) {
        if (!stage || stage->stageId == FinalStageReplayConfigId) continue;
        if (!largest || stage->stageId > *largest) largest = stage->stageId;
        if (stage->stageId > highest && (!candidate || stage->stageId < *candidate)) candidate = stage->stageId;
    }
    if (candidate) return GetStageConfigById(*candidate);
    if (largest) return GetStageConfigById(*largest);
    return nullptr;
}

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
    SavePlayerData();

    // The start reward, once per stage and week.
    if (data.hasPendingStartReward && data.pendingStartRewardStageId == stageId) return;
    const std::vector<int>& rewarded = *data.rewardedStartRewardStageIds;
    if (std::ranges::find(rewarded, stageId) != rewarded.end()) return;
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

template <class Traits>
bool WeeklyRaceManager<Traits>::WillStageGrantStartRewardOnFirstStart(int stageId) const {
    if (!IsUnlockedAndEnabled() || !_playerData) return false;
    const StageConfig* stage = GetStageConfigById(stageId);
    if (!stage) return false;
    if (!(stage->goodToStart && stage->goodToStart->amount > 0) && stage->startUnlimitedLifeSeconds < 1) return false;
    const std::vector<int>& rewarded = *_playerData->rewardedStartRewardStageIds;
    return std::ranges::find(rewarded, stageId) == rewarded.end();
}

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
    if (!HasActiveRun() || HasPendingStageResult()) return;
    RunViewState* state = CurrentRunViewState();
    if (!HasParticipants(state)) return;
    const StageConfig* stage = GetStageConfigById(_playerData->currentStageId);
    if (!stage || !Self().IsStageDecided(*state, *stage)) return;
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

template <class Traits>
void WeeklyRaceManager<Traits>::MarkStageCompletedPendingAck(int stageId, bool userWon) {
    PlayerDataRecord& data = EnsurePlayerData();
    if (data.hasPendingStageResult) return;
    data.hasPendingStageResult = true;
    data.pendingStageId = stageId;
    data.pendingUserWon = userWon;
    data.hasSeenPendingStageResult = false;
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

template <class Traits>
void WeeklyRaceManager<Traits>::NotifyPendingStageResultShownToUser() {
    if (!_playerData || !_playerData->hasPendingStageResult || _playerData->hasSeenPendingStageResult) return;
    _playerData->hasSeenPendingStageResult = true;
    SavePlayerData();
}

template <class Traits>
void WeeklyRaceManager<Traits>::ConfirmPendingStageResult() {
    if (!_playerData || !_playerData->hasPendingStageResult) return;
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
    SavePlayerData();
    OnStageCompleted.Raise(WeeklyRaceStageResult{stageId, userWon});
    if (IsUnlockedAndEnabled() && CurrentState() == CycleState::Active) {
        SchedulePopupForNextLanding(ForcePopupReason::AwaitingStageStartAfterStageComplete);
    }
}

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
    if (data.hasPendingStageResult) return ConfirmPendingStageResult();
    SavePlayerData();
}

template <class Traits>
void WeeklyRaceManager<Traits>::ResetProgress(DateTime anchor) {
    PlayerDataRecord& data = EnsurePlayerData();
    // What was won last week and not yet collected is collected with the new week rather than lost or carried into it.
    SettleUncollectedWin(data);
    data.lastProgressAnchorUtcTicks = anchor.Ticks();
    data.currentRunViewState.reset();
    data.currentStageId = -1;
    Self().ResetStageScore(data);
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
    SavePlayerData();
    OnCycleStarted.Raise();
}

template <class Traits>
void WeeklyRaceManager<Traits>::SettleUncollectedWin(PlayerDataRecord& data) {
    const bool won = data.hasPendingStageResult && data.pendingUserWon;
    const bool prizes =
        data.hasPendingStageRewards && data.pendingStageRewards &&
        std::ranges::any_of(*data.pendingStageRewards, [](const auto& e) { return e && e->amount > 0; });
    if (!won && !prizes) return;
    DebugLog(fmt::format("{0} ResetProgress: stage {1} won and left uncollected, collected now", Traits::Trace,
                         won ? data.pendingStageId : data.pendingStageRewardStageId));
    ClaimPendingStageRewardsNow();
    if (prizes) LastWeekPrizesPaid = true;
}

template <class Traits>
void WeeklyRaceManager<Traits>::DebugReset() {
    ResetProgress(GetNowUtc());
    RecalculateState();
}

// Landing requests.

template <class Traits>
WeeklyRaceForcePopupReason WeeklyRaceManager<Traits>::ConsumeAutoPopupForNextLanding() {
    const ForcePopupReason reason = *ForcePopupForNextLanding;
    ForcePopupForNextLanding = ForcePopupReason::None;
    return reason;
}

template <class Traits>
void WeeklyRaceManager<Traits>::NotifyLevelPlayedForForcePopup() {
    if (!IsUnlockedAndEnabled() || CurrentState() != CycleState::Active || HasActiveRun()) return;
    const int before = *_levelPlayedForThisSession;
    _levelPlayedForThisSession = before + 1;
    if (before == 0) ForcePopupForNextLanding = ForcePopupReason::OneLevelPlayedButNoActiveRun;
}

// The running stage.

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

template <class Traits>
void WeeklyRaceManager<Traits>::RaiseUpdated() {
    if (RunViewState* state = CurrentRunViewState())
        OnRunViewStateUpdated.Raise(Manager::CloneRunViewState(state).value());
}

template <class Traits>
void WeeklyRaceManager<Traits>::StoreAndAnnounce(RunViewState& state) {
    state.leaderParticipantId = ComputeLeaderParticipantId(&state).value_or("");
    SavePlayerData();
    RaiseUpdated();
}

template <class Traits>
typename Traits::RunViewState* WeeklyRaceManager<Traits>::GetOrCreateCurrentRunViewState() {
    if (!IsUnlockedAndEnabled() || CurrentState() != CycleState::Active || !_playerData ||
        _playerData->currentStageId < 0) {
        return nullptr;
    }
    RunViewState* stored = CurrentRunViewState();
    if (stored && stored->stageId == _playerData->currentStageId && HasParticipants(stored)) {
        SimulateRaceUpToNow(false);
        return CurrentRunViewState();
    }
    RunViewState* built = BuildInitialRunViewStateForCurrentStage();
    if (!built) {
        SetCurrentRunViewState(std::nullopt);
        return nullptr;
    }
    _playerData->lastSimulationUtcTicks = GetNowUtc().Ticks();
    SavePlayerData();
    RaiseUpdated();
    return built;
}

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
    _playerData->currentRunViewState = std::move(state);
    SavePlayerData();
    if (!_playerData->stageStartedEventSent) SendStageStarted();
    return CurrentRunViewState();
}

template <class Traits>
std::string WeeklyRaceManager<Traits>::GetBotName(int index) const {
    try {
        return UserNameProvider::GetRandomName(false);
    } catch (const std::exception& error) {
        Log::Warning(Traits::NameFailed, error.what());
        return "Player_" + std::to_string(index + 1);
    }
}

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

template <class Traits>
void WeeklyRaceManager<Traits>::SimulateRaceUpToNow(bool notifyListeners) {
    if (!HasActiveRun()) return DebugLog(std::string(Traits::NotRunning));
    if (HasPendingStageResult()) return DebugLog(std::string(Traits::Frozen));
    RunViewState* state = CurrentRunViewState();
    if (!HasParticipants(state)) return;
    const StageConfig* stage = GetStageConfigById(_playerData->currentStageId);
    if (!stage) return;
    const DateTime now = GetNowUtc();
    if (_playerData->lastSimulationUtcTicks < 1) {
        _playerData->lastSimulationUtcTicks = now.Ticks();
        return SavePlayerData();
    }
    const std::optional<DateTime> last = DateTime::FromTicks(_playerData->lastSimulationUtcTicks, DateKind::Utc);
    // A clock put back: the bots wait until it passes the last simulated moment again.
    if (last && now <= *last) return;
    const std::optional<double> elapsed = last ? Self().SimulatedSeconds(*last, now) : std::nullopt;
    if (!elapsed || *elapsed <= 0) {
        _playerData->lastSimulationUtcTicks = now.Ticks();
        return SavePlayerData();
    }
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
    const Participant* best = nullptr;
    for (const auto& participant : *state->participants) {
        if (!participant) continue;
        const int score = Manager::Score(*participant);
        if (!best || score > Manager::Score(*best) ||
            (score == Manager::Score(*best) && participant->isUser && !best->isUser)) {
            best = &*participant;
        }
    }
    if (!best) return std::nullopt;
    return best->participantId;
}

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

template <class Traits>
DateTime WeeklyRaceManager<Traits>::GetStageStartUtc() const {
    if (_playerData && _playerData->currentStageStartUtcTicks > 0) {
        if (const auto start = DateTime::FromTicks(_playerData->currentStageStartUtcTicks, DateKind::Utc))
            return *start;
    }
    return GetNowUtc();
}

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

template <class Traits>
void WeeklyRaceManager<Traits>::StartSimulationLoop() {
    if (_simulationRoutine.IsRunning()) return;
    _simulationRoutine = this->StartRoutine(SimulationLoop());
}

template <class Traits>
void WeeklyRaceManager<Traits>::StopSimulationLoop() {
    _simulationRoutine.Stop();
}

template <class Traits>
Routine WeeklyRaceManager<Traits>::SimulationLoop() {
    for (;;) {
        if (HasActiveRun() && !HasPendingStageResult()) {
            DebugLog(std::string(Traits::LoopRuns));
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
    std::vector<Participant*> bots;
    for (auto& participant : *state->participants) {
        if (participant && !participant->isUser) bots.push_back(&*participant);
    }
    if (bots.empty()) return Log::Info(Traits::BotNone);
    if (botIndex < 0 || botIndex >= static_cast<int>(bots.size()))
        return Log::Info(Traits::BotOutside, shown, bots.size());
    if (!Self().AddDebugWin(*bots[botIndex], *state, shown)) return;
    StoreAndAnnounce(*state);
    CheckAndHandleStageCompletion();
}

}  // namespace vintral
