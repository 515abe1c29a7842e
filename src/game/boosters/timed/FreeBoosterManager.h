#pragma once

#include <array>
#include <optional>

#include "engine/core/DateTime.h"
#include "game/Game.h"
#include "game/boosters/BoosterKind.h"
#include "game/boosters/timed/FreeBoosterPlayerData.h"

namespace vintral {

/// The periods during which every try at a level has one free use of a booster. It outlives scenes.
class FreeBoosterManager final : public Component {
public:
    static constexpr int BoosterCount = BoosterId::Count;
    /// With more than this left, the badges show no seconds and the timer can tick slowly.
    static constexpr int AdaptiveThresholdSeconds = 3600;

    /// Each is raised with the booster's id.
    static inline Event<int, TimeSpan> OnTick;
    static inline Event<int> OnStarted;
    static inline Event<int> OnExpired;
    /// This try has gained a free use.
    static inline Event<> OnSnapshotRefreshed;

    /// Made on first use. There is none in level test mode.
    static Ref<FreeBoosterManager> Instance();

    /// Starts the period, or extends it. The try under way gains nothing.
    void StartFreeBooster(int boosterID, int durationSeconds, const std::string& source);
    void ForceEnd(int boosterID);
    int GetRemainingSeconds(int boosterID);
    TimeSpan GetRemaining(int boosterID) { return TimeSpan::FromSeconds(GetRemainingSeconds(boosterID)); }
    bool IsActive(int boosterID) { return GetRemainingSeconds(boosterID) > 0; }
    bool IsSystemEnabled() const { return true; }
    void RestoreFromPlayerData() { TryRestoreFromPlayerData(true); }

    void CaptureSnapshotForCurrentAttempt();
    /// Gives the try under way a free use of these boosters, unless it has spent one.
    void RefreshSnapshotForCurrentAttempt(const std::vector<int>& freeIdsToCheck);
    void ClearSnapshotForCurrentAttempt();
    bool HasFreeUseAvailable(int boosterID) const;
    void ConsumeFreeUse(int boosterID);

private:
    void OnCreate() override;
    void OnStart() override;
    void TryRestoreFromPlayerData(bool wipeCache);
    void RestartTimer();
    Routine RunTimer();
    std::optional<int> Tick();
    void Announce(int boosterID, int remainingSeconds) const;

    static DateTime GetUtcNow();
    const FreeBoosterPlayerData& LoadPlayerData();
    void SavePlayerData(const FreeBoosterPlayerData& record);
    void SavePeriod(int boosterID, const TimedPeriod& period);
    void ClearPersist(int boosterID) { SavePeriod(boosterID, {}); }
    static void SendBoosterTransaction(int boosterID, int amount, int newTotal, const std::string& source);
    void SendAnalyticsEvent(std::string_view eventName, int boosterID);

    static inline Ref<FreeBoosterManager> _instance;
    std::optional<FreeBoosterPlayerData> _cachedData;
    std::array<bool, BoosterCount> _snapshotActiveForCurrentAttempt{};
    std::array<bool, BoosterCount> _freeUsedThisAttempt{};
    RoutineHandle _timerCo;
};

}  // namespace vintral
