#pragma once

#include "engine/core/TimeSpan.h"
#include "game/Game.h"

namespace vintral {

/// The period during which a won level earns twice as much for the events. It outlives scenes.
/// Only the snapshot taken when a try begins decides whether that try's win is doubled.
class DoubleRewardManager final : public Component {
public:
    /// Both are raised with the time left.
    static inline Event<TimeSpan> OnStarted;
    static inline Event<TimeSpan> OnTick;
    static inline Event<> OnEnded;

    /// Made on first use.
    static Ref<DoubleRewardManager> Instance();
    /// "3h 05m", "5m 09s" or "42s".
    static std::string FormatRemaining(TimeSpan time);
    static bool IsSnapshotActiveForCurrentAttempt() { return Instance()->_snapshotActiveForCurrentAttempt; }

    /// Starts the period, or extends it.
    void StartDoubleReward(int durationSeconds, const std::string& source);
    void ForceEnd();
    int GetRemainingSeconds() const;
    TimeSpan Remaining() const { return TimeSpan::FromSeconds(GetRemainingSeconds()); }
    bool IsActive() const { return GetRemainingSeconds() > 0; }

    void CaptureSnapshotForCurrentAttempt() { _snapshotActiveForCurrentAttempt = IsActive(); }
    void ClearSnapshotForCurrentAttempt() { _snapshotActiveForCurrentAttempt = false; }

private:
    void OnCreate() override;
    void OnStart() override { TryRestoreFromPlayerData(); }
    void TryRestoreFromPlayerData();
    void Begin(int remainingSeconds);
    Routine RunTimer();
    static void ClearPersist();
    static void SendGoodTransaction(int amount, int newTotal, const std::string& source);

    static inline Ref<DoubleRewardManager> _instance;
    RoutineHandle _timerCo;
    bool _snapshotActiveForCurrentAttempt = false;
};

}  // namespace vintral
