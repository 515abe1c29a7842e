#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "game/foundation/time/WeeklySchedule.h"
#include "game/foundation/time/WindowKeeper.h"

namespace vintral {

/// What a weekly race puts in its schedule's hands: its saved record's two anchors, its reset and its names.
struct WeeklyRaceScheduleHooks {
    /// The warning of a window too far ahead, with the limit in days as {0}, and of a saved anchor too far ahead.
    std::string skewWindow;
    std::string skewAnchor;
    /// The season's analytics events.
    std::string seasonStarted;
    std::string seasonEnded;
    /// Whether the race holds a saved record yet.
    std::function<bool()> hasRecord;
    std::function<int64_t()> recordedAnchorTicks;
    std::function<int64_t()> seasonEndedTrackedAnchorTicks;
    /// Stores the anchor whose season end has been reported, and saves.
    std::function<void(int64_t)> trackSeasonEnded;
    /// What the saved record does when the clock's week is the one that opens at the anchor, and bringing it there:
    /// the race's record goes through the keeper of the windows, which sets the week left aside and brings back,
    /// spends or starts afresh the week arrived in; the race saves and raises its cycle event.
    std::function<WindowKeeper::Arrival(int64_t anchorTicks)> arrivalAt;
    std::function<void(int64_t anchorTicks)> moveTo;
    std::function<void(CycleState)> stateChanged;
};

/// The weekly windows of the rope race and the token race. Each occurrence opens every week at a weekday and an hour of
/// UTC, stays Active for its duration, then cools down. Unlike the offers' calendar, a window found too far ahead is
/// snapped to its anchor once, the season's start and end are reported, and a missing time service keeps only the
/// window of the saved progress. The state changes only in `RecalculateState`.
class WeeklyRaceSchedule {
public:
    explicit WeeklyRaceSchedule(WeeklyRaceScheduleHooks hooks) : _hooks(std::move(hooks)) {}

    /// The remote record's schedule, taken as it stands; `hasConfig` false while no record is loaded.
    void Configure(bool hasConfig, bool enabled, int unlockLevel, int maxAllowedRemainingDays,
                   std::vector<std::optional<WeeklyOccurrence>> occurrences, bool isEventsUsingServerTime);

    /// The weekly races' repair of an occurrence: a weekday outside the week is Sunday.
    static void ClampOccurrence(WeeklyOccurrence& occurrence);

    CycleState CurrentState() const { return _state; }
    int CurrentOccurrenceIndex() const { return _current.occurrenceIndex; }
    const WeeklyWindow& CurrentWindow() const { return _current; }
    int DurationSeconds() const { return _durationSeconds; }
    int CooldownSeconds() const { return _cooldownSeconds; }
    bool IsEnabled() const { return _enabled; }
    int UnlockLevel() const { return _unlockLevel; }
    bool IsEventsUsingServerTime() const { return _isEventsUsingServerTime; }
    /// The record's limit in whole days, at least one; a week while no record is loaded.
    TimeSpan MaxAllowedRemainingDays() const;

    static DateTime GetOccurrenceAnchorUtc(DateTime nowUtc, const WeeklyOccurrence& occurrence) {
        return WeeklySchedule::GetOccurrenceAnchorUtc(nowUtc, occurrence);
    }
    bool TryComputeCurrentWindow(DateTime nowUtc, WeeklyWindow& window) const;
    bool TryComputeActiveStateFromRecordedAnchor(DateTime nowUtc, WeeklyWindow& window) const;
    bool TryFindOccurrenceIndexForAnchor(DateTime anchorUtc, int& index) const;
    static std::optional<DateTime> TryGetServerUtcNow() { return WeeklySchedule::TryGetServerUtcNow(); }
    /// Server time when the race uses it and has it, else the device's clock.
    DateTime GetNowUtc() const;

    void RecalculateState();
    bool HasActiveWindow() const;
    bool TryGetActiveRemaining(TimeSpan& remaining) const;
    /// An Active window by the clock other than the current one, as when a window begins as the one before ends or the
    /// clock reached it while the game slept: the time left is then the new window's, over the old week's stages.
    bool IsNewWindowActive() const;
    /// Whether the clock stands past the Active days of the week of the saved record: a stage of that week runs no
    /// further, whatever the clock says, and is decided by nothing later than its week.
    bool IsPastRecordedWeek(DateTime now) const;
    bool IsUnlockedAndEnabled() const;
    bool ShouldShowSystem() const { return IsUnlockedAndEnabled() && _state == CycleState::Active; }

    void GetSeasonDatesForAnchor(DateTime anchor, DateTime& seasonStart, DateTime& seasonEnd) const;
    void TrackSeasonStarted(DateTime seasonStart, DateTime seasonEnd) const;
    void TrackSeasonEnded(DateTime previousAnchor) const;
    void CheckAndTrackSeasonEndedIfNeeded(DateTime now) const;

private:
    bool HasOccurrences() const;
    /// The Active window by the clock in use: the computed one, or the saved one while server time is missing.
    bool TryGetActiveWindowNow(DateTime& now, WeeklyWindow& window) const;
    void Store(const WeeklyWindow& window);
    void HandleProgressAnchorChange(DateTime computedAnchor, CycleState state);
    /// Brings the record to the week of the anchor; a week that is new to it ends the last season and starts one.
    void MoveToWeek(DateTime anchor, DateTime activeEnd);
    void SetState(CycleState state);
    std::optional<DateTime> RecordedAnchor() const;

    WeeklyRaceScheduleHooks _hooks;
    bool _hasConfig = false;
    bool _enabled = false;
    int _unlockLevel = 0;
    int _maxAllowedRemainingDays = 0;
    std::vector<std::optional<WeeklyOccurrence>> _occurrences;
    bool _isEventsUsingServerTime = false;
    CycleState _state = CycleState::Locked;
    WeeklyWindow _current;
    int _durationSeconds = 0;
    int _cooldownSeconds = 0;
};

}  // namespace vintral
