/*
 * Runs a single timed period whose start and duration live in the player data, so that it survives
 * a restart. The time left is worked out from that record whenever it is asked for, and the
 * routine only raises ticks and notices the end. Starting and restoring both pass through Begin,
 * which replaces the timer and announces the period.
 */
#include "game/boosters/timed/DoubleRewardManager.h"

#include "game/boosters/timed/TimedPeriod.h"
#include "game/foundation/analytics/AnalyticsManager.h"
#include "game/foundation/save/PlayerData.h"

namespace vintral {
namespace {

constexpr float TickSeconds = 1;

TimedPeriod SavedPeriod() {
    return {PlayerData::DoubleRewardStartUtcTicks.Get(), PlayerData::DoubleRewardDurationSeconds.Get()};
}

void SavePeriod(const TimedPeriod& period) {
    PlayerData::DoubleRewardStartUtcTicks.Set(period.startUtcTicks);
    PlayerData::DoubleRewardDurationSeconds.Set(period.durationSeconds);
}

}  // namespace

Ref<DoubleRewardManager> DoubleRewardManager::Instance() {
    if (!_instance) _instance = Node::Create("DoubleRewardManager").Add<DoubleRewardManager>();
    return _instance;
}

std::string DoubleRewardManager::FormatRemaining(TimeSpan time) {
    // Total hours are used because a period may pass a day: 26 hours and 30 minutes give "26h
    // 30m".
    if (time.TotalHours() >= 1) return fmt::format("{}h {:02}m", static_cast<int>(time.TotalHours()), time.Minutes());
    if (time.TotalMinutes() >= 1) return fmt::format("{}m {:02}s", time.Minutes(), time.Seconds());
    return fmt::format("{}s", std::max(time.Seconds(), 0));
}

void DoubleRewardManager::OnCreate() {
    Scenes::KeepFirstCopy(_instance, *this);
}

void DoubleRewardManager::TryRestoreFromPlayerData() {
    if (IsActive()) {
        Begin(GetRemainingSeconds());
    } else {
        ClearPersist();
    }
}

void DoubleRewardManager::StartDoubleReward(int durationSeconds, const std::string& source) {
    if (durationSeconds < 1) return;
    const TimedPeriod period = SavedPeriod().Extended(DateTime::UtcNow(), durationSeconds);
    SavePeriod(period);
    // The whole duration is passed on as the time left, which relies on the extended period
    // counting from now.
    Begin(period.durationSeconds);
    SendGoodTransaction(durationSeconds, period.durationSeconds, source);
}

void DoubleRewardManager::ForceEnd() {
    // The timer stops first, so that it cannot raise OnEnded as well.
    _timerCo.Stop();
    // Must be read before the record is cleared, as it is worked out from that record.
    const bool wasActive = IsActive();
    ClearPersist();
    if (wasActive) OnEnded.Raise();
}

int DoubleRewardManager::GetRemainingSeconds() const {
    return SavedPeriod().RemainingSeconds(DateTime::UtcNow());
}

void DoubleRewardManager::Begin(int remainingSeconds) {
    // Without this, extending a running period would leave two timers ticking.
    _timerCo.Stop();
    _timerCo = StartRoutine(RunTimer());
    const TimeSpan remaining = TimeSpan::FromSeconds(remainingSeconds);
    OnStarted.Raise(remaining);
    OnTick.Raise(remaining);
}

Routine DoubleRewardManager::RunTimer() {
    // The record is read again on each pass, so late wake-ups do not add up.
    while (IsActive()) {
        OnTick.Raise(Remaining());
        co_await RealSeconds(TickSeconds);
    }
    // Cleared before the event, so listeners already find the period inactive.
    ClearPersist();
    OnEnded.Raise();
}

void DoubleRewardManager::ClearPersist() {
    SavePeriod({});
}

void DoubleRewardManager::SendGoodTransaction(int amount, int newTotal, const std::string& source) {
    AnalyticsManager::Transaction("DoubleReward", PlayerData::LevelNumber(), static_cast<float>(amount),
                                  static_cast<float>(newTotal), source);
}

}  // namespace vintral
