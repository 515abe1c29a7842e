/*
 * Runs a ladder of rewards that are earned by watching ads within a recurring window. Initialize
 * loads the remote config, then the player's record, matches that record to the schedule's window
 * and starts the timer that ends it. A rewarded ad raises the saved count, and the steps it
 * reaches are marked, saved and paid at once. Events tell the interface of the changes, and a
 * static request carries a popup to the next landing. While the party is locked the record is not
 * loaded, which is why many methods check _playerData first.
 */
#include "game/events/watchparty/WatchPartyManager.h"

#include <algorithm>

#include <fmt/format.h>

#include "engine/core/Log.h"
#include "game/ads/AdsManager.h"
#include "game/ads/AdsSystem.h"
#include "game/foundation/config/ForceShowWithTimeIntervalRemoteConfig.h"
#include "game/foundation/config/RemoteManager.h"
#include "game/foundation/save/PlayerData.h"
#include "game/foundation/time/ServerTimeProvider.h"

namespace vintral {
namespace {

using engine::DateKind;
using engine::DateTime;
using engine::TimeSpan;

constexpr float LongWaitSeconds = 60;
constexpr float MediumWaitSeconds = 30;
constexpr float ShortWaitSeconds = 1;

// A step is known by its ad count alone, so two steps with the same count share one claim, and the
// second is not paid.
bool Claims(const WatchPartyPlayerData& data, const WatchPartyStep& step) {
    return std::ranges::find(data.claimedStepThresholds, step.requiredAdWatchCount) != data.claimedStepThresholds.end();
}

}  // namespace

WatchPartyManager::WatchPartyManager() : _schedule(*this, ScheduleHooks()) {
    DontDestroyLoad = true;
}

WeeklyScheduleHooks WatchPartyManager::ScheduleHooks() {
    return {
        .logName = "WatchPartyManager",
        .recordedAnchorTicks = LastSeenAnchorOf(_playerData),
        .stateChanged = &OnStateChanged,
        .timerChanged = &OnTimerChanged,
        .offerExpired = &OnCycleExpired,
        // The party runs its own timer: its window ends without being worked out again.
        .runsTimer = false,
        .arrive =
            [this](int64_t anchorTicks, TimeSpan bound) {
                // The rules are built afresh on each arrival, and the save callback writes the
                // record once they have been applied.
                return ArriveAndSave(_playerData, anchorTicks, WindowRules(), bound, [this] { SavePlayerData(); });
            },
    };
}

WindowKeeper::Rules<WatchPartyPlayerData> WatchPartyManager::WindowRules() const {
    return {
        .anchorOf = [](const WatchPartyPlayerData& data) { return data.lastSeenAnchorUtcTicks; },
        // Every step reached is paid as it is reached; one that a run ended before paying is paid as the window goes.
        .settle =
            [this](WatchPartyPlayerData& data) {
                for (const WatchPartyStep& step : _orderedSteps) {
                    // With steps at 3, 5 and 8, a total of 5 and only 3 claimed, this passes over
                    // 3 and 8 and pays 5. The threshold is marked before its goods are given, and
                    // no claim event is raised.
                    if (step.requiredAdWatchCount > data.totalAdWatchCount || Claims(data, step)) continue;
                    data.claimedStepThresholds.push_back(step.requiredAdWatchCount);
                    for (const ShopGood& good : step.Goods()) ApplyReward(good);
                }
            },
        // A new window is a first unlock again: the popup's marks go with the count.
        .fresh =
            [this](WatchPartyPlayerData& data, int64_t anchorTicks) {
                data = WatchPartyPlayerData::Default();
                data.lastSeenAnchorUtcTicks = anchorTicks;
                // SetNewCycle resets the record when its index differs from the schedule's, so the
                // fresh record must carry the current one.
                data.lastSeenOccurrenceIndex = _schedule.CurrentOccurrenceIndex();
            },
        // A window seen before whose record is no longer kept comes back with its ladder climbed and paid.
        .spend =
            [this](WatchPartyPlayerData& data) {
                // The larger number wins, so a total above the top step is kept. At the top step
                // the ladder counts as completed and the party is not shown.
                data.totalAdWatchCount = std::max(data.totalAdWatchCount, GetMaxRequiredWatchCount());
                for (const WatchPartyStep& step : _orderedSteps) {
                    if (!Claims(data, step)) data.claimedStepThresholds.push_back(step.requiredAdWatchCount);
                }
            },
    };
}

void WatchPartyManager::OnCreate() {
    Singleton::OnCreate();
}

void WatchPartyManager::OnStart() {
    Initialize();
}

void WatchPartyManager::OnDestroy() {
    _timerRoutine.Stop();
    // An empty handle is what StartOrStopTimerLoop takes as leave to start a new loop.
    _timerRoutine = {};
}

WatchPartyManager::ForcePopupReason WatchPartyManager::ConsumeAutoPopupForNextLanding() {
    const ForcePopupReason reason = *s_forcePopupForNextLanding;
    // Cleared as it is read: a second call gives None until another popup is scheduled.
    s_forcePopupForNextLanding = ForcePopupReason::None;
    return reason;
}

void WatchPartyManager::Initialize() {
    // Comes first, since the unlock check, the order of the steps and the schedule all depend on
    // it.
    LoadRemoteConfig();
    if (IsUnlockedAndEnabled()) {
        LoadPlayerData();
        // Needs the record just loaded, which it dereferences without a check, and must settle the
        // window before the timer and the popup look at the state.
        SetNewCycle();
        StartOrStopTimerLoop();
        _isInitialized = true;
        if (CurrentState() == CycleState::Active && !AreAllStagesCompleted()) {
            // An unseen popup takes precedence; the timed reminder is considered only for a player
            // who has seen it.
            if (!_playerData->hasSeenPopup) {
                SchedulePopupForNextLanding(ForcePopupReason::FirstUnlock);
            } else if (ShouldForceShowPopup()) {
                SchedulePopupForNextLanding(ForcePopupReason::ForceShow);
            }
        }
    } else {
        // A locked or disabled party counts as initialized too, so that the button waiting for the
        // event can go on and find nothing to show.
        _isInitialized = true;
    }
    OnManagerInitialized.Raise();
}

void WatchPartyManager::LoadRemoteConfig() {
    const Ref<RemoteManager> hub = RemoteManager::Instance();
    try {
        _remoteConfig = RemoteManager::RecordOrDefault<WatchPartyRemoteConfig>();
        _remoteConfig.Clamp();
    } catch (const std::exception& error) {
        engine::Log::Error(fmt::format("[WatchPartyManager] Failed to load remote config: {}", error.what()));
        // The failed load may have left the config half filled, so it is replaced whole; the
        // default goes through the same Clamp.
        _remoteConfig = WatchPartyRemoteConfig();
        _remoteConfig.Clamp();
    }
    _isEnabled = _remoteConfig.enabled;
    _unlockLevel = _remoteConfig.unlockLevel;
    _orderedSteps = _remoteConfig.Steps();
    // GetMaxRequiredWatchCount takes the last step as the top, and CompleteCurrentStepForDebug
    // takes the first unreached step as the next, so ascending order is required. Steps with equal
    // counts keep their config order.
    std::ranges::stable_sort(_orderedSteps, {}, &WatchPartyStep::requiredAdWatchCount);
    _schedule.Configure(_remoteConfig.Schedule(), hub && hub->IsEventsUsingServerTime);
}

void WatchPartyManager::LoadPlayerData() {
    _playerData = PlayerData::WatchPartyPlayerDataJson.Load<WatchPartyPlayerData>(
        "[WatchPartyManager] Failed to load player data: ");
}

void WatchPartyManager::SavePlayerData() {
    // Gives callers a record to rely on afterwards, even if none had been loaded.
    if (!_playerData) _playerData = WatchPartyPlayerData::Default();
    try {
        PlayerData::WatchPartyPlayerDataJson.Set(engine::ToJson(*_playerData));
    } catch (const std::exception& error) {
        // A failed write is logged and not passed on; the record in memory keeps its changes until
        // the next save.
        engine::Log::Error(fmt::format("[WatchPartyManager] Failed to save player data: {}", error.what()));
    }
}

void WatchPartyManager::ResetPlayerData() {
    // A new window is a first unlock again: the popup's marks go with the count.
    ResetKeepingWindows(_playerData);
    SavePlayerData();
}

void WatchPartyManager::SetNewCycle() {
    _schedule.RecalculateState();
    // While waiting, or when the clock stands before the recorded window, the stored index and
    // anchor stay as they are, so progress is not reset by an earlier date.
    if (_schedule.CurrentState() == CycleState::Active && !_schedule.IsBehindRecordedAnchor()) {
        // A record from occurrence 4 loaded during occurrence 5 is reset; one already at 5 keeps
        // its count and claims.
        if (_playerData->lastSeenOccurrenceIndex != _schedule.CurrentOccurrenceIndex()) ResetPlayerData();
        // Written after the reset, which would otherwise undo them.
        _playerData->lastSeenOccurrenceIndex = _schedule.CurrentOccurrenceIndex();
        _playerData->lastSeenAnchorUtcTicks = _schedule.CurrentWindow().anchor.Ticks();
    }
    SavePlayerData();
}

CycleState WatchPartyManager::CurrentState() const {
    // The schedule runs no timer here and may go on reporting Active after the end, so the mark
    // set by TimerLoop overrides it.
    return _hasExpired ? CycleState::Waiting : _schedule.CurrentState();
}

bool WatchPartyManager::IsUnlockedAndEnabled() const {
    return _isEnabled && PlayerData::LevelNumber() >= _unlockLevel;
}

bool WatchPartyManager::ShouldShowSystem() const {
    return IsUnlockedAndEnabled() && !AreAllStagesCompleted() && CurrentState() == CycleState::Active;
}

bool WatchPartyManager::CanWatchAd() const {
    // The conditions for showing the party, plus one: a second ad cannot be asked for while the
    // first is in progress.
    return IsUnlockedAndEnabled() && CurrentState() == CycleState::Active && !_isAdInProgress &&
           !AreAllStagesCompleted();
}

int WatchPartyManager::GetMaxRequiredWatchCount() const {
    return _orderedSteps.empty() ? 0 : _orderedSteps.back().requiredAdWatchCount;
}

bool WatchPartyManager::AreAllStagesCompleted() const {
    // An empty ladder or a missing record counts as not completed. With steps at 1, 3 and 5, a
    // total of 4 gives false and 5 gives true.
    if (!_playerData || _orderedSteps.empty()) return false;
    const int max = GetMaxRequiredWatchCount();
    return max > 0 && _playerData->totalAdWatchCount >= max;
}

bool WatchPartyManager::IsStepCompleted(const WatchPartyStep* step) const {
    return step && _playerData && _playerData->totalAdWatchCount >= step->requiredAdWatchCount;
}

bool WatchPartyManager::IsStepClaimed(int requiredAdWatchCount) const {
    return _playerData && std::ranges::find(_playerData->claimedStepThresholds, requiredAdWatchCount) !=
                              _playerData->claimedStepThresholds.end();
}

void WatchPartyManager::SetHasSeenPopup(bool seen) {
    if (!_playerData) return;
    _playerData->hasSeenPopup = seen;
    SavePlayerData();
}

bool WatchPartyManager::TryGetActiveRemaining(TimeSpan& remaining) const {
    remaining = TimeSpan();
    const DateTime end = _schedule.CurrentWindow().activeEnd;
    // An end that was never set counts as no window; remaining has been zeroed already for the
    // caller.
    if (CurrentState() != CycleState::Active || end == DateTime()) return false;
    const Ref<RemoteManager> hub = RemoteManager::Instance();
    std::optional<DateTime> now;
    if (hub && hub->IsEventsUsingServerTime) now = ServerTimeProvider::TryGetServerUtcNow();
    // Falls back to the device clock when server time is off or not available. Past the end the
    // result is zero, never negative, and the method still returns true, so callers that look for
    // the end must test the span itself.
    remaining = std::max(end - now.value_or(DateTime::UtcNow()), TimeSpan());
    return true;
}

void WatchPartyManager::StartOrStopTimerLoop() {
    if (CurrentState() != CycleState::Active) {
        _timerRoutine.Stop();
        _timerRoutine = {};
    } else if (!_timerRoutine) {
        _timerRoutine = StartRoutine(TimerLoop());
    }
}

Routine WatchPartyManager::TimerLoop() {
    for (;;) {
        if (CurrentState() != CycleState::Active) {
            co_await Seconds(ShortWaitSeconds);
            continue;
        }
        TimeSpan remaining;
        if (!TryGetActiveRemaining(remaining) || remaining <= TimeSpan()) {
            // Set before the events, so that listeners asking ShouldShowSystem already find the
            // window over and hide.
            _hasExpired = true;
            _timerRoutine = {};
            OnStateChanged.Raise();
            OnCycleExpired.Raise();
            co_return;
        }
        OnTimerChanged.Raise();
        // The wait shortens as the end nears: 25 hours left waits 60 seconds, 90 minutes waits 30,
        // and 59 minutes waits 1. With 1 hour and 10 seconds left, the next look comes at 59:40
        // and counts by the second from there.
        if (remaining.TotalDays() >= 1) {
            co_await Seconds(LongWaitSeconds);
        } else if (remaining.TotalHours() >= 1) {
            co_await Seconds(MediumWaitSeconds);
        } else {
            co_await Seconds(ShortWaitSeconds);
        }
    }
}

DateTime WatchPartyManager::NowForPopup() {
    // Marked as UTC to match the stored ticks, which ShouldForceShowPopup reads back as UTC.
    return ServerTimeProvider::UtcNowOrDevice().WithKind(DateKind::Utc);
}

bool WatchPartyManager::ShouldForceShowPopup() const {
    const Ref<RemoteManager> hub = RemoteManager::Instance();
    if (!_playerData || !hub) return false;
    ForceShowWithTimeIntervalRemoteConfig interval = hub->Record<ForceShowWithTimeIntervalRemoteConfig>();
    if (!interval.enabled) return false;
    const int64_t last = _playerData->lastPopUpSeenUtcTicks;
    // No time recorded yet, so the popup is due at once.
    if (last < 1) return true;
    // Ticks outside the range cannot make a DateTime, so a damaged value is turned away before one
    // is built.
    if (!DateTime::IsInRange(last)) return false;
    interval.Clamp();
    // The limit is inclusive: with an interval of 3600 after Clamp, 3599 seconds is too early and
    // 3600 is due.
    return (NowForPopup() - DateTime(last, DateKind::Utc)).TotalSeconds() >= interval.timeIntervalInSeconds;
}

void WatchPartyManager::RecordPopUpSeen() {
    if (!_playerData) return;
    _playerData->hasSeenPopup = true;
    _playerData->lastPopUpSeenUtcTicks = NowForPopup().Ticks();
    SavePlayerData();
}

void WatchPartyManager::RequestWatchAd(std::function<void(bool)> callback) {
    if (!CanWatchAd()) return callback(false);
    const Ref<AdsSystem> ads = AdsSystem::Instance();
    if (!ads || !ads->adsManager) return callback(false);
    // Set before the ad is shown, so that a result delivered during the call clears it afterwards
    // and not before.
    _isAdInProgress = true;
    try {
        ads->adsManager->ShowRewardedAd(RewardedAdCategory::Income, RewardedAdSource::LiveEvent, Source, this,
                                        [this, callback](bool isRewarded) {
                                            _isAdInProgress = false;
                                            if (isRewarded) {
                                                // The count goes up before the claims, which compare
                                                // against it, and both come before the callback, so
                                                // the caller sees the new state.
                                                IncrementAdWatchCount();
                                                AutoClaimReachedStages();
                                            }
                                            callback(isRewarded);
                                        });
    } catch (const std::exception& error) {
        engine::Log::Error(fmt::format("[WatchPartyManager] RequestWatchAd failed: {}", error.what()));
        // Left set, the flag would make CanWatchAd refuse further requests after a failed show.
        _isAdInProgress = false;
        callback(false);
    }
}

void WatchPartyManager::IncrementAdWatchCount() {
    if (!_playerData) _playerData = WatchPartyPlayerData::Default();
    ++_playerData->totalAdWatchCount;
    // Saved before the event, so listeners run with the ad already on record.
    SavePlayerData();
    OnAdWatchCountChanged.Raise();
}

void WatchPartyManager::AutoClaimReachedStages() {
    // A copy: a claim's handlers may reach the manager.
    const std::vector<WatchPartyStep> steps = _orderedSteps;
    for (const WatchPartyStep& step : steps) {
        // More than one step may be paid in a pass. With steps at 1, 3 and 5, a total of 3 and
        // only 1 claimed, this pays 3.
        if (step.requiredAdWatchCount <= TotalAdWatchCount() && !IsStepClaimed(step.requiredAdWatchCount)) {
            ClaimStep(step);
        }
    }
}

void WatchPartyManager::ClaimStep(const WatchPartyStep& step) {
    if (!_playerData) _playerData = WatchPartyPlayerData::Default();
    // Marked and saved before the goods are given, so that neither a handler coming back here nor
    // a restart pays the step twice.
    _playerData->claimedStepThresholds.push_back(step.requiredAdWatchCount);
    SavePlayerData();
    const std::vector<ShopGood> goods = step.Goods();
    for (const ShopGood& good : goods) ApplyReward(good);
    OnStepClaimed.Raise(goods);
    // Follows the claim event, so listeners hear of the last step's goods before they hear that
    // the ladder is done.
    if (AreAllStagesCompleted()) OnAllStagesCompleted.Raise();
}

void WatchPartyManager::ApplyReward(const ShopGood& good) {
    ApplyGood(good, Source);
}

void WatchPartyManager::ResetSystemForDebug() {
    // The console starts the party afresh: the windows kept aside and seen go too.
    ResetPlayerData();
    // ResetPlayerData ends in a save that creates a missing record, so the dereference holds even
    // when the party is locked. The second save stores what Forget changes.
    WindowKeeper::Forget(*_playerData);
    SavePlayerData();
}

void WatchPartyManager::CompleteCurrentStepForDebug() {
    const auto next = std::ranges::find_if(
        _orderedSteps, [this](const WatchPartyStep& step) { return step.requiredAdWatchCount > TotalAdWatchCount(); });
    // Past the top step there is nothing left to reach.
    if (next == _orderedSteps.end()) return;
    while (TotalAdWatchCount() < next->requiredAdWatchCount) IncrementAdWatchCount();
    // The count is raised one ad at a time, with a save and an event for each. From a total of 1
    // with steps at 1, 3 and 5, it goes up twice and then step 3 is claimed.
    AutoClaimReachedStages();
}

void WatchPartyManager::PrintSave() const {
    // Prints the stored text, which may differ from the record in memory if a save has failed.
    engine::Log::Info(
        fmt::format("[WatchPartyManager] PlayerDataJson: {}", PlayerData::WatchPartyPlayerDataJson.Get()));
}

}  // namespace vintral
