/*
 * Works out which weekly window the clock is in and keeps the feature's state, progress and offer
 * in step with it. RecalculateState picks the clock, finds the window and stores it, settles the
 * recorded anchor, and then changes the state. SetState starts or stops the timer loop, which
 * watches for the next window and raises the countdown event. The owner supplies its record, offer
 * and events through _hooks. Configure only stores settings, so RecalculateState has to follow for
 * them to reach the state.
 */
#include "game/foundation/time/WeeklySchedule.h"

#include <algorithm>

#include "game/foundation/save/PlayerData.h"
#include "game/foundation/time/ServerTimeProvider.h"

namespace vintral {
namespace {

constexpr int MinAllowedRemainingDays = 1;
constexpr int MaxAllowedRemainingDaysBound = 30;
constexpr int DefaultAllowedRemainingDays = 7;

// The timer passes rarely while the end is far: every second only in the last hour.
constexpr float LongWaitSeconds = 60;
constexpr float MediumWaitSeconds = 30;
constexpr float ShortWaitSeconds = 1;

TimeSpan ClampedToZero(TimeSpan span) {
    return std::max(span, TimeSpan());
}

}  // namespace

// Brings remote values into range. A bad day becomes 1 rather than the nearest day, an hour of 25
// becomes 23, and a duration of 0 becomes 1 second so that the active window is never empty.
void WeeklyOccurrence::Clamp() {
    if (dayOfWeekUtc < 0 || dayOfWeekUtc > 6) dayOfWeekUtc = 1;
    hourUtc = std::clamp(hourUtc, 0, 23);
    durationSeconds = std::max(durationSeconds, 1);
    cooldownSeconds = std::max(cooldownSeconds, 0);
}

void WeeklyOccurrence::ClampList(std::vector<std::optional<WeeklyOccurrence>>& list) {
    // Empty entries go first, because the loop below dereferences each one that is left.
    std::erase_if(list, [](const auto& occurrence) { return !occurrence.has_value(); });
    for (auto& occurrence : list) occurrence->Clamp();
}

// Takes the settings and clamps its own copy. Without settings the schedule counts as locked and
// server time is off.
void WeeklySchedule::Configure(std::optional<WeeklyScheduleSettings> settings, bool isEventsUsingServerTime) {
    _settings = std::move(settings);
    if (_settings) {
        _settings->unlockLevel = std::max(_settings->unlockLevel, 1);
        _settings->maxAllowedRemainingDays =
            std::clamp(_settings->maxAllowedRemainingDays, MinAllowedRemainingDays, MaxAllowedRemainingDaysBound);
        for (WeeklyOccurrence& occurrence : _settings->occurrences) occurrence.Clamp();
    }
    _isEventsUsingServerTime = _settings && isEventsUsingServerTime;
}

// The longest time that a window may have left before ApplyComputedWindow treats it as skewed; 7
// days without settings.
TimeSpan WeeklySchedule::MaxAllowedRemainingDays() const {
    const int days = _settings ? std::max(_settings->maxAllowedRemainingDays, 1) : DefaultAllowedRemainingDays;
    return TimeSpan::FromDays(days);
}

// Gives the latest weekly start at or before now, which must be in UTC because the hour is added
// to its date.
DateTime WeeklySchedule::GetOccurrenceAnchorUtc(DateTime now, const WeeklyOccurrence& occurrence) {
    // Adding 7 keeps the remainder from going negative: today 0 and occurrence day 6 give (0 - 6 +
    // 7) % 7 = 1 day back.
    const int daysBack = (static_cast<int>(now.DayOfWeek()) - occurrence.dayOfWeekUtc + 7) % 7;
    DateTime start = now.Date().AddDays(-daysBack) + TimeSpan::FromMinutes(occurrence.hourUtc * 60.0);
    // On the day itself but before the hour, the start is still to come, so last week's counts: at
    // 10:00 with hour 12, the anchor is 12:00 seven days ago.
    if (start > now) start = start.AddDays(-7);
    return start.WithKind(DateKind::Utc);
}

// The pointers keep the order of the settings, so the index in the window is also an index into
// _settings->occurrences.
bool WeeklySchedule::TryComputeCurrentWindow(DateTime now, WeeklyWindow& window) const {
    std::vector<const WeeklyOccurrence*> occurrences;
    if (_settings) {
        for (const WeeklyOccurrence& occurrence : _settings->occurrences) occurrences.push_back(&occurrence);
    }
    return TryComputeWindowOf(now, occurrences, window);
}

// Keeps the latest started active window and the latest started cooldown apart, and prefers the
// active one even when the cooldown's window began later. When neither exists, it returns false
// and the window stays at its defaults.
bool WeeklySchedule::TryComputeWindowOf(DateTime now, const std::vector<const WeeklyOccurrence*>& occurrences,
                                        WeeklyWindow& window) {
    window = WeeklyWindow{};
    std::optional<WeeklyWindow> active;
    std::optional<WeeklyWindow> cooldown;
    for (int index = 0; index < static_cast<int>(occurrences.size()); ++index) {
        // A skipped entry still uses up its index, so the index remains the position in the
        // caller's list.
        if (!occurrences[index]) continue;
        const WeeklyOccurrence& occurrence = *occurrences[index];
        WeeklyWindow candidate;
        candidate.occurrenceIndex = index;
        candidate.anchor = GetOccurrenceAnchorUtc(now, occurrence);
        candidate.activeEnd = candidate.anchor.AddSeconds(occurrence.durationSeconds);
        candidate.cooldownEnd = candidate.activeEnd.AddSeconds(occurrence.cooldownSeconds);
        // Of two windows that start together, the earlier in the list keeps its place.
        if (candidate.anchor <= now && now < candidate.activeEnd) {
            candidate.state = CycleState::Active;
            if (!active || candidate.anchor > active->anchor) active = candidate;
        } else if (candidate.activeEnd <= now && now < candidate.cooldownEnd) {
            candidate.state = CycleState::Cooldown;
            if (!cooldown || candidate.anchor > cooldown->anchor) cooldown = candidate;
        }
    }
    if (active) {
        window = *active;
    } else if (cooldown) {
        window = *cooldown;
    } else {
        return false;
    }
    return true;
}

bool WeeklySchedule::TryFindOccurrenceIndexForAnchor(DateTime anchor, int& index) const {
    index = -1;
    if (!_settings) return false;
    const std::vector<WeeklyOccurrence>& occurrences = _settings->occurrences;
    for (int candidate = 0; candidate < static_cast<int>(occurrences.size()); ++candidate) {
        // A true start is its own latest start. An anchor from a schedule that has since changed
        // matches no occurrence, and of two that start together the first in the list wins, as in
        // TryComputeWindowOf.
        if (GetOccurrenceAnchorUtc(anchor, occurrences[candidate]) == anchor) {
            index = candidate;
            return true;
        }
    }
    return false;
}

// Rebuilds the window from the saved anchor without searching the week. It fails when there is no
// record, when the anchor no longer fits the schedule, or when now lies outside the active span.
bool WeeklySchedule::TryComputeActiveStateFromRecordedAnchor(DateTime now, WeeklyWindow& window) const {
    window = WeeklyWindow{};
    const std::optional<int64_t> ticks = _hooks.recordedAnchorTicks ? _hooks.recordedAnchorTicks() : std::nullopt;
    if (!ticks || *ticks <= 0) return false;
    const std::optional<DateTime> anchor = DateTime::FromTicks(*ticks, DateKind::Utc);
    if (!anchor) return false;
    int index = -1;
    if (!TryFindOccurrenceIndexForAnchor(*anchor, index)) return false;
    // The settings are known to exist here, since the index search fails without them.
    return TryComputeActiveWindowAt(now, *anchor, index, _settings->occurrences[index], window);
}

// Fills the window and marks it Active whatever the clock says; only the returned value tells
// whether now is inside it.
bool WeeklySchedule::TryComputeActiveWindowAt(DateTime now, DateTime anchor, int index,
                                              const WeeklyOccurrence& occurrence, WeeklyWindow& window) {
    window.occurrenceIndex = index;
    window.anchor = anchor;
    window.activeEnd = anchor.AddSeconds(occurrence.durationSeconds);
    window.cooldownEnd = window.activeEnd.AddSeconds(occurrence.cooldownSeconds);
    window.state = CycleState::Active;
    return anchor <= now && now < window.activeEnd;
}

std::optional<DateTime> WeeklySchedule::TryGetServerUtcNow() {
    return ServerTimeProvider::TryGetServerUtcNow();
}

// Missing settings count as locked, so callers that pass this check may read _settings.
bool WeeklySchedule::IsLocked() const {
    if (!_settings || !_settings->enabled) return true;
    return PlayerData::LevelNumber() < _settings->unlockLevel;
}

void WeeklySchedule::RecalculateState() {
    // Cleared first, so that a recalculation that meets no window does not report the arrival of
    // an earlier one.
    _arrival = WindowKeeper::Arrival::Same;
    if (IsLocked()) {
        _current.occurrenceIndex = -1;
        return SetState(CycleState::Locked);
    }
    if (_settings->occurrences.empty()) {
        _current.occurrenceIndex = -1;
        return SetState(CycleState::Waiting);
    }
    if (_isEventsUsingServerTime) {
        NewStateCalculationLogic();
    } else {
        LegacyStateCalculationLogic();
    }
}

void WeeklySchedule::LegacyStateCalculationLogic() {
    const DateTime now = DateTime::UtcNow();
    WeeklyWindow window;
    if (TryComputeCurrentWindow(now, window)) return ApplyComputedWindow(now, window);
    _current.occurrenceIndex = -1;
    SetState(CycleState::Waiting);
}

// With server time in use, the device clock serves only to test the recorded window, never to find
// a new one.
void WeeklySchedule::NewStateCalculationLogic() {
    if (const std::optional<DateTime> serverNow = TryGetServerUtcNow()) {
        WeeklyWindow window;
        if (TryComputeCurrentWindow(*serverNow, window)) return ApplyComputedWindow(*serverNow, window);
        _current.occurrenceIndex = -1;
        return SetState(CycleState::Waiting);
    }
    // Before the time service has answered, only the window recorded in an earlier run can be trusted.
    WeeklyWindow recorded;
    if (TryComputeActiveStateFromRecordedAnchor(DateTime::UtcNow(), recorded)) {
        Store(recorded);
        return SetState(CycleState::Active);
    }
    _current.occurrenceIndex = -1;
    SetState(CycleState::Waiting);
}

// Stores the window and settles progress before SetState, so that listeners to the state change
// find both up to date.
void WeeklySchedule::ApplyComputedWindow(DateTime now, const WeeklyWindow& window) {
    Store(window);
    const TimeSpan allowed = MaxAllowedRemainingDays();
    // With 7 days allowed, a window of 3 active and 5 cooldown days has 8 days left at its start
    // and takes this branch. The state then becomes Active, even for a window in its cooldown.
    if (window.activeEnd - now > allowed || window.cooldownEnd - now > allowed) {
        Log::Warning("[{}] SkewWindow: remaining>{}d; snapped to current anchor.", _hooks.logName,
                     static_cast<int>(allowed.TotalDays()));
        if (_hooks.arrive) {
            // The window is held Active as one the clock is in, and met by the keeper as any other: one seen already
            // keeps what it holds rather than starting afresh at each recalculation and paying its goods again.
            HandleProgressAnchorChange(window.anchor, CycleState::Active);
        } else {
            ResetProgress(window.anchor);
        }
        return SetState(CycleState::Active);
    }
    HandleProgressAnchorChange(window.anchor, window.state);
    SetState(window.state);
}

// The window's index must be valid for _settings->occurrences.
void WeeklySchedule::Store(const WeeklyWindow& window) {
    _current = window;
    _durationSeconds = _settings->occurrences[window.occurrenceIndex].durationSeconds;
}

// Compares the recorded anchor with the computed one and decides whether progress starts anew. A
// window in cooldown leaves the record alone.
void WeeklySchedule::HandleProgressAnchorChange(DateTime computedAnchor, CycleState state) {
    if (state != CycleState::Active || !_hooks.recordedAnchorTicks) return;
    const std::optional<int64_t> recorded = _hooks.recordedAnchorTicks();
    if (!recorded) return;
    const int64_t anchor = computedAnchor.Ticks();
    const TimeSpan bound = MaxAllowedRemainingDays();
    // Without the keeper, a record is only ever this window's, a little ahead of it, or another window's to start anew.
    _arrival = _hooks.arrive ? _hooks.arrive(anchor, bound) : WindowKeeper::Book().ArrivalAt(anchor, *recorded, bound);
    // In both cases the recorded progress goes on as it is.
    if (_arrival == WindowKeeper::Arrival::Same || _arrival == WindowKeeper::Arrival::Hold) return;
    if (_arrival == WindowKeeper::Arrival::Back) {
        Log::Info("[{}] The record of the window that the clock is back in is taken from aside.", _hooks.logName);
        return;
    }
    if (*recorded > anchor) {
        Log::Warning("[{}] SkewAnchor: recorded anchor too far ahead; normalized to computed anchor.", _hooks.logName);
    }
    // With an arrive hook, the record is that hook's business and is not reset here.
    if (!_hooks.arrive) ResetProgress(computedAnchor);
}

void WeeklySchedule::ResetProgress(DateTime anchor) {
    if (_hooks.resetProgress) _hooks.resetProgress(anchor.Ticks());
}

void WeeklySchedule::SetState(CycleState state) {
    // One active window following another raises nothing here, as only the state is compared.
    if (state == _state) return;
    _state = state;
    StartOrStopTimerLoop();
    Raise(_hooks.stateChanged);
}

void WeeklySchedule::StartOrStopTimerLoop() {
    // It runs through a cooldown and a wait too, every second: the window that begins as they end is shown by no
    // countdown, and is taken only when the timer finds it.
    if (_state == CycleState::Locked || !_hooks.runsTimer) return StopTimerLoop();
    // The handle guards against a second loop when the state changes while one is running.
    if (!_timerRoutine) _timerRoutine = _host.StartRoutine(TimerLoop());
}

void WeeklySchedule::StopTimerLoop() {
    _timerRoutine.Stop();
    _timerRoutine = {};
}

// Asking can have effects: when the clock is known but no window is active, a current offer is
// expired and a new one chosen.
bool WeeklySchedule::TryGetActiveRemaining(TimeSpan& remaining) {
    remaining = TimeSpan();
    if (IsLocked() || _settings->occurrences.empty()) return false;
    WeeklyWindow window;
    if (_isEventsUsingServerTime) {
        if (const std::optional<DateTime> serverNow = TryGetServerUtcNow()) {
            if (TryComputeCurrentWindow(*serverNow, window) && window.state == CycleState::Active) {
                remaining = ClampedToZero(window.activeEnd - *serverNow);
                return true;
            }
        } else {
            const DateTime now = DateTime::UtcNow();
            // Without a server answer, a failed check proves nothing about the window, so it
            // returns before the offer can be expired.
            if (!TryComputeActiveStateFromRecordedAnchor(now, window)) return false;
            remaining = ClampedToZero(window.activeEnd - now);
            return true;
        }
    } else {
        const DateTime now = DateTime::UtcNow();
        if (TryComputeCurrentWindow(now, window) && window.state == CycleState::Active) {
            remaining = ClampedToZero(window.activeEnd - now);
            return true;
        }
    }
    if (_hooks.hasCurrentOffer()) ChooseAnew(true);
    return false;
}

void WeeklySchedule::ChooseAnew(bool expireOffer) {
    // The new choice asks for the remaining time itself (the screens refresh on it); while a window that the skew
    // check holds Active has in fact ended, asking again would choose again without end.
    if (_isChoosingAnew) return;
    _isChoosingAnew = true;
    try {
        if (expireOffer) Raise(_hooks.offerExpired);
        _hooks.setNewOffer();
    } catch (...) {
        // The guard is released before the exception goes on, or each later choice would be
        // skipped.
        _isChoosingAnew = false;
        throw;
    }
    _isChoosingAnew = false;
}

// Tells whether the clock is in an active window that the stored state does not show yet.
bool WeeklySchedule::IsNewWindowActive() const {
    if (_state == CycleState::Locked || IsLocked() || _settings->occurrences.empty()) return false;
    // While server time is in use but has not answered, there is no clock to judge by and the
    // result is false.
    const std::optional<DateTime> now = _isEventsUsingServerTime ? TryGetServerUtcNow() : DateTime::UtcNow();
    WeeklyWindow window;
    if (!now || !TryComputeCurrentWindow(*now, window) || window.state != CycleState::Active) return false;
    return _state != CycleState::Active || window.anchor != _current.anchor;
}

bool WeeklySchedule::RecalculateIfWindowTurned() {
    if (!IsNewWindowActive()) return false;
    Log::Info("[{}] A new window has begun: state worked out anew.", _hooks.logName);
    // An offer sold out in the old window leaves none to expire, and the new window still chooses its own.
    const bool hasOffer = _hooks.hasCurrentOffer();
    if (!hasOffer) RecalculateState();
    ChooseAnew(hasOffer);
    return true;
}

Routine WeeklySchedule::TimerLoop() {
    for (;;) {
        // Runs before the event, so that listeners to the timer see a window that has just begun.
        RecalculateIfWindowTurned();
        Raise(_hooks.timerChanged);
        TimeSpan remaining;
        // The state is tested first, so the remaining time, and the offer change it may cause, is
        // asked for only while Active. With 25 hours left the wait is 60 seconds, with 90 minutes
        // 30, and with 59 minutes 1.
        if (_state != CycleState::Active || !TryGetActiveRemaining(remaining)) {
            co_await Seconds(ShortWaitSeconds);
        } else if (remaining.TotalDays() >= 1) {
            co_await Seconds(LongWaitSeconds);
        } else if (remaining.TotalHours() >= 1) {
            co_await Seconds(MediumWaitSeconds);
        } else {
            co_await Seconds(ShortWaitSeconds);
        }
    }
}

// Event hooks are optional, and one that is null is passed over.
void WeeklySchedule::Raise(Event<>* event) {
    if (event) event->Raise();
}

}  // namespace vintral
