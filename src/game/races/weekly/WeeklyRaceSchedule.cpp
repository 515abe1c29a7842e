/*
 * Turns the configured weekly occurrences and the clock into one cycle state, and keeps the race's
 * saved record on the matching week. `RecalculateState` picks the clock, computes and stores the
 * window, moves the record through the hooks and only then announces the state. The query methods
 * compute a window afresh and leave the stored one untouched. While server time is wanted but
 * missing, the device's clock is applied only to the week of the saved anchor. Season events are
 * guarded by a second saved anchor, which marks the week whose end has been reported.
 */
#include "game/races/weekly/WeeklyRaceSchedule.h"

#include <algorithm>

#include "game/foundation/analytics/AnalyticsManager.h"
#include "game/foundation/save/PlayerData.h"

namespace vintral {
namespace {

constexpr int DaysWithoutRecord = 7;

}  // namespace

// Only stores the values: state and window stay as they were until `RecalculateState` runs.
// Occurrences are not clamped here.
void WeeklyRaceSchedule::Configure(bool hasConfig, bool enabled, int unlockLevel, int maxAllowedRemainingDays,
                                   std::vector<std::optional<WeeklyOccurrence>> occurrences,
                                   bool isEventsUsingServerTime) {
    _hasConfig = hasConfig;
    _enabled = enabled;
    _unlockLevel = unlockLevel;
    _maxAllowedRemainingDays = maxAllowedRemainingDays;
    _occurrences = std::move(occurrences);
    _isEventsUsingServerTime = isEventsUsingServerTime;
}

// Brings each field into range on its own. A weekday of 7, hour 25, duration 0 and cooldown -5
// become 0, 23, 1 and 0.
void WeeklyRaceSchedule::ClampOccurrence(WeeklyOccurrence& occurrence) {
    if (occurrence.dayOfWeekUtc < 0 || occurrence.dayOfWeekUtc > 6) occurrence.dayOfWeekUtc = 0;
    occurrence.hourUtc = std::clamp(occurrence.hourUtc, 0, 23);
    occurrence.durationSeconds = std::max(occurrence.durationSeconds, 1);
    occurrence.cooldownSeconds = std::max(occurrence.cooldownSeconds, 0);
}

// A configured 0 or negative limit counts as one day, since a limit of zero would put every
// running window beyond it.
TimeSpan WeeklyRaceSchedule::MaxAllowedRemainingDays() const {
    return TimeSpan::FromDays(_hasConfig ? std::max(_maxAllowedRemainingDays, 1) : DaysWithoutRecord);
}

bool WeeklyRaceSchedule::HasOccurrences() const {
    return _hasConfig && !_occurrences.empty();
}

bool WeeklyRaceSchedule::TryComputeCurrentWindow(DateTime now, WeeklyWindow& window) const {
    window = WeeklyWindow{};
    if (!HasOccurrences()) return false;
    std::vector<const WeeklyOccurrence*> occurrences;
    // Empty entries are passed on as null instead of being dropped, so that a window's
    // `occurrenceIndex` still fits `_occurrences`, where `Store` looks it up.
    for (const std::optional<WeeklyOccurrence>& occurrence : _occurrences) {
        occurrences.push_back(occurrence ? &*occurrence : nullptr);
    }
    return WeeklySchedule::TryComputeWindowOf(now, occurrences, window);
}

// An anchor belongs to an occurrence if that occurrence, asked for its anchor at that very
// instant, gives the same instant back. The first match wins among duplicates; without a match the
// index stays -1.
bool WeeklyRaceSchedule::TryFindOccurrenceIndexForAnchor(DateTime anchor, int& index) const {
    index = -1;
    if (!_hasConfig) return false;
    for (int candidate = 0; candidate < static_cast<int>(_occurrences.size()); ++candidate) {
        if (_occurrences[candidate] && GetOccurrenceAnchorUtc(anchor, *_occurrences[candidate]) == anchor) {
            index = candidate;
            return true;
        }
    }
    return false;
}

std::optional<DateTime> WeeklyRaceSchedule::RecordedAnchor() const {
    if (!_hooks.hasRecord()) return std::nullopt;
    const int64_t ticks = _hooks.recordedAnchorTicks();
    // Zero or negative ticks mean that no week has been recorded.
    if (ticks <= 0) return std::nullopt;
    return DateTime::FromTicks(ticks, DateKind::Utc);
}

bool WeeklyRaceSchedule::TryComputeActiveStateFromRecordedAnchor(DateTime now, WeeklyWindow& window) const {
    window = WeeklyWindow{};
    const std::optional<DateTime> anchor = RecordedAnchor();
    if (!anchor) return false;
    int index = -1;
    if (!TryFindOccurrenceIndexForAnchor(*anchor, index)) return false;
    return WeeklySchedule::TryComputeActiveWindowAt(now, *anchor, index, *_occurrences[index], window);
}

// False when there is no recorded anchor or no configured occurrence opens at it. The end itself
// counts as past: with an active end at 12:00, 11:59:59 is still inside and 12:00 is not.
bool WeeklyRaceSchedule::IsPastRecordedWeek(DateTime now) const {
    const std::optional<DateTime> anchor = RecordedAnchor();
    int index = -1;
    if (!anchor || !TryFindOccurrenceIndexForAnchor(*anchor, index)) return false;
    WeeklyWindow window;
    WeeklySchedule::TryComputeActiveWindowAt(now, *anchor, index, *_occurrences[index], window);
    return now >= window.activeEnd;
}

DateTime WeeklyRaceSchedule::GetNowUtc() const {
    if (_isEventsUsingServerTime) {
        if (const std::optional<DateTime> server = TryGetServerUtcNow()) return server->WithKind(DateKind::Utc);
    }
    return DateTime::UtcNow().WithKind(DateKind::Utc);
}

bool WeeklyRaceSchedule::IsUnlockedAndEnabled() const {
    return _enabled && PlayerData::LevelNumber() >= _unlockLevel;
}

// Fills `now` on every path, so callers measure the time left with the same clock that chose the
// window. A computed window in cooldown yields false although `window` is filled.
bool WeeklyRaceSchedule::TryGetActiveWindowNow(DateTime& now, WeeklyWindow& window) const {
    if (_isEventsUsingServerTime) {
        if (const std::optional<DateTime> server = TryGetServerUtcNow()) {
            now = server->WithKind(DateKind::Utc);
            return TryComputeCurrentWindow(now, window) && window.state == CycleState::Active;
        }
        now = DateTime::UtcNow().WithKind(DateKind::Utc);
        return TryComputeActiveStateFromRecordedAnchor(now, window);
    }
    now = DateTime::UtcNow().WithKind(DateKind::Utc);
    return TryComputeCurrentWindow(now, window) && window.state == CycleState::Active;
}

bool WeeklyRaceSchedule::HasActiveWindow() const {
    if (!HasOccurrences()) return false;
    DateTime now;
    WeeklyWindow window;
    return TryGetActiveWindowNow(now, window);
}

// The time left never goes below zero, and it is zero whenever the method returns false.
bool WeeklyRaceSchedule::TryGetActiveRemaining(TimeSpan& remaining) const {
    remaining = TimeSpan();
    if (!IsUnlockedAndEnabled() || !HasOccurrences()) return false;
    DateTime now;
    WeeklyWindow window;
    if (!TryGetActiveWindowNow(now, window)) return false;
    remaining = std::max(window.activeEnd - now, TimeSpan());
    return true;
}

bool WeeklyRaceSchedule::IsNewWindowActive() const {
    if (_state == CycleState::Locked || !IsUnlockedAndEnabled() || !HasOccurrences()) return false;
    // Before the time service has answered only the saved window counts, and it is the current one.
    if (_isEventsUsingServerTime && !TryGetServerUtcNow()) return false;
    DateTime now;
    WeeklyWindow window;
    if (!TryGetActiveWindowNow(now, window)) return false;
    // Outside the Active state any active window is new; inside it the anchors decide. If the
    // stored window opened on Monday and the clock now finds one that opened on Thursday, the
    // answer is true.
    return _state != CycleState::Active || window.anchor != _current.anchor;
}

// The window's index must name a filled occurrence, as it is dereferenced unchecked. The two
// lengths outlive the window: later resets touch only the index, and `GetSeasonDatesForAnchor`
// falls back on the duration.
void WeeklyRaceSchedule::Store(const WeeklyWindow& window) {
    _current = window;
    const WeeklyOccurrence& occurrence = *_occurrences[window.occurrenceIndex];
    _durationSeconds = occurrence.durationSeconds;
    _cooldownSeconds = occurrence.cooldownSeconds;
}

// Each branch updates `_current` before `SetState`, so a `stateChanged` listener already sees the
// window, or the index -1, that goes with the new state.
void WeeklyRaceSchedule::RecalculateState() {
    if (!IsUnlockedAndEnabled()) {
        _current.occurrenceIndex = -1;
        return SetState(CycleState::Locked);
    }
    if (!HasOccurrences()) {
        _current.occurrenceIndex = -1;
        return SetState(CycleState::Waiting);
    }
    std::optional<DateTime> now;
    if (_isEventsUsingServerTime) now = TryGetServerUtcNow();
    if (_isEventsUsingServerTime && !now) {
        // Before the time service has answered, only the window of the saved progress can be trusted.
        const DateTime deviceNow = DateTime::UtcNow().WithKind(DateKind::Utc);
        WeeklyWindow recorded;
        if (TryComputeActiveStateFromRecordedAnchor(deviceNow, recorded)) {
            Store(recorded);
            return SetState(CycleState::Active);
        }
        // No window is left to move the record to, so a season that has run out is reported from
        // here instead of from `MoveToWeek`.
        CheckAndTrackSeasonEndedIfNeeded(deviceNow);
        _current.occurrenceIndex = -1;
        return SetState(CycleState::Waiting);
    }
    if (!now) now = DateTime::UtcNow();
    now = now->WithKind(DateKind::Utc);
    WeeklyWindow window;
    if (!TryComputeCurrentWindow(*now, window)) {
        CheckAndTrackSeasonEndedIfNeeded(*now);
        _current.occurrenceIndex = -1;
        return SetState(CycleState::Waiting);
    }
    // Must come before the record is moved, because `HandleProgressAnchorChange` reads the active
    // end from `_current`.
    Store(window);
    const TimeSpan allowed = MaxAllowedRemainingDays();
    // Either end beyond the limit is enough. With a limit of 3 days, an active end 2 days away and
    // a cooldown end 4 days away lead into this branch, and the state becomes Active whatever the
    // window's own state is.
    if (window.activeEnd - *now > allowed || window.cooldownEnd - *now > allowed) {
        Log::Warning(fmt::runtime(_hooks.skewWindow), static_cast<int>(allowed.TotalDays()));
        // Snapped once: a window already at the saved anchor keeps its progress, or every level would wipe the stage.
        MoveToWeek(window.anchor, window.activeEnd);
        return SetState(CycleState::Active);
    }
    HandleProgressAnchorChange(window.anchor, window.state);
    SetState(window.state);
}

// Asks where the anchor would take the record, reports the season being left, moves, then reports
// the season begun. The old anchor is read first because `moveTo` changes the record.
void WeeklyRaceSchedule::MoveToWeek(DateTime anchor, DateTime activeEnd) {
    const int64_t recorded = _hooks.recordedAnchorTicks();
    const WindowKeeper::Arrival arrival = _hooks.arrivalAt(anchor.Ticks());
    if (arrival == WindowKeeper::Arrival::Same || arrival == WindowKeeper::Arrival::Hold) return;
    // This only warns; the move goes ahead either way.
    if (arrival != WindowKeeper::Arrival::Back && recorded > 0 &&
        ClockMark::GivesWay(recorded, anchor.Ticks(), MaxAllowedRemainingDays())) {
        Log::Warning(_hooks.skewAnchor);
    }
    // Each week's season ends once, when the clock first leaves it: the week's record, which goes aside, remembers it.
    if (recorded > 0 && recorded != _hooks.seasonEndedTrackedAnchorTicks()) {
        if (const std::optional<DateTime> previous = DateTime::FromTicks(recorded, DateKind::Utc)) {
            TrackSeasonEnded(*previous);
        }
        // The mark is set before `moveTo`, while the record is still that of the week being left.
        _hooks.trackSeasonEnded(recorded);
    }
    _hooks.moveTo(anchor.Ticks());
    // And begins once, when the clock is first in it: a week that comes back, kept or spent, began before.
    if (arrival == WindowKeeper::Arrival::Fresh) TrackSeasonStarted(anchor, activeEnd);
}

// A cooldown window does not move the record, so the finished week's progress stays in place until
// the next window is active.
void WeeklyRaceSchedule::HandleProgressAnchorChange(DateTime computedAnchor, CycleState state) {
    if (state != CycleState::Active || !_hooks.hasRecord()) return;
    // The keeper of the windows decides: a clock turned back a little leaves the week's record standing, or turning
    // it forward again would start its week anew; any other week takes the record it kept, or one of its own.
    MoveToWeek(computedAnchor, _current.activeEnd);
}

// Reports a season whose end has passed, at most once per anchor: the hook stores the anchor, and
// the comparison above then stops later calls. An end still ahead leaves the mark unset, so a
// later call can report it.
void WeeklyRaceSchedule::CheckAndTrackSeasonEndedIfNeeded(DateTime now) const {
    if (!_hooks.hasRecord()) return;
    const int64_t recorded = _hooks.recordedAnchorTicks();
    if (recorded < 1 || recorded == _hooks.seasonEndedTrackedAnchorTicks()) return;
    const std::optional<DateTime> anchor = DateTime::FromTicks(recorded, DateKind::Utc);
    if (!anchor) return;
    DateTime seasonStart;
    DateTime seasonEnd;
    GetSeasonDatesForAnchor(*anchor, seasonStart, seasonEnd);
    if (now < seasonEnd) return;
    TrackSeasonEnded(*anchor);
    _hooks.trackSeasonEnded(recorded);
}

void WeeklyRaceSchedule::GetSeasonDatesForAnchor(DateTime anchor, DateTime& seasonStart, DateTime& seasonEnd) const {
    seasonStart = anchor;
    seasonEnd = anchor;
    if (!HasOccurrences()) {
        // With no occurrences configured, the duration of the last stored window is used. For
        // 172800 seconds, an anchor on Monday at 10:00 ends on Wednesday at 10:00. If no window
        // was ever stored, the end equals the start.
        if (_durationSeconds >= 1) seasonEnd = anchor.AddSeconds(_durationSeconds);
        return;
    }
    int index = -1;
    // An anchor that fits no occurrence, as after a change of schedule, borrows the duration of
    // the first filled entry. If all entries are empty, the season ends where it starts.
    if (!TryFindOccurrenceIndexForAnchor(anchor, index)) {
        const auto first = std::find_if(_occurrences.begin(), _occurrences.end(), [](const auto& o) { return o; });
        if (first == _occurrences.end()) return;
        index = static_cast<int>(first - _occurrences.begin());
    }
    seasonEnd = anchor.AddSeconds(_occurrences[index]->durationSeconds);
}

void WeeklyRaceSchedule::TrackSeasonStarted(DateTime seasonStart, DateTime seasonEnd) const {
    if (!IsUnlockedAndEnabled()) return;
    AnalyticsManager::Event(_hooks.seasonStarted, PlayerData::LevelNumber(),
                            OlvendSDK::Params::New()
                                .Set("season_start_date", seasonStart.WithKind(DateKind::Utc).ToIsoRoundTrip())
                                .Set("season_end_date", seasonEnd.WithKind(DateKind::Utc).ToIsoRoundTrip()));
}

void WeeklyRaceSchedule::TrackSeasonEnded(DateTime previousAnchor) const {
    if (!IsUnlockedAndEnabled()) return;
    DateTime seasonStart;
    DateTime seasonEnd;
    GetSeasonDatesForAnchor(previousAnchor, seasonStart, seasonEnd);
    AnalyticsManager::Event(_hooks.seasonEnded, PlayerData::LevelNumber(),
                            OlvendSDK::Params::New()
                                .Set("season_start_date", seasonStart.WithKind(DateKind::Utc).ToIsoRoundTrip())
                                .Set("season_end_date", seasonEnd.WithKind(DateKind::Utc).ToIsoRoundTrip()));
}

// Listeners hear only real changes, and `_state` is set before the call, so one that asks for
// `CurrentState` gets the new value.
void WeeklyRaceSchedule::SetState(CycleState state) {
    if (state == _state) return;
    _state = state;
    if (_hooks.stateChanged) _hooks.stateChanged(state);
}

}  // namespace vintral
