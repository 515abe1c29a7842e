#pragma once

#include <memory>
#include <optional>

#include "engine/core/DateTime.h"
#include "engine/core/Event.h"
#include "engine/core/Random.h"
#include "engine/core/Static.h"
#include "engine/scene/Routine.h"
#include "game/foundation/Singleton.h"
#include "game/foundation/time/WindowKeeper.h"
#include "game/races/records/SkyRacePlayerData.h"
#include "game/races/sky/SkyRaceConfig.h"
#include "services/publisher/Params.h"

namespace vintral {

/// A step passed or failed, for the path view to animate.
struct SkyRacePendingAdvance {
    bool active = false;
    /// Players before the step, the player counted.
    int fromDisplay = 0;
    /// Players after it; after a fail, the survivors without the player.
    int toDisplay = 0;
    int targetStepIndex = 0;
    bool toFinish = false;
    int fromStageIndex = 0;
    int fromStageSteps = 0;
    bool isFail = false;
};

/// The daily elimination race, "Dozeru Riva": three stages of won levels against simulated players, who fall out at
/// random after each step. It owns the race's state, pays the stages, and keeps one advance for the path view to
/// play. Everything runs on the device's clock in UTC.
class SkyRaceManager final : public Singleton<SkyRaceManager> {
public:
    enum class ForcePopupReason { None = 0, FirstTime = 1, AwaitingStageStart = 2, AfterDoubleReward = 3 };

    using PendingAdvance = SkyRacePendingAdvance;

    static inline engine::Static<ForcePopupReason> ForcePopupForNextLanding{ForcePopupReason::None};
    static inline engine::Static<PendingAdvance> Pending{PendingAdvance()};
    static inline engine::Static<bool> IsAwaitingStageStartPopupSeen{false};
    static inline engine::Static<bool> BadgeDismissedThisSession{false};

    static inline engine::Event<> OnManagerInitialized;
    static inline engine::Event<> OnRunStarted;
    /// The step passed and the players still in, the player counted.
    static inline engine::Event<int, int> OnStepProgress;
    /// The stage, the payout and the winners.
    static inline engine::Event<int, int, int> OnStageCompleted;
    static inline engine::Event<> OnFullSuccess;
    static inline engine::Event<> OnRunFailed;
    static inline engine::Event<int> OnCooldownStarted;
    static inline engine::Event<> OnCooldownEnded;
    /// A new day's window was taken while the game ran: the day's lock, cooldown and stage were reset.
    static inline engine::Event<> OnDayStarted;
    static inline engine::Event<int> OnRewardGranted;

    /// Used only when there is no configuration hub.
    bool defaultIsActive = false;
    int defaultUnlockLevel = 100;

    SkyRaceManager();

    static void SchedulePopupForNextLanding(ForcePopupReason reason) { ForcePopupForNextLanding = reason; }
    static ForcePopupReason ConsumeAutoPopupForNextLanding();
    static int LevelPlayedForThisSession() { return *s_levelPlayedForThisSession; }
    /// Adds one, whatever it is given: every caller passes the count plus one.
    static void SetLevelPlayedForThisSession(int /*value*/) { *s_levelPlayedForThisSession += 1; }
    /// The shared rule by which goods become inventory.
    static void ApplyGood(const ShopGood* good, const std::string& source);

    bool IsActive() const { return _isActive; }
    int UnlockLevel() const { return _unlockLevel; }
    bool IsInitialized() const { return _isInitialized; }
    bool IsRunning() const { return _isRunning; }
    int CurrentStageIndex() const { return _currentStageIndex; }
    int CurrentStepIndex() const { return _currentStepIndex; }
    int CurrentStageSteps() const { return _currentStageSteps; }
    int AliveOthers() const { return _aliveOthers; }
    const SkyRaceEventRemoteConfig* RemoteConfig() const { return _skyRaceEventRemoteConfig.get(); }
    bool HasSeenPopup() const { return _skyRacePlayerData && _skyRacePlayerData->hasSeenPopup; }
    bool IsOnCooldown() const;
    engine::TimeSpan CooldownRemaining() const;
    bool IsLockedAfterFullSuccess() const;
    bool IsAwaitingStageStart() const;
    bool HasUiWorkPending() const { return Pending->active || _unseenRewardAmount > 0; }
    int UnSeenRewardAmount() const { return _unseenRewardAmount; }
    int CurrentStageRewardMultiplier() const { return std::max(_currentStageRewardMultiplier, 1); }
    int DoubleOfferResolvedUpToStep() const { return _doubleOfferResolvedUpToStep; }
    bool HasPendingStartReward() const;
    const ShopGood* PendingStartRewardGood() const;
    bool WillFailOnNextStart() const { return _willFailOnNextStart; }
    void SetWillFailOnNextStart(bool value);

    bool ShouldShowSystem() const;
    void StartRun();
    void ConfirmStartCurrentStage();
    void LevelSuccess();
    void LevelFail(bool startCoolDown);
    bool TryConsumePendingAdvance(PendingAdvance& advance);
    bool TryConsumeUnseenReward(int& amount);
    void ChooseDoubleKeepPlaying();
    void ChooseTakeNowAndFinish();
    void DoublePopupHandleAppExit();
    void DoublePopupHandleAppReturn();
    void ClearDoublePausePending();
    bool TryGetCurrentCycleRemaining(engine::TimeSpan& remaining);
    void RefreshNowFromUI() { RefreshAnchorAndCooldownStates(); }
    /// The clock is in another day's window than the one the race holds, and the race is to meet it: with a window
    /// that begins as the one before ends, the time left alone cannot tell it, since it is always that of today's
    /// window.
    bool HasDayTurned() const;
    /// The stage, the step and the run of the record loaded.
    void LoadStage();
    bool IsDoubleRewardStep(int stageIdx, int stepIdx) const;
    bool TryGetStageReward(int stageIdx, int& reward) const;
    bool TryGetStageRewardWithoutMultiplier(int stageIdx, int& reward) const;
    bool TryGetStageStepCount(int stageIdx, int& steps) const;
    bool TryGetStagePackGoodType(int stageIdx, GoodType& goodType) const;
    bool WillRunGrantStartReward() const;
    void ClaimPendingStartRewardNow();
    void MarkPopupSeen();
    void DebugResetAllEventState() { ResetAllEventState(); }

private:
    static inline engine::Static<int> s_levelPlayedForThisSession{0};

    void OnAwakeEvent() override;
    void OnStart() override;
    void Initialize();
    void LoadState();
    void SaveState();
    void RefreshAnchorAndCooldownStates();
    /// Looks every second for a day's window that begins as the one before ends, which no countdown sees end: a race
    /// locked for the day shows no button to count it down.
    engine::Routine WatchForNewDay();
    void ResetDailyState(engine::DateTime anchor);
    /// How the day's record meets the keeper of the windows.
    static WindowKeeper::Rules<SkyRacePlayerData> DayRules();
    /// Grants the start good recorded for a stage begun and not yet granted, and marks its stage paid for the day.
    static void PayPendingStartGood(SkyRacePlayerData& data);
    /// What the keeper does with the day's record for the clock's day; Same while a run being run holds it.
    WindowKeeper::Arrival ArrivalOfTheClocksDay() const;
    /// Brings the race to the clock's day through the keeper: a run being run that the clock has left ends in its
    /// own day first, and that day's record goes aside with its lock and paid start goods.
    void MeetTheClocksDay();
    /// Whether a run being run goes on at this time: from its start for as long as it lasts, into the next day too.
    bool DoesRunGoOn(engine::DateTime now) const;
    /// Ends a run being run that the clock has left, in its own day, as a stage lost after its day turned: the day
    /// awaits the same stage, without a cooldown, the fall left for the path to show.
    void EndRunDueToTimeout();
    bool HasRunExpiredUtc(engine::DateTime now) const;
    void StartCooldown(engine::TimeSpan span);
    void ClearCoolDown();
    void BeginStage(int stageIndex);
    void MaybeCreateStartRewardForRun();
    void GrantStagePackRewardIfAny();
    std::optional<std::string> TryResolveStagePackId(int stageIdx) const;
    void ResetAllEventState();
    /// The last step of a stage taken: the stage paid among its winners, then the next one, or the race won whole.
    void CompleteStage(int stage, int survivors);
    /// Once a stage is through: the next stage awaits, or the race locks or cools down.
    void FinishStageAndAdvance(bool fullSuccessResetsMultiplier);
    int Payout(int stageIndex, int winners) const;
    int StageRequirement(int stageIndex) const;
    int AnchorDay() const;
    int CurrentAnchorDay(engine::DateTime now) const;
    std::string Stage1StartText() const;
    void SendEvent(std::string_view name, OlvendSDK::Params params) const;

    bool _isActive = false;
    int _unlockLevel = 100;
    bool _isInitialized = false;
    bool _isRunning = false;
    int _currentStageIndex = -1;
    int _currentStepIndex = -1;
    int _currentStageSteps = 0;
    int _aliveOthers = 0;
    std::unique_ptr<SkyRaceEventRemoteConfig> _skyRaceEventRemoteConfig;
    std::unique_ptr<SkyRacePlayerData> _skyRacePlayerData;
    std::optional<engine::DateTime> _anchorDateUtc;
    bool _lockedToday = false;
    std::optional<engine::DateTime> _cooldownEndUtc;
    int _aliveOthersBeforeStep = 0;
    int _unseenRewardAmount = 0;
    std::optional<engine::DateTime> _runStartUtc;
    int _currentStageRewardMultiplier = 1;
    int _doubleOfferResolvedUpToStep = -1;
    bool _willFailOnNextStart = false;
    int _runStartAnchorDay = 0;
    std::optional<engine::DateTime> _stage1StartUtc;
    std::unique_ptr<engine::RandomGenerator> _rng;
    bool _doublePendingWhenBackgrounded = false;
    bool _doublePausedX2Applied = false;
};

}  // namespace vintral
