/*
 * Holds the race's state in fields and mirrors it to a saved record, so a stage, a cooldown or a
 * day's lock outlasts the app. At start the configuration is read first, then the record, then its
 * stage, and after that the race is brought to the clock's day. From there level and app hooks
 * drive the state, while a one-second watch and refreshes look for a new day. Ordinary saves copy
 * the fields over the record; a change of day works the other way, altering the record and loading
 * the fields back from it.
 */
#include "game/races/sky/SkyRaceManager.h"

#include <climits>

#include "game/collection/GoodTypePackMapping.h"
#include "game/foundation/analytics/AnalyticsManager.h"
#include "game/foundation/config/RemoteManager.h"
#include "game/foundation/save/PlayerData.h"
#include "game/foundation/slots/Orders.h"
#include "game/levels/outcome/OutcomeViews.h"
#include "game/menus/fail/FailPlaces.h"
#include "game/races/common/RaceGoods.h"
#include "game/races/sky/SkyRaceLandingSteps.h"

namespace vintral {
namespace {

using engine::DateKind;
using engine::DateTime;
using engine::TimeSpan;

// Counted from the run's own start, not from the day's window: a run begun at 20:00 lasts until
// 20:00 the next day.
const TimeSpan RunLifetime = TimeSpan::FromDays(1);

DateTime Now() {
    return DateTime::UtcNow().WithKind(DateKind::Utc);
}

/// Nothing for 0, and for a count that names no date.
std::optional<DateTime> FromStored(int64_t binary) {
    if (binary == 0) return std::nullopt;
    // Drops the top two bits, where ToBinary keeps the kind, and leaves the 62 bits of ticks. The
    // range check must come before the DateTime is built, since a damaged record can hold any
    // number.
    const int64_t ticks = binary & ((int64_t{1} << 62) - 1);
    if (!DateTime::IsInRange(ticks)) return std::nullopt;
    return DateTime(ticks, DateKind::Utc);
}

// The counterpart of FromStored: no time is written as 0, which reads back as no time.
int64_t ToStored(const std::optional<DateTime>& time) {
    return time ? time->WithKind(DateKind::Utc).ToBinary() : 0;
}

/// Nothing for a yyyyMMdd that is no date.
std::optional<DateTime> FromStoredDay(int dayInt) {
    if (dayInt < 1) return std::nullopt;
    const int year = dayInt / 10000;
    const int month = dayInt / 100 % 100;
    const int day = dayInt % 100;
    // The order matters: DaysInMonth is asked only once the year and month are known to be real.
    // 20230230 splits into 2023, 2 and 30, and is refused because that February has 28 days.
    if (year < 1 || year > 9999 || month < 1 || month > 12 || day < 1 || day > DateTime::DaysInMonth(year, month)) {
        return std::nullopt;
    }
    return SkyRaceUtils::FromDayIntToUtc(dayInt);
}

}  // namespace

SkyRaceManager::SkyRaceManager() {
    DontDestroyLoad = true;
}

// Reads the reason and clears it in one go, so a scheduled popup is forced on one landing; a
// second call gets None.
SkyRaceManager::ForcePopupReason SkyRaceManager::ConsumeAutoPopupForNextLanding() {
    const ForcePopupReason reason = *ForcePopupForNextLanding;
    ForcePopupForNextLanding = ForcePopupReason::None;
    return reason;
}

void SkyRaceManager::ApplyGood(const ShopGood* good, const std::string& source) {
    if (good) RaceGoods::Grant(*good, source);
}

void SkyRaceManager::OnAwakeEvent() {
    // Win hooks run before the level's index moves on.
    LevelCompleted.Join("SkyRaceManager.LevelSuccess", *this, [this](const LevelEnd&) { LevelSuccess(); });
    LevelFailed.Join("SkyRaceManager.LevelFail", *this, [this](const LevelEnd&) { LevelFail(true); });
    // A level left by leaving the app fails its stage, without a cooldown, when the home screen next opens.
    AppLeaving.Join("SkyRaceManager.WillFailOnNextStart", *this, [this] {
        // Saved at once, because the app may not come back from the background to save it later.
        if (_isActive && _isRunning) SetWillFailOnNextStart(true);
    });
    AppReturning.Join("SkyRaceManager.WillFailOnNextStart", *this, [this] {
        // The player came back to the same level, so the failure noted on leaving is called off.
        if (_willFailOnNextStart) SetWillFailOnNextStart(false);
    });
    MainMenuDeferredFailures.Join("SkyRaceManager.WillFailOnNextStart", *this, [this] {
        if (!_willFailOnNextStart) return;
        // Cleared before the stage is failed, so the saved record no longer owes a failure that is
        // already being dealt with.
        SetWillFailOnNextStart(false);
        if (_isRunning) LevelFail(false);
    });
    LevelScreenLeaving.Join("SkyRaceManager.LevelPlayedForThisSession", *this,
                            [] { SetLevelPlayedForThisSession(LevelPlayedForThisSession() + 1); });
    AnalyticsFeatureValues.Join("SkyRaceManager.CurrentStepIndex", *this, [this](FeatureAnalytics& values) {
        // Counts from one for the reports: a run with no step passed has index -1 and sends 0,
        // index 2 sends 3, and no run sends -1.
        values.bobbinRaceStep = _isRunning ? _currentStepIndex + 1 : -1;
    });
    LandingStepOrder.Join("SkyRacePendingRunViewStep", *this,
                          [] { return std::make_unique<SkyRacePendingRunViewStep>(); });
    LandingStepOrder.Join("SkyRacePopupLandingStep", *this, [] { return std::make_unique<SkyRacePopupLandingStep>(); });
    EventAtStake.Join("SkyRaceManager", *this, [this] { return _isActive && _isRunning; });
    // The stage's coins were added without telling the bar: the path view flies them in.
    WinScreenCoinsHeldBack.Join("SkyRaceManager", *this, [this](int& heldBack) { heldBack += _unseenRewardAmount; });
}

void SkyRaceManager::OnStart() {
    Initialize();
}

void SkyRaceManager::Initialize() {
    const Ref<RemoteManager> hub = RemoteManager::Instance();
    if (hub) {
        _skyRaceEventRemoteConfig = std::make_unique<SkyRaceEventRemoteConfig>(hub->Record<SkyRaceEventRemoteConfig>());
        _skyRaceEventRemoteConfig->Clamp();
        _isActive = _skyRaceEventRemoteConfig->enabled;
        _unlockLevel = _skyRaceEventRemoteConfig->unlockLevel;
    } else {
        _skyRaceEventRemoteConfig = std::make_unique<SkyRaceEventRemoteConfig>();
        _skyRaceEventRemoteConfig->Clamp();
        _isActive = defaultIsActive;
        _unlockLevel = defaultUnlockLevel;
    }
    // A race switched off stops here with no record loaded and no watch running, which is why so
    // many methods test the record or _isInitialized first.
    if (!_isActive) return;
    LoadState();
    // The stage comes back before a start good left pending is granted, since granting it saves the whole record.
    LoadStage();
    ClaimPendingStartRewardNow();
    // Done before OnManagerInitialized, so that within a campaign its listeners find the race
    // already in the clock's day.
    if (_skyRaceEventRemoteConfig->IsCampaignActiveUtc(Now())) MeetTheClocksDay();
    // Must be set before the refresh below, which returns at once while this is false.
    _isInitialized = true;
    OnManagerInitialized.Raise();
    RefreshAnchorAndCooldownStates();
    StartRoutine(WatchForNewDay());
}

engine::Routine SkyRaceManager::WatchForNewDay() {
    for (;;) {
        co_await engine::Seconds(1);
        if (!HasDayTurned()) continue;
        // The day is met before the event is raised, so listeners read the new day's state and not
        // the old one's.
        RefreshAnchorAndCooldownStates();
        OnDayStarted.Raise();
    }
}

// Clears every stage field first, so a record with no stage leaves nothing behind from the stage
// held before. Needs both the record and the configuration, which gives the number of steps.
void SkyRaceManager::LoadStage() {
    _currentStageIndex = -1;
    _currentStepIndex = -1;
    _aliveOthersBeforeStep = 0;
    _currentStageSteps = 0;
    _isRunning = false;
    _aliveOthers = 0;
    if (_skyRacePlayerData->currentStageIndex < 0) return;
    // Stages are numbered 0 to 2, so a larger stored index is taken as the last stage.
    _currentStageIndex = std::min(_skyRacePlayerData->currentStageIndex, 2);
    _currentStepIndex = _skyRacePlayerData->currentStepIndex;
    _aliveOthersBeforeStep = std::max(_skyRacePlayerData->aliveOthersBeforeStep, 0);
    _currentStageSteps = StageRequirement(_currentStageIndex);
    _isRunning = _skyRacePlayerData->runActive;
    // The record keeps only the count from before the step; with no run or no step passed yet, the
    // count of others is 0.
    _aliveOthers = _isRunning && _currentStepIndex >= 0 ? _aliveOthersBeforeStep : 0;
}

// Fills the fields that are not the stage's own; LoadStage does the rest. Saving between the two
// would write the old stage fields over the stored ones.
void SkyRaceManager::LoadState() {
    _skyRacePlayerData = std::make_unique<SkyRacePlayerData>(
        PlayerData::SkyRacePlayerDataJson.Load<SkyRacePlayerData>("[SkyRaceManager] Failed to load playerData: "));
    const SkyRacePlayerData& data = *_skyRacePlayerData;
    _unseenRewardAmount = data.unseenRewardAmount;
    _lockedToday = data.lockedToday;
    _anchorDateUtc = FromStoredDay(data.anchorDay);
    _cooldownEndUtc = FromStored(data.cooldownEndUtcBinary);
    _runStartUtc = FromStored(data.runStartUtcBinary);
    _stage1StartUtc = FromStored(data.stage1StartUtcBinary);
    // Anything below 2 means no doubling, so a stored 0 or a negative number cannot wipe out or
    // reverse a payout.
    _currentStageRewardMultiplier = data.stageRewardMultiplier < 2 ? 1 : data.stageRewardMultiplier;
    _doubleOfferResolvedUpToStep = data.doubleOfferResolvedUpToStep;
    _willFailOnNextStart = data.willFailOnNextStart;
    _runStartAnchorDay = data.runStartAnchorDay;
}

// The fields win over the record here. What lives in the record alone, such as hasSeenPopup and
// the pending start good, is written back as it stands, so changes to those must be made on the
// record.
void SkyRaceManager::SaveState() {
    if (!_skyRacePlayerData) _skyRacePlayerData = std::make_unique<SkyRacePlayerData>(SkyRacePlayerData::Default());
    SkyRacePlayerData& data = *_skyRacePlayerData;
    data.anchorDay = AnchorDay();
    data.lockedToday = _lockedToday;
    data.cooldownEndUtcBinary = ToStored(_cooldownEndUtc);
    data.runActive = _isRunning;
    data.currentStageIndex = _currentStageIndex;
    data.currentStepIndex = _currentStepIndex;
    data.aliveOthersBeforeStep = _aliveOthersBeforeStep;
    data.unseenRewardAmount = _unseenRewardAmount;
    data.runStartUtcBinary = ToStored(_runStartUtc);
    data.stageRewardMultiplier = _currentStageRewardMultiplier;
    data.doubleOfferResolvedUpToStep = _doubleOfferResolvedUpToStep;
    data.willFailOnNextStart = _willFailOnNextStart;
    data.runStartAnchorDay = _runStartAnchorDay;
    data.stage1StartUtcBinary = ToStored(_stage1StartUtc);
    PlayerData::SkyRacePlayerDataJson.Set(engine::ToJson(data));
}

int SkyRaceManager::AnchorDay() const {
    return _anchorDateUtc ? SkyRaceUtils::ToDayIntFromUtc(*_anchorDateUtc) : 0;
}

// Needs the configuration to be set; it is not tested here.
int SkyRaceManager::CurrentAnchorDay(DateTime now) const {
    return SkyRaceUtils::ToDayIntFromUtc(_skyRaceEventRemoteConfig->GetCycleAnchorDateUtc(now));
}

int SkyRaceManager::StageRequirement(int stageIndex) const {
    int steps = 0;
    return TryGetStageStepCount(stageIndex, steps) ? steps : 0;
}

void SkyRaceManager::RefreshAnchorAndCooldownStates() {
    if (!_isInitialized || !_skyRacePlayerData || !_isActive) return;
    // The day goes first because meeting it may reload the cooldown's end, which the next line
    // then tests.
    MeetTheClocksDay();
    if (_cooldownEndUtc && *_cooldownEndUtc <= Now()) ClearCoolDown();
}

// Clears the day's progress in the fields and in the record, then saves. The unseen reward,
// hasSeenPopup and the start of stage 1 are left alone.
void SkyRaceManager::ResetDailyState(DateTime anchor) {
    _anchorDateUtc = anchor;
    _lockedToday = false;
    _isRunning = false;
    _currentStageIndex = -1;
    _currentStepIndex = -1;
    _aliveOthers = 0;
    _aliveOthersBeforeStep = 0;
    _runStartUtc.reset();
    // Tested first because ClearCoolDown raises OnCooldownEnded, which should not be heard when
    // there was no cooldown.
    if (_cooldownEndUtc) ClearCoolDown();
    _runStartAnchorDay = 0;
    _currentStageRewardMultiplier = 1;
    _doubleOfferResolvedUpToStep = -1;
    if (_skyRacePlayerData) {
        _skyRacePlayerData->hasPendingStartReward = false;
        _skyRacePlayerData->pendingStartRewardStageId = -1;
        _skyRacePlayerData->pendingStartRewardGood.reset();
        // Puts an empty list in place of whatever was there, so no stage counts as paid.
        _skyRacePlayerData->rewardedStartRewardStageIds.emplace();
    }
    SaveState();
}

// Only looks and changes nothing, so it can be asked every second. Without an anchor there is no
// day to turn from, and a Hold from the keeper is no turn either.
bool SkyRaceManager::HasDayTurned() const {
    if (!_isInitialized || !_skyRacePlayerData || !_isActive || !_anchorDateUtc) return false;
    const WindowKeeper::Arrival arrival = ArrivalOfTheClocksDay();
    return arrival != WindowKeeper::Arrival::Same && arrival != WindowKeeper::Arrival::Hold;
}

namespace {
// The keeper compares days by ticks while the record stores yyyyMMdd; a missing or impossible day
// becomes 0.
int64_t AnchorTicksOf(const SkyRacePlayerData& data) {
    const std::optional<DateTime> day = FromStoredDay(data.anchorDay);
    return day ? day->Ticks() : 0;
}
}  // namespace

WindowKeeper::Rules<SkyRacePlayerData> SkyRaceManager::DayRules() {
    return {
        .anchorOf = AnchorTicksOf,
        // A day left owes no more than a start good recorded for a stage begun and not yet granted.
        .settle = PayPendingStartGood,
        .fresh =
            [](SkyRacePlayerData& data, int64_t anchor) {
                data = SkyRacePlayerData::Default();
                data.anchorDay = SkyRaceUtils::ToDayIntFromUtc(DateTime(anchor, DateKind::Utc));
            },
        // A day seen before whose record is gone is locked, its start goods paid.
        .spend =
            [](SkyRacePlayerData& data) {
                data.lockedToday = true;
                data.rewardedStartRewardStageIds = std::vector<int>{0, 1, 2};
            },
    };
}

WindowKeeper::Arrival SkyRaceManager::ArrivalOfTheClocksDay() const {
    if (!_skyRacePlayerData || !_skyRaceEventRemoteConfig) return WindowKeeper::Arrival::Same;
    const DateTime now = Now();
    // A run within its hours keeps the race in the day it began, even when the clock's window has
    // moved on.
    if (_isRunning && DoesRunGoOn(now)) return WindowKeeper::Arrival::Same;
    return WindowKeeper::ArrivalAt(*_skyRacePlayerData, _skyRaceEventRemoteConfig->GetCycleAnchorDateUtc(now).Ticks(),
                                   DayRules());
}

void SkyRaceManager::MeetTheClocksDay() {
    const WindowKeeper::Arrival arrival = ArrivalOfTheClocksDay();
    if (arrival == WindowKeeper::Arrival::Same || arrival == WindowKeeper::Arrival::Hold) {
        // A run started under a clock turned back a little can outlast its hours in the day that the record holds:
        // it ends there, and the day stays.
        if (HasRunExpiredUtc(Now())) EndRunDueToTimeout();
        return;
    }
    // A run being run that the clock has left ends in its own day, which goes aside with it.
    EndRunDueToTimeout();
    // Ending the run does nothing when none is running, so the save here makes sure the record
    // holds the latest fields before the keeper puts it aside.
    SaveState();
    SkyRacePlayerData& data = *_skyRacePlayerData;
    // What the player has seen belongs to no day.
    const bool hasSeenPopup = data.hasSeenPopup;
    const int unseenRewardAmount = data.unseenRewardAmount;
    WindowKeeper::Arrive(data, _skyRaceEventRemoteConfig->GetCycleAnchorDateUtc(Now()).Ticks(), DayRules());
    data.hasSeenPopup = hasSeenPopup;
    data.unseenRewardAmount = unseenRewardAmount;
    // The failure noted on leaving the app belonged to the day just left, so the new day must not
    // start with it.
    data.willFailOnNextStart = false;
    PlayerData::SkyRacePlayerDataJson.Set(engine::ToJson(data));
    // Without this reload the next SaveState would write the old day's fields over the new record.
    // LoadState also replaces the record object, so the reference data must not be used from here
    // on.
    LoadState();
    LoadStage();
}

// Not the plain opposite of HasRunExpiredUtc: with the clock set back to before the start, the run
// neither goes on nor has expired. A run with no start time gives the same two answers.
bool SkyRaceManager::DoesRunGoOn(DateTime now) const {
    return _runStartUtc && *_runStartUtc <= now && !HasRunExpiredUtc(now);
}

bool SkyRaceManager::HasRunExpiredUtc(DateTime now) const {
    // The limit itself counts as expired: a run begun at 10:00 is over at exactly 10:00 the next
    // day.
    return _isRunning && _runStartUtc && now - *_runStartUtc >= RunLifetime;
}

void SkyRaceManager::EndRunDueToTimeout() {
    if (!_isRunning) return;
    // Cleared first, so the home screen does not fail the same run a second time.
    _willFailOnNextStart = false;
    LevelFail(false);
}

void SkyRaceManager::StartCooldown(TimeSpan span) {
    _cooldownEndUtc = Now() + span;
    SaveState();
    // Listeners get whole seconds, cut down and not rounded: 90.9 seconds is sent as 90.
    OnCooldownStarted.Raise(static_cast<int>(span.Ticks() / TimeSpan::TicksPerSecond));
}

// The end is cleared and saved before the event, so a listener that asks IsOnCooldown gets false.
void SkyRaceManager::ClearCoolDown() {
    _cooldownEndUtc.reset();
    SaveState();
    OnCooldownEnded.Raise();
}

bool SkyRaceManager::IsOnCooldown() const {
    // At the exact end the cooldown is over, which matches the refresh that clears it at or after
    // that time.
    return _cooldownEndUtc && Now() < *_cooldownEndUtc;
}

TimeSpan SkyRaceManager::CooldownRemaining() const {
    if (!IsOnCooldown()) return TimeSpan();
    return *_cooldownEndUtc - Now();
}

// The configuration can lift the lock without touching the stored flag, so _lockedToday alone does
// not tell whether the race is closed.
bool SkyRaceManager::IsLockedAfterFullSuccess() const {
    return _skyRaceEventRemoteConfig && _skyRaceEventRemoteConfig->lockAfterFullSuccess && _lockedToday;
}

// A stage is chosen but not begun: its index is set while the step is still -1. A lock or a
// cooldown holds it back.
bool SkyRaceManager::IsAwaitingStageStart() const {
    return !_isRunning && _currentStageIndex >= 0 && _currentStepIndex == -1 && !IsLockedAfterFullSuccess() &&
           !IsOnCooldown();
}

bool SkyRaceManager::HasPendingStartReward() const {
    return _skyRacePlayerData && _skyRacePlayerData->hasPendingStartReward;
}

// Points into the record, so the pointer must not be kept across a reset, a reload or the granting
// of the good.
const ShopGood* SkyRaceManager::PendingStartRewardGood() const {
    if (!_skyRacePlayerData || !_skyRacePlayerData->pendingStartRewardGood) return nullptr;
    return &*_skyRacePlayerData->pendingStartRewardGood;
}

void SkyRaceManager::SetWillFailOnNextStart(bool value) {
    _willFailOnNextStart = value;
    SaveState();
}

bool SkyRaceManager::ShouldShowSystem() const {
    if (!_isActive || PlayerData::LevelNumber() < _unlockLevel || !_skyRaceEventRemoteConfig) return false;
    // A run already begun stays on show after the campaign's window closes, so the player can
    // finish it.
    return (_isRunning && _runStartUtc) || _skyRaceEventRemoteConfig->IsCampaignActiveUtc(Now());
}

bool SkyRaceManager::TryGetCurrentCycleRemaining(TimeSpan& remaining) {
    remaining = TimeSpan();
    if (!_skyRacePlayerData) return false;
    const DateTime now = Now();
    // A run the clock has left is ended first, so the time given below is that of the window and
    // not of a dead run.
    if (_isRunning && !DoesRunGoOn(now)) RefreshAnchorAndCooldownStates();
    DateTime end;
    if (_isRunning && _runStartUtc) {
        end = *_runStartUtc + RunLifetime;
    } else {
        if (!_skyRaceEventRemoteConfig->IsCampaignActiveUtc(now)) return false;
        const TimeSpan start = _skyRaceEventRemoteConfig->StartTime();
        const TimeSpan finish = _skyRaceEventRemoteConfig->EndTime();
        end = _skyRaceEventRemoteConfig->GetCycleAnchorDateUtc(now) + finish;
        // A window that ends at or before its start time runs past midnight. From 20:00 to 08:00,
        // the anchor day plus 08:00 would lie before the start, so a day is added; equal times
        // give a full day.
        if (finish <= start) end = end.AddDays(1);
    }
    // Never below zero, even if the end has just gone by.
    remaining = std::max(end - now, TimeSpan());
    return true;
}

bool SkyRaceManager::IsDoubleRewardStep(int stageIdx, int stepIdx) const {
    return _skyRaceEventRemoteConfig && _skyRaceEventRemoteConfig->IsDoubleRewardStep(stageIdx, stepIdx);
}

bool SkyRaceManager::TryGetStageRewardWithoutMultiplier(int stageIdx, int& reward) const {
    reward = 0;
    if (!_skyRaceEventRemoteConfig || !_skyRaceEventRemoteConfig->stageRewards || stageIdx < 0) return false;
    const std::vector<int>& rewards = *_skyRaceEventRemoteConfig->stageRewards;
    if (static_cast<size_t>(stageIdx) >= rewards.size()) return false;
    // A negative configured reward counts as 0, and the stage is still reported as having one.
    reward = std::max(rewards[static_cast<size_t>(stageIdx)], 0);
    return true;
}

bool SkyRaceManager::TryGetStageReward(int stageIdx, int& reward) const {
    if (!TryGetStageRewardWithoutMultiplier(stageIdx, reward)) return false;
    // Multiplied in 64 bits and then capped, so it cannot overflow: 1,500,000,000 doubled is
    // 3,000,000,000, which is returned as 2,147,483,647.
    reward = static_cast<int>(std::min<int64_t>(int64_t{reward} * CurrentStageRewardMultiplier(), INT_MAX));
    return true;
}

bool SkyRaceManager::TryGetStageStepCount(int stageIdx, int& steps) const {
    steps = 0;
    if (!_skyRaceEventRemoteConfig || !_skyRaceEventRemoteConfig->stageRequirements || stageIdx < 0) return false;
    const std::vector<int>& requirements = *_skyRaceEventRemoteConfig->stageRequirements;
    if (static_cast<size_t>(stageIdx) >= requirements.size()) return false;
    steps = requirements[static_cast<size_t>(stageIdx)];
    return true;
}

// Unlike the reward and step lookups, this leaves goodType untouched when it returns false, so the
// caller must check the result.
bool SkyRaceManager::TryGetStagePackGoodType(int stageIdx, GoodType& goodType) const {
    const std::optional<std::string> packId = TryResolveStagePackId(stageIdx);
    if (!packId) return false;
    goodType = GoodTypePackMapping::FromPackId(*packId);
    return true;
}

// Works once per record: later calls return before the session count is raised again. It writes
// the record directly, without copying the fields into it.
void SkyRaceManager::MarkPopupSeen() {
    if (!_skyRacePlayerData || _skyRacePlayerData->hasSeenPopup) return;
    _skyRacePlayerData->hasSeenPopup = true;
    IsAwaitingStageStartPopupSeen = true;
    SetLevelPlayedForThisSession(LevelPlayedForThisSession() + 1);
    PlayerData::SkyRacePlayerDataJson.Set(engine::ToJson(*_skyRacePlayerData));
}

void SkyRaceManager::ResetAllEventState() {
    const DateTime now = Now();
    // A reset starts the race afresh: no day left before it comes back.
    if (_skyRacePlayerData) WindowKeeper::Forget(*_skyRacePlayerData);
    // Without a configuration the day already held is kept, or today's date is taken if there is
    // none.
    ResetDailyState(_skyRaceEventRemoteConfig ? _skyRaceEventRemoteConfig->GetCycleAnchorDateUtc(now)
                                              : _anchorDateUtc.value_or(now.Date()));
    if (_cooldownEndUtc) ClearCoolDown();
    _rng.reset();
    Pending = PendingAdvance();
    _willFailOnNextStart = false;
    SaveState();
    IsAwaitingStageStartPopupSeen = false;
    *s_levelPlayedForThisSession = 0;
    // Set on the record because no field mirrors it; the save that follows is what stores it.
    if (_skyRacePlayerData) _skyRacePlayerData->hasSeenPopup = false;
    SaveState();
}

std::string SkyRaceManager::Stage1StartText() const {
    // With no start known, the text of the default date is sent, so the parameter is present on
    // every event.
    return _stage1StartUtc ? _stage1StartUtc->WithKind(DateKind::Utc).ToIsoRoundTrip() : DateTime().ToIsoRoundTrip();
}

// Takes the parameters by value, so the start time is added to this copy and the caller's own set
// stays as it was.
void SkyRaceManager::SendEvent(std::string_view name, OlvendSDK::Params params) const {
    params.Set("stage1_start_utc", Stage1StartText());
    AnalyticsManager::Event(name, PlayerData::LevelNumber(), params);
}

}  // namespace vintral
