/*
 * Brings a weekly race up from its remote settings and its saved record, and keeps that one record
 * in memory as the state that the stages and the running stage read and change. The settings come
 * first and decide whether a record is loaded at all; then the schedule works out the cycle state,
 * and the simulation loop starts last. The schedule reaches the record through the hooks given in
 * the constructor, so a recalculation can itself move the record to another week. Setters here
 * change the record and save it whole straight away.
 */
#pragma once

// The shared body of the weekly races' managers, included by each manager's own file, which instantiates it once. This
// file holds the manager's start, its records and its landing requests; the stages and the running stage have files of
// their own.

#include <algorithm>

#include "engine/json/Record.h"
#include "game/foundation/config/RemoteManager.h"
#include "game/races/weekly/WeeklyRaceManager.h"
#include "game/races/weekly/WeeklyRaceManagerRun.h"
#include "game/races/weekly/WeeklyRaceManagerStages.h"

namespace vintral {

// The hooks capture this and look at _playerData when they are called, since the constructor runs
// before a record is loaded. Until one exists the tick readers answer 0 and an arrival is Fresh.
// The manager must stay at the same address for as long as the schedule can call them.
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
                  // A season's end can be noted before a record exists, so one is created rather
                  // than the ticks dropped: the schedule reads them back through
                  // seasonEndedTrackedAnchorTicks.
                  EnsurePlayerData().seasonEndedTrackedAnchorTicks = ticks;
                  SavePlayerData();
              },
          .arrivalAt =
              [this](int64_t anchorTicks) {
                  return _playerData ? WindowKeeper::ArrivalAt(*_playerData, anchorTicks, WindowRules())
                                     : WindowKeeper::Arrival::Fresh;
              },
          .moveTo = [this](int64_t anchorTicks) { MoveToWeek(anchorTicks); },
          .stateChanged = [](CycleState state) { OnStateChanged.Raise(state); },
      }) {
    this->DontDestroyLoad = true;
}

template <class Traits>
void WeeklyRaceManager<Traits>::OnStart() {
    // A negative interval becomes 0, so -5 waits 0 seconds. It is set before Initialize, whose
    // last step starts the loop that waits on it.
    WAIT_SIMULATION = std::max(simulationIntervalSeconds, 0.0f);
    Initialize();
}

// A disabled race stops right after its settings: no record is loaded, no listener is told and no
// loop is started.
template <class Traits>
void WeeklyRaceManager<Traits>::Initialize() {
    LoadRemoteConfig();
    if (!_isEnabled) return;
    LoadPlayerData();
    // A start reward left from an earlier session is paid before the recalculation, which can move
    // the record to another week.
    if (HasPendingStartReward()) {
        DebugLog(std::string(Traits::AutoClaimStartReward));
        ClaimPendingStartRewardNow();
    }
    RecalculateState();
    // Only a loss that the player has already seen is closed here. A win stays pending so that its
    // prizes can still be claimed, and an unseen loss so that it can still be shown.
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
    // An exception replaces the settings with a default record, so nothing half prepared stays in
    // use, and turns server time off. A missing hub is no failure: it gives default settings,
    // which still pass through PrepareRemoteConfig.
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
    _playerData = std::make_unique<PlayerDataRecord>(
        Traits::Key().template Load<PlayerDataRecord>(Traits::PlayerDataLoadFailure));
    // A stored text may lack the list: it reads as empty.
    if (!_playerData->rewardedStartRewardStageIds) _playerData->rewardedStartRewardStageIds.emplace();
}

// The default record is made in memory only and reaches storage at the next save. The reference
// points into _playerData and holds until LoadPlayerData replaces the record.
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

// A stage that was started but has no view state yet is no active run: StartStage clears the
// state, and GetOrCreateCurrentRunViewState builds it.
template <class Traits>
bool WeeklyRaceManager<Traits>::HasActiveRun() const {
    return IsUnlockedAndEnabled() && CurrentState() == CycleState::Active && _playerData &&
           _playerData->currentStageId >= 0 && _playerData->currentRunViewState.has_value();
}

// Points into the record: the pointer must not be kept past a claim, which resets the good.
template <class Traits>
const ShopGood* WeeklyRaceManager<Traits>::PendingStartRewardGood() const {
    return _playerData && _playerData->pendingStartRewardGood ? &*_playerData->pendingStartRewardGood : nullptr;
}

// Without a record this does nothing, while the view state setters below create one.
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

// Landing requests.

template <class Traits>
WeeklyRaceForcePopupReason WeeklyRaceManager<Traits>::ConsumeAutoPopupForNextLanding() {
    // Read and cleared together, so one request serves one landing: a second call gets None until
    // something asks again.
    const ForcePopupReason reason = *ForcePopupForNextLanding;
    ForcePopupForNextLanding = ForcePopupReason::None;
    return reason;
}

template <class Traits>
void WeeklyRaceManager<Traits>::NotifyLevelPlayedForForcePopup() {
    // The trait picks what counts as running. With it, a stage chosen but without a view state
    // still lets the popup ask; without it, a current stage id of 0 or more is enough to hold the
    // popup back.
    const bool running =
        Traits::PopupAsksWhileAStageRunsUnshown ? HasActiveRun() : _playerData && _playerData->currentStageId >= 0;
    if (!IsUnlockedAndEnabled() || CurrentState() != CycleState::Active || running) return;
    // Only levels played with the race active and no stage running are counted, and only the first
    // asks for the popup: the count goes from 0 to 1 with a request, then from 1 to 2 without one.
    const int before = *_levelPlayedForThisSession;
    _levelPlayedForThisSession = before + 1;
    if (before == 0) ForcePopupForNextLanding = ForcePopupReason::OneLevelPlayedButNoActiveRun;
}

}  // namespace vintral
