#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "engine/core/DateTime.h"
#include "engine/core/Event.h"
#include "engine/core/Static.h"
#include "game/events/watchparty/WatchPartyRecords.h"
#include "game/foundation/Singleton.h"
#include "game/foundation/time/WeeklySchedule.h"

namespace vintral {

/// The watch party: while its weekly window is Active, each rewarded advert watched from its popup counts one, and each
/// step of the ladder that the count reaches is paid at once. The last step ends the window's adverts; the next window
/// starts the count and the claims afresh. The window is worked out once per launch, and one that ends while the app
/// runs leaves the party Waiting until the next.
class WatchPartyManager final : public Singleton<WatchPartyManager> {
public:
    using CycleState = vintral::CycleState;
    enum class ForcePopupReason { None = 0, FirstUnlock = 1, ForceShow = 2 };

    static constexpr auto Source = "watch_party";

    static inline engine::Event<> OnManagerInitialized;
    static inline engine::Event<> OnStateChanged;
    static inline engine::Event<> OnTimerChanged;
    static inline engine::Event<> OnAdWatchCountChanged;
    static inline engine::Event<> OnAllStagesCompleted;
    static inline engine::Event<> OnCycleExpired;
    static inline engine::Event<const std::vector<ShopGood>&> OnStepClaimed;

    WatchPartyManager();

    static ForcePopupReason ForcePopupForNextLanding() { return *s_forcePopupForNextLanding; }
    static void SchedulePopupForNextLanding(ForcePopupReason reason) { s_forcePopupForNextLanding = reason; }
    static ForcePopupReason ConsumeAutoPopupForNextLanding();

    bool IsInitialized() const { return _isInitialized; }
    bool IsEnabled() const { return _isEnabled; }
    CycleState CurrentState() const;
    bool ShouldShowSystem() const;
    bool IsUnlockedAndEnabled() const;
    bool CanWatchAd() const;
    const std::vector<WatchPartyStep>& GetOrderedSteps() const { return _orderedSteps; }
    int GetMaxRequiredWatchCount() const;
    bool AreAllStagesCompleted() const;
    bool IsStepCompleted(const WatchPartyStep* step) const;
    bool IsStepClaimed(int requiredAdWatchCount) const;
    int TotalAdWatchCount() const { return _playerData ? _playerData->totalAdWatchCount : 0; }
    bool HasPlayerData() const { return _playerData.has_value(); }
    bool HasSeenPopup() const { return _playerData && _playerData->hasSeenPopup; }
    void SetHasSeenPopup(bool seen);
    /// The time left of the window worked out at the launch; false unless it is Active.
    bool TryGetActiveRemaining(engine::TimeSpan& remaining) const;
    engine::TimeSpan MaxAllowedRemainingDays() const { return _schedule.MaxAllowedRemainingDays(); }

    bool ShouldForceShowPopup() const;
    /// Each time the popup opens.
    void RecordPopUpSeen();
    /// Plays a rewarded advert; `callback` hears whether it was watched to the end, and so counted.
    void RequestWatchAd(std::function<void(bool)> callback);

    void ResetSystemForDebug();
    void CompleteCurrentStepForDebug();
    void PrintSave() const;

private:
    static inline engine::Static<ForcePopupReason> s_forcePopupForNextLanding{ForcePopupReason::None};

    WeeklyScheduleHooks ScheduleHooks();
    WindowKeeper::Rules<WatchPartyPlayerData> WindowRules() const;
    void OnCreate() override;
    void OnStart() override;
    void OnDestroy() override;
    void Initialize();
    void LoadRemoteConfig();
    void LoadPlayerData();
    void SavePlayerData();
    void ResetPlayerData();
    void SetNewCycle();
    void StartOrStopTimerLoop();
    Routine TimerLoop();
    void IncrementAdWatchCount();
    void AutoClaimReachedStages();
    void ClaimStep(const WatchPartyStep& step);
    static void ApplyReward(const ShopGood& good);
    static engine::DateTime NowForPopup();

    WeeklySchedule _schedule;
    WatchPartyRemoteConfig _remoteConfig;
    std::vector<WatchPartyStep> _orderedSteps;
    std::optional<WatchPartyPlayerData> _playerData;
    int _unlockLevel = 18;
    bool _isEnabled = false;
    bool _isInitialized = false;
    bool _isAdInProgress = false;
    /// The window ran out in this run: the schedule is not asked again until the next launch.
    bool _hasExpired = false;
    RoutineHandle _timerRoutine;
};

}  // namespace vintral
