#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/DateTime.h"
#include "engine/json/Record.h"
#include "engine/scene/Routine.h"
#include "game/Game.h"
#include "game/foundation/time/WindowKeeper.h"

namespace vintral {

/// Where a weekly feature stands in its week. Stored as its number.
enum class CycleState { Locked = 0, Active = 1, Cooldown = 2, Waiting = 3 };

/// A window that opens every week at a weekday and an hour of UTC, stays Active for a while and then cools down.
struct WeeklyOccurrence {
    /// 0 is Sunday.
    int dayOfWeekUtc = 1;
    int hourUtc = 0;
    int durationSeconds = 172800;
    int cooldownSeconds = 86400;
    JSON_MEMBERS(dayOfWeekUtc, hourUtc, durationSeconds, cooldownSeconds)

    void Clamp();
    /// Drops the null entries and repairs the others.
    static void ClampList(std::vector<std::optional<WeeklyOccurrence>>& list);
};

/// What a weekly feature's remote record tells the schedule.
struct WeeklyScheduleSettings {
    bool enabled = false;
    int unlockLevel = 1;
    int maxAllowedRemainingDays = 7;
    std::vector<WeeklyOccurrence> occurrences;

    /// From a remote record with these members, after its Clamp.
    template <class RemoteRecord>
    static WeeklyScheduleSettings From(const RemoteRecord& record) {
        WeeklyScheduleSettings settings{record.enabled, record.unlockLevel, record.maxAllowedRemainingDays, {}};
        for (const auto& occurrence : record.occurrences) {
            if (occurrence) settings.occurrences.push_back(*occurrence);
        }
        return settings;
    }
};

/// A window of one occurrence: its anchor (the start), the end of its Active part and the end of its cooldown.
struct WeeklyWindow {
    int occurrenceIndex = -1;
    DateTime anchor;
    DateTime activeEnd;
    DateTime cooldownEnd;
    CycleState state = CycleState::Waiting;
};

/// What a weekly feature puts in the schedule's hands: its saved record, its offer and its events.
struct WeeklyScheduleHooks {
    /// In the brackets of the log lines, as "ScheduledOfferManager".
    std::string logName;
    /// The saved record's `lastSeenAnchorUtcTicks`; nothing while the feature holds no saved record.
    std::function<std::optional<int64_t>()> recordedAnchorTicks;
    /// Replaces the saved record by the feature's default and saves it, then records the anchor and saves again: every
    /// new window of a feature without `arrive`, and a window that runs longer than the allowed days at each of its
    /// recalculations.
    std::function<void(int64_t anchorTicks)> resetProgress;
    /// The feature shows something of the current window.
    std::function<bool()> hasCurrentOffer = [] { return false; };
    /// The feature's own choice of what to show; it begins with RecalculateState.
    std::function<void()> setNewOffer = [] {};
    Event<>* stateChanged = nullptr;
    Event<>* timerChanged = nullptr;
    Event<>* offerExpired = nullptr;
    /// A feature whose screens watch the time themselves runs no timer.
    bool runsTimer = true;
    /// Brings the saved record to the window of this anchor by the keeper of the windows (`WindowKeeper`), with the
    /// schedule's bound, and saves it once after a move; what it did. It meets a window that runs longer than the
    /// allowed days too, which a window once visited never starts afresh for. A feature without it starts every window
    /// afresh by resetProgress.
    std::function<WindowKeeper::Arrival(int64_t anchorTicks, TimeSpan bound)> arrive;
};

/// The hook `arrive` of a feature whose saved record `record` goes through the keeper by `rules`: nothing moves
/// without a record, and `save` stores the record once after a move, so that the store's commit of the step holds
/// the whole move or, killed before it, none of it.
template <class Record>
WindowKeeper::Arrival ArriveAndSave(std::optional<Record>& record, int64_t anchorTicks,
                                    WindowKeeper::Rules<Record> rules, TimeSpan bound,
                                    const std::function<void()>& save) {
    if (!record) return WindowKeeper::Arrival::Same;
    rules.bound = bound;
    const WindowKeeper::Arrival arrival = WindowKeeper::Arrive(*record, anchorTicks, rules);
    if (arrival != WindowKeeper::Arrival::Same && arrival != WindowKeeper::Arrival::Hold) save();
    return arrival;
}

/// Puts the feature's default record in the place of `record`, with the keeper's windows of the record kept.
template <class Record>
void ResetKeepingWindows(std::optional<Record>& record) {
    Record reset = Record::Default();
    if (record) {
        reset.keptAside = std::move(record->keptAside);
        reset.windowsSeen = std::move(record->windowsSeen);
    }
    record = std::move(reset);
}

/// The anchor of a saved record that keeps it as `lastSeenAnchorUtcTicks`, for the hooks; nothing without a record.
template <class Record>
std::function<std::optional<int64_t>()> LastSeenAnchorOf(const std::optional<Record>& record) {
    return [&record] { return record ? std::optional(record->lastSeenAnchorUtcTicks) : std::nullopt; };
}

/// The weekly calendar that the scheduled offer, the button quest and the watch party share: each of its occurrences
/// opens a window every week, the state follows the clock at each recalculation, and the saved record holds the anchor
/// of the window that its progress belongs to. A manager owns one and gives it its hooks; its timer runs on the
/// manager's component while the window is Active.
class WeeklySchedule {
public:
    WeeklySchedule(Component& host, WeeklyScheduleHooks hooks) : _host(host), _hooks(std::move(hooks)) {}

    /// At the feature's initialisation; nothing when the remote record failed to load.
    void Configure(std::optional<WeeklyScheduleSettings> settings, bool isEventsUsingServerTime);

    CycleState CurrentState() const { return _state; }
    int CurrentOccurrenceIndex() const { return _current.occurrenceIndex; }
    const WeeklyWindow& CurrentWindow() const { return _current; }
    int DurationSeconds() const { return _durationSeconds; }
    TimeSpan MaxAllowedRemainingDays() const;

    /// The latest weekly start of the occurrence at or before now.
    static DateTime GetOccurrenceAnchorUtc(DateTime now, const WeeklyOccurrence& occurrence);
    /// The Active window that contains now, else the Cooldown one; false when neither.
    bool TryComputeCurrentWindow(DateTime now, WeeklyWindow& window) const;
    /// The same over any list of occurrences, by their places in it; an absent one opens no window.
    static bool TryComputeWindowOf(DateTime now, const std::vector<const WeeklyOccurrence*>& occurrences,
                                   WeeklyWindow& window);
    bool TryFindOccurrenceIndexForAnchor(DateTime anchor, int& index) const;
    /// The window of the anchor in the saved record; true only while now lies in its Active part.
    bool TryComputeActiveStateFromRecordedAnchor(DateTime now, WeeklyWindow& window) const;
    /// The Active window that the occurrence at `index` of its list opens at `anchor`; true while now lies in it.
    static bool TryComputeActiveWindowAt(DateTime now, DateTime anchor, int index, const WeeklyOccurrence& occurrence,
                                         WeeklyWindow& window);
    static std::optional<DateTime> TryGetServerUtcNow();

    void RecalculateState();
    /// An Active window by the clock other than the current one: one that began as the window before it ended, or one
    /// that the clock reached while the game slept. The time left alone cannot tell it, since it is always that of the
    /// window found now. A Locked feature, and one that follows the server's time before it is known, find none.
    bool IsNewWindowActive() const;
    /// The state worked out anew when IsNewWindowActive, and the feature's new choice made: an offer of the old window
    /// expires first. True when it was.
    bool RecalculateIfWindowTurned();
    /// The Active time left by the clock, not the stored window. A window found over while the feature shows an offer
    /// expires it and lets the feature choose anew.
    bool TryGetActiveRemaining(TimeSpan& remaining);
    void StopTimerLoop();
    /// The last recalculation found the current window opening before the one that the saved record belongs to, by
    /// no more than the allowed days: the clock was turned back, and the record stands as it is, or turning it forward
    /// again would start that window anew and pay what was claimed in it again. A record further ahead gives way to
    /// the keeper of the windows.
    bool IsBehindRecordedAnchor() const { return _arrival == WindowKeeper::Arrival::Hold; }

private:
    bool IsLocked() const;
    void LegacyStateCalculationLogic();
    void NewStateCalculationLogic();
    void ApplyComputedWindow(DateTime now, const WeeklyWindow& window);
    void Store(const WeeklyWindow& window);
    void HandleProgressAnchorChange(DateTime computedAnchor, CycleState state);
    void ResetProgress(DateTime anchor);
    void SetState(CycleState state);
    void ChooseAnew(bool expireOffer);
    void StartOrStopTimerLoop();
    Routine TimerLoop();
    static void Raise(Event<>* event);

    Component& _host;
    WeeklyScheduleHooks _hooks;
    std::optional<WeeklyScheduleSettings> _settings;
    bool _isEventsUsingServerTime = false;
    CycleState _state = CycleState::Locked;
    WeeklyWindow _current;
    int _durationSeconds = 0;
    RoutineHandle _timerRoutine;
    bool _isChoosingAnew = false;
    /// What the last recalculation did to the saved record.
    WindowKeeper::Arrival _arrival = WindowKeeper::Arrival::Same;
};

}  // namespace vintral
