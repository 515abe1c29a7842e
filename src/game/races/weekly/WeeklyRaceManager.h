#pragma once

#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Static.h"
#include "engine/scene/Routine.h"
#include "game/foundation/Singleton.h"
#include "game/races/weekly/WeeklyRace.h"
#include "game/races/weekly/WeeklyRaceSchedule.h"

namespace vintral {

/// How a weekly stage ended, for the player's statistics.
struct WeeklyRaceStageResult {
    int stageId = 0;
    bool userWon = false;
};

/// Why a weekly race's stage popup opens at the next landing on the home screen.
enum class WeeklyRaceForcePopupReason {
    None = 0,
    FirstTimeUnlock = 1,
    OneLevelPlayedButNoActiveRun = 2,
    AwaitingStageStartAfterStageComplete = 3,
};

/// What the rope race and the token race share: the weekly schedule, the choice and start of stages with their start
/// reward, the pending result and prizes, the participants and their weighted kinds, the leader and the rank, the
/// simulation loop and the analytics. `Traits` names the race's records, its texts, and the manager that completes it
/// with its scoring: the manager derives from this class with its own traits, so that each race keeps its own events,
/// records and requests.
template <class Traits>
class WeeklyRaceManager : public Singleton<typename Traits::Manager> {
public:
    using Manager = typename Traits::Manager;
    using RemoteConfig = typename Traits::RemoteConfig;
    using PlayerDataRecord = typename Traits::PlayerDataRecord;
    using StageConfig = typename Traits::StageConfig;
    using BotTypeConfig = typename Traits::BotTypeConfig;
    using RunViewState = typename Traits::RunViewState;
    using Participant = typename Traits::Participant;
    using CycleState = vintral::CycleState;
    using ForcePopupReason = WeeklyRaceForcePopupReason;

    static constexpr int FinalStageLogicalId = 2;
    static constexpr int FinalStageReplayConfigId = 3;

    static inline engine::Static<ForcePopupReason> ForcePopupForNextLanding{ForcePopupReason::None};
    static inline engine::Static<bool> BadgeDismissedThisSession{false};
    /// Set when a new week has paid the prizes of a stage won and left uncollected in the last one, until the home
    /// screen's button has told the player of them.
    static inline engine::Static<bool> LastWeekPrizesPaid{false};

    static inline engine::Event<> OnManagerInitialized;
    static inline engine::Event<> OnCycleStarted;
    static inline engine::Event<CycleState> OnStateChanged;
    /// Always a copy of the state, never the stored one.
    static inline engine::Event<RunViewState> OnRunViewStateUpdated;
    static inline engine::Event<WeeklyRaceStageResult> OnStageCompleted;

    /// Seconds of game time between two runs of the simulation loop; the bots' progress follows the wall clock alone.
    float simulationIntervalSeconds = 60;
    bool debugSimulationLogs = false;

    // The schedule.
    CycleState CurrentState() const { return _schedule.CurrentState(); }
    const WeeklyRaceSchedule& Schedule() const { return _schedule; }
    int DurationSeconds() const { return _schedule.DurationSeconds(); }
    int CooldownSeconds() const { return _schedule.CooldownSeconds(); }
    TimeSpan MaxAllowedRemainingDays() const { return _schedule.MaxAllowedRemainingDays(); }
    DateTime GetNowUtc() const { return _schedule.GetNowUtc(); }
    void RecalculateState() { _schedule.RecalculateState(); }
    void RefreshStateNow() { RecalculateState(); }
    /// The state worked out anew when the clock has found a new Active window; true when it did.
    bool RecalculateIfWindowTurned() {
        if (!_schedule.IsNewWindowActive()) return false;
        RecalculateState();
        return true;
    }
    bool HasActiveWindow() const { return _schedule.HasActiveWindow(); }
    bool TryGetActiveRemaining(TimeSpan& remaining) const { return _schedule.TryGetActiveRemaining(remaining); }
    bool IsUnlockedAndEnabled() const { return _schedule.IsUnlockedAndEnabled(); }
    bool ShouldShowSystem() const { return _schedule.ShouldShowSystem(); }

    bool IsInitialized() const { return _isInitialized; }
    bool IsEnabled() const { return _isEnabled; }
    int UnlockLevel() const { return _unlockLevel; }
    const RemoteConfig* GetRemoteConfig() const { return _remoteConfig.get(); }
    const PlayerDataRecord* GetPlayerData() const { return _playerData.get(); }

    bool HasActiveRun() const;
    int CurrentStageId() const { return _playerData ? _playerData->currentStageId : -1; }
    int HighestCompletedStageId() const { return _playerData ? _playerData->highestCompletedStageId : -1; }
    bool HasPendingStageResult() const { return _playerData && _playerData->hasPendingStageResult; }
    int PendingStageId() const { return _playerData ? _playerData->pendingStageId : -1; }
    bool PendingUserWon() const { return _playerData && _playerData->pendingUserWon; }
    bool HasSeenPendingStageResult() const { return _playerData && _playerData->hasSeenPendingStageResult; }
    bool HasPendingStartReward() const { return _playerData && _playerData->hasPendingStartReward; }
    int PendingStartRewardStageId() const { return _playerData ? _playerData->pendingStartRewardStageId : -1; }
    int PendingStartRewardUnlimitedSeconds() const {
        return _playerData ? _playerData->pendingStartRewardUnlimitedSeconds : 0;
    }
    const ShopGood* PendingStartRewardGood() const;
    bool HasPendingStageRewards() const { return _playerData && _playerData->hasPendingStageRewards; }
    int PendingStageRewardStageId() const { return _playerData ? _playerData->pendingStageRewardStageId : -1; }
    bool ForceShowProgress() const { return _remoteConfig && _remoteConfig->forceShowProgress; }
    static bool ShouldForceShowRunViewOnLanding() { return *_shouldForceShowRunViewOnLanding; }

    bool HasSeenPopup() const { return _playerData && _playerData->hasSeenPopup; }
    /// Ignored without a saved record.
    void SetHasSeenPopup(bool value);
    bool HasSeenInfo() const { return _playerData && _playerData->hasSeenInfo; }
    /// Ignored without a saved record.
    void SetHasSeenInfo(bool value);
    /// The stored states themselves; each setter saves, making the record when there is none.
    RunViewState* CurrentRunViewState();
    void SetCurrentRunViewState(std::optional<RunViewState> state);
    RunViewState* LastSeenRunViewState();
    void SetLastSeenRunViewState(std::optional<RunViewState> state);
    RunViewState* LastSeenSuccessViewState();
    void SetLastSeenSuccessViewState(std::optional<RunViewState> state);
    void SavePlayerData();

    // Stages.
    const StageConfig* GetNextStageToStartConfig() const;
    /// With the final stage's replay: record 3, once stage 2 has been won this week.
    const StageConfig* GetStageConfigById(int stageId) const;
    const StageConfig* FindStageConfigById(int stageId) const;
    void StartStage(int stageId);
    bool WillStageGrantStartRewardOnFirstStart(int stageId) const;
    void ClaimPendingStartRewardNow();

    // A finished stage.
    void NotifyPendingStageResultShownToUser();
    void ConfirmPendingStageResult();
    void ClaimPendingStageRewardsNow();

    // The landing's requests.
    static void SchedulePopupForNextLanding(ForcePopupReason reason) { ForcePopupForNextLanding = reason; }
    static ForcePopupReason ConsumeAutoPopupForNextLanding();
    static void ConsumeForceShowRunViewFlag() { _shouldForceShowRunViewOnLanding = false; }
    /// Whether last week's prizes were paid unseen; cleared by the asking.
    static bool ConsumeLastWeekPrizesPaid() { return std::exchange(*LastWeekPrizesPaid, false); }

    // The level flow.
    void NotifyLevelPlayedForForcePopup();

    // The running stage and its bots.
    RunViewState* GetOrCreateCurrentRunViewState();
    void SimulateRaceUpToNow(bool notifyListeners);
    static std::optional<std::string> ComputeLeaderParticipantId(const RunViewState* state);
    bool TryGetUserRank(int& rank, int& totalParticipants) const;
    int ChooseBotTypeByWeights(const StageConfig* stageConfig) const;
    /// The player as the race shows them: the profile's name ("You" without a profile), avatar and frame.
    std::string ResolveUserName() const { return WeeklyRace::ResolveUserFace().displayName; }
    int ResolveUserAvatarId() const { return WeeklyRace::ResolveUserFace().avatarId; }
    int ResolveUserFrameId() const { return WeeklyRace::ResolveUserFace().frameId; }
    static int GetRandomAvatarId() { return WeeklyRace::GetRandomAvatarId(); }
    static int GetRandomFrameId() { return WeeklyRace::GetRandomFrameId(); }
    const BotTypeConfig* GetBotTypeConfig(int botTypeId) const;
    void StartSimulationLoop();
    void StopSimulationLoop();

    void Debug_AddWinToMySelf();
    void Debug_AddWinToBot1() { Debug_AddWinToBotIndex(0); }
    void Debug_AddWinToBot2() { Debug_AddWinToBotIndex(1); }
    void Debug_AddWinToBot3() { Debug_AddWinToBotIndex(2); }
    void Debug_AddWinToBot4() { Debug_AddWinToBotIndex(3); }
    void Debug_AddWinToBotIndex(int botIndex);

protected:
    WeeklyRaceManager();

    Manager& Self() { return static_cast<Manager&>(*this); }
    const Manager& Self() const { return static_cast<const Manager&>(*this); }

    void OnStart() override;
    void OnDestroy() override { StopSimulationLoop(); }
    void Initialize();
    void LoadRemoteConfig();
    void LoadPlayerData();
    PlayerDataRecord& EnsurePlayerData();
    static int64_t AnchorOf(const PlayerDataRecord& data) { return data.lastProgressAnchorUtcTicks; }
    void DebugLog(const std::string& message) const;
    void DebugReset();

    void CheckAndHandleStageCompletion();
    void MarkStageCompletedPendingAck(int stageId, bool userWon);
    void HandleStageCompletion(int stageId, bool userWon);
    /// How the record meets the keeper of the windows: a week left settles what it owes and goes aside, a week seen
    /// before comes back as it stood or, no longer kept, finished, and a new week starts with no stage.
    WindowKeeper::Rules<PlayerDataRecord> WindowRules();
    /// Brings the record to the week that opens at the anchor, through the keeper, and saves once.
    void MoveToWeek(int64_t anchorTicks);
    /// A new week's record: no stage, nothing won, nothing pending. What outlives the week (the popup and rules
    /// seen, the season reported) stays.
    static void ResetProgress(PlayerDataRecord& data, int64_t anchorTicks);
    /// A stage won and left uncollected is collected as the run view would: its prizes paid, its result acknowledged.
    void SettleUncollectedWin(PlayerDataRecord& data);
    /// The leader recomputed, the state stored and saved, and its copy announced.
    void StoreAndAnnounce(RunViewState& state);
    void RaiseUpdated();
    RunViewState* BuildInitialRunViewStateForCurrentStage();
    /// A bot's name, none twice; "Player_{n}" with a warning when the provider fails.
    std::string GetBotName(int index) const;
    static std::string BuildBotTypesStringFromState(const RunViewState* state);
    DateTime GetStageStartUtc() const;
    void SendStageStarted();
    void SendStageCompleted(int stageId, bool userWon);
    static bool HasParticipants(const RunViewState* state);
    Participant* FirstUser(RunViewState& state);
    Routine SimulationLoop();

    static inline engine::Static<bool> _shouldForceShowRunViewOnLanding{false};
    static inline engine::Static<int> _levelPlayedForThisSession{0};

    WeeklyRaceSchedule _schedule;
    std::unique_ptr<RemoteConfig> _remoteConfig;
    std::unique_ptr<PlayerDataRecord> _playerData;
    bool _isInitialized = false;
    bool _isEnabled = false;
    int _unlockLevel = 0;
    RoutineHandle _simulationRoutine;
    /// The loop's wait, taken from `simulationIntervalSeconds` once the manager is set up.
    float WAIT_SIMULATION = 60;
};

}  // namespace vintral
