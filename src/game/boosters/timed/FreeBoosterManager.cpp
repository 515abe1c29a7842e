/*
 * Keeps one timed period per booster in a saved record, and separately tracks which boosters may
 * be used free in the current try. Starting a period saves it, restarts the shared timer and
 * announces it; the timer then ticks for every running period and ends once none is left. The
 * snapshot is taken apart from the clock, so a period that runs out during a try does not take
 * away the free use. Reads go through a cached copy of the record, which each save replaces.
 */
#include "game/boosters/timed/FreeBoosterManager.h"

#include "game/foundation/analytics/AnalyticsManager.h"
#include "game/foundation/save/PlayerData.h"
#include "game/foundation/time/ServerTimeProvider.h"
#include "game/levels/format/LevelContext.h"

namespace vintral {
namespace {

constexpr float QuickTickSeconds = 1;
constexpr float SlowTickSeconds = 30;

FreeBoosterPlayerData ReadRecord() {
    return PlayerData::FreeBoosterPlayerDataJson.Load<FreeBoosterPlayerData>("[FreeBoosterManager] Failed to load: ");
}

}  // namespace

Ref<FreeBoosterManager> FreeBoosterManager::Instance() {
    // Gives null in level test mode if no instance exists yet, so callers have to check the
    // result.
    if (!_instance && !IsLevelTestMode()) _instance = Node::Create("FreeBoosterManager").Add<FreeBoosterManager>();
    return _instance;
}

void FreeBoosterManager::OnCreate() {
    Scenes::KeepFirstCopy(_instance, *this);
}

void FreeBoosterManager::OnStart() {
    PlayerData::OnPlayerDataReset.Subscribe(this, &FreeBoosterManager::RestoreFromPlayerData);
    TryRestoreFromPlayerData(false);
}

void FreeBoosterManager::TryRestoreFromPlayerData(bool wipeCache) {
    // Without this, a reset of the player data would go unnoticed, since reads prefer the cached
    // copy.
    if (wipeCache) _cachedData.reset();
    bool isAnyRunning = false;
    for (int id = 0; id < BoosterCount; ++id) {
        if (const int remaining = GetRemainingSeconds(id); remaining > 0) {
            Announce(id, remaining);
            isAnyRunning = true;
        } else {
            // A period that ran out before the restore is cleared quietly, without OnExpired or an
            // analytics event.
            ClearPersist(id);
        }
    }
    if (isAnyRunning) RestartTimer();
}

void FreeBoosterManager::StartFreeBooster(int boosterID, int durationSeconds, const std::string& source) {
    if (!BoosterId::IsValid(boosterID) || durationSeconds < 1) return;
    const TimedPeriod period = LoadPlayerData().Period(boosterID).Extended(GetUtcNow(), durationSeconds);
    SavePeriod(boosterID, period);
    // The running timer may be in the middle of a 30 s wait. Restarting it lets a new period of,
    // say, 20 s be ticked and ended on time.
    RestartTimer();
    Announce(boosterID, period.durationSeconds);
    SendBoosterTransaction(boosterID, durationSeconds, period.durationSeconds, source);
}

void FreeBoosterManager::ForceEnd(int boosterID) {
    if (!BoosterId::IsValid(boosterID)) return;
    // Read before clearing, so that OnExpired is raised only for a period that was really running.
    const bool wasActive = IsActive(boosterID);
    ClearPersist(boosterID);
    if (wasActive) OnExpired.Raise(boosterID);
}

int FreeBoosterManager::GetRemainingSeconds(int boosterID) {
    return LoadPlayerData().Period(boosterID).RemainingSeconds(GetUtcNow());
}

void FreeBoosterManager::Announce(int boosterID, int remainingSeconds) const {
    OnStarted.Raise(boosterID);
    OnTick.Raise(boosterID, TimeSpan::FromSeconds(remainingSeconds));
}

void FreeBoosterManager::RestartTimer() {
    _timerCo.Stop();
    _timerCo = StartRoutine(RunTimer());
}

Routine FreeBoosterManager::RunTimer() {
    while (const std::optional<int> least = Tick()) {
        // The period closest to its end sets the pace for all of them, so a short one gets quick
        // ticks even beside a long one.
        co_await RealSeconds(*least <= AdaptiveThresholdSeconds ? QuickTickSeconds : SlowTickSeconds);
    }
}

/// Gives the least time left among the periods that still run.
std::optional<int> FreeBoosterManager::Tick() {
    std::optional<int> least;
    for (int id = 0; id < BoosterCount; ++id) {
        if (const int remaining = GetRemainingSeconds(id); remaining > 0) {
            // The first running period stands in for the missing minimum. With 90 and then 40
            // seconds left, the result goes from 90 to 40.
            least = std::min(least.value_or(remaining), remaining);
            OnTick.Raise(id, TimeSpan::FromSeconds(remaining));
        } else if (LoadPlayerData().Period(id).startUtcTicks > 0) {
            // Clearing first keeps the next tick from reporting the same end again.
            ClearPersist(id);
            OnExpired.Raise(id);
            SendAnalyticsEvent("free_booster_expired", id);
        }
    }
    return least;
}

void FreeBoosterManager::CaptureSnapshotForCurrentAttempt() {
    for (int id = 0; id < BoosterCount; ++id) _snapshotActiveForCurrentAttempt[id] = IsActive(id);
    // A new try gives back every free use, so both arrays have to change together.
    _freeUsedThisAttempt = {};
}

void FreeBoosterManager::RefreshSnapshotForCurrentAttempt(const std::vector<int>& freeIdsToCheck) {
    bool hasChanged = false;
    for (const int id : freeIdsToCheck) {
        // A use already spent in this try is not given back, and repeated ids change nothing.
        // Whether the period still runs is not checked here, so the caller must pass only ids that
        // are free.
        if (!BoosterId::IsValid(id) || _freeUsedThisAttempt[id] || _snapshotActiveForCurrentAttempt[id]) continue;
        _snapshotActiveForCurrentAttempt[id] = true;
        hasChanged = true;
    }
    // Raised once for the whole list, after all the changes are in place.
    if (hasChanged) OnSnapshotRefreshed.Raise();
}

void FreeBoosterManager::ClearSnapshotForCurrentAttempt() {
    _snapshotActiveForCurrentAttempt = {};
    _freeUsedThisAttempt = {};
}

bool FreeBoosterManager::HasFreeUseAvailable(int boosterID) const {
    return BoosterId::IsValid(boosterID) && _snapshotActiveForCurrentAttempt[boosterID] &&
           !_freeUsedThisAttempt[boosterID];
}

void FreeBoosterManager::ConsumeFreeUse(int boosterID) {
    if (!BoosterId::IsValid(boosterID)) return;
    // Does not ask whether a free use was available; callers find that out with
    // HasFreeUseAvailable first.
    _freeUsedThisAttempt[boosterID] = true;
    SendAnalyticsEvent("free_booster_used", boosterID);
}

DateTime FreeBoosterManager::GetUtcNow() {
    return ServerTimeProvider::UtcNowOrDevice();
}

const FreeBoosterPlayerData& FreeBoosterManager::LoadPlayerData() {
    // The record is read once and then kept. The returned reference points into the cache, so a
    // later save changes what it shows.
    if (!_cachedData) _cachedData = ReadRecord();
    return *_cachedData;
}

void FreeBoosterManager::SavePlayerData(const FreeBoosterPlayerData& record) {
    // The cache and the saved text are written together, so later reads agree with what was
    // stored.
    _cachedData = record;
    PlayerData::FreeBoosterPlayerDataJson.Save(record);
}

void FreeBoosterManager::SavePeriod(int boosterID, const TimedPeriod& period) {
    // Works on a copy of the whole record, because the cache is handed out as const and the other
    // boosters' periods must be saved along with this one.
    FreeBoosterPlayerData record = LoadPlayerData();
    record.SetPeriod(boosterID, period);
    SavePlayerData(record);
}

void FreeBoosterManager::SendBoosterTransaction(int boosterID, int amount, int newTotal, const std::string& source) {
    AnalyticsManager::Transaction(BoosterKind::Of(boosterID).freeTransactionType, PlayerData::LevelNumber(),
                                  static_cast<float>(amount), static_cast<float>(newTotal), source);
}

void FreeBoosterManager::SendAnalyticsEvent(std::string_view eventName, int boosterID) {
    AnalyticsManager::Event(eventName, PlayerData::LevelNumber(),
                            Params::New()
                                .Set("booster_type", BoosterKind::Of(boosterID).eventName)
                                .Set("remaining_seconds", GetRemainingSeconds(boosterID)));
}

}  // namespace vintral
