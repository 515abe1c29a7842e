#pragma once

#include <functional>
#include <optional>
#include <string>

#include "engine/core/DateTime.h"
#include "engine/core/TimeSpan.h"
#include "game/foundation/config/RemoteManager.h"
#include "game/foundation/save/PlayerData.h"
#include "game/foundation/time/ClockMark.h"
#include "game/foundation/time/WeeklySchedule.h"
#include "game/foundation/time/WindowKeeper.h"
#include "game/offers/segmentation/VintralSegmentation.h"
#include "game/offers/weekly/LtvBand.h"

namespace vintral {

/// What a banded weekly offer tells its cycle: the names in its log lines, the steps that a new cycle runs, and where
/// its saved record lies.
template <class Saved>
struct BandedCycleHooks {
    std::string logName;
    /// The anchor guard's warning, whole.
    std::string anchorGuardWarning;
    /// The error that a remote asking for ModeValueInRange gets, whole.
    std::string modeValueInRangeError;
    /// Pays, before a cycle starts or its week is left, what the saved cycle still owes (banked in the record).
    std::function<void(Saved&)> settle = [](Saved&) {};
    /// Clears the cycle's progress fields of the saved record.
    std::function<void(Saved&)> resetProgress;
    /// Leaves nothing to pay in a new cycle of a week that the clock was in before, whose record is kept no more.
    std::function<void(Saved&)> spend;
    /// Copies what is the player's rather than a week's (the popup seen, banked coins) from the record the clock
    /// left to the one of the week it is in.
    std::function<void(const Saved& left, Saved& arrived)> carry;
    /// The saved record, made when there is none.
    std::function<Saved&()> record;
    /// The saved record when it has been loaded.
    std::function<Saved*()> loadedRecord;
    std::function<void()> save;
    Event<>* cycleStarted = nullptr;
    Event<CycleState>* stateChanged = nullptr;
};

/// A weekly cycle with one anchor (a weekday and an hour of UTC), Active for a while, then cooling down, then waiting
/// for the next anchor. Which offer record a player gets comes from the band of the player's segment value; the band
/// bound when a cycle starts is saved with the cycle, record and all, and stays bound until its Active part ends.
template <class Config, class Saved>
class ValueBandedCycle {
public:
    using Segmented = SegmentedRemoteConfig<Config>;
    using Band = LtvBand<Config>;

    explicit ValueBandedCycle(BandedCycleHooks<Saved> hooks) : _hooks(std::move(hooks)) { BindDefault(); }

    bool MasterEnabled = false;
    bool IsEnabled = false;
    int UnlockLevel = 200;
    int DurationSeconds = CycleTiming::DefaultDurationSeconds;
    int CooldownSeconds = CycleTiming::DefaultCooldownSeconds;
    CycleState CurrentState = CycleState::Locked;

    const Config& Bound() const { return _config; }
    const std::optional<Band>& BoundBand() const { return _band; }

    /// The hub's record, or a default one when there is none; no band is bound yet.
    void LoadRemote(const Segmented& segmented) {
        _segmented = segmented;
        _segmented.Clamp();
        MasterEnabled = _segmented.enabled;
        _band.reset();
        BindDefault();
    }

    bool IsUnlockedAndEnabled() const { return MasterEnabled && IsEnabled && PlayerData::LevelNumber() >= UnlockLevel; }

    int AnchorDay() const { return std::clamp(_config.anchorDayOfWeekUtc, 0, 6); }
    int AnchorHour() const { return std::clamp(_config.anchorHourUtc, 0, 23); }
    TimeSpan MaxAllowedRemainingDays() const {
        return TimeSpan::FromDays(std::max(_config.maxAllowedRemainingDays, 1));
    }

    DateTime GetThisWeeksAnchorUtc(DateTime now) const {
        return WeeklySchedule::GetOccurrenceAnchorUtc(now, {AnchorDay(), AnchorHour(), 0, 0});
    }
    DateTime GetNextAnchorUtc(DateTime now) const { return GetThisWeeksAnchorUtc(now).AddDays(7); }

    CycleState ComputeState(DateTime now, DateTime anchor, DateTime& activeEnd, DateTime& cooldownEnd) const {
        activeEnd = anchor.AddSeconds(DurationSeconds);
        cooldownEnd = activeEnd.AddSeconds(CooldownSeconds);
        if (now < activeEnd) return CycleState::Active;
        if (now < cooldownEnd) return CycleState::Cooldown;
        return CycleState::Waiting;
    }
    CycleState ComputeState(DateTime now, DateTime anchor) const {
        DateTime activeEnd;
        DateTime cooldownEnd;
        return ComputeState(now, anchor, activeEnd, cooldownEnd);
    }

    /// Binds the saved cycle's band, or chooses one from the purchase history. Without a band the bound record is a
    /// default one, which is off.
    void BindFromLtv(bool useLastCycleBand) {
        try {
            const float window = VintralSegmentation::SegmentationDayWindow();
            const auto& bands = _segmented.Bands();
            if (useLastCycleBand) {
                Saved* saved = _hooks.loadedRecord();
                if (saved && saved->lastCycleStartBand) {
                    _band = saved->lastCycleStartBand;
                } else {
                    // The saved value, when a record carries one; the lifetime value otherwise, whatever the method.
                    VintralSegmentation::EnsureLoaded(false);
                    const double value = saved && saved->lastCycleStartLtv >= 0 ? saved->lastCycleStartLtv
                                                                                : VintralSegmentation::GetLtv(window);
                    _band.reset();
                    for (const auto& band : bands) {
                        if (band && band->Holds(value)) {
                            _band = band;
                            break;
                        }
                    }
                }
            } else {
                SegmentationMethod method = _segmented.segmentationMethod;
                const int number = static_cast<int>(method);
                if (number < 0 || number > static_cast<int>(SegmentationMethod::AvgOfMaxPurchases)) return;
                if (method == SegmentationMethod::ModeValueInRange) {
                    Log::Error("{}", _hooks.modeValueInRangeError);
                    method = SegmentationMethod::ModeValue;
                }
                std::vector<std::optional<SegmentBounds>> candidates;
                for (const auto& band : bands) {
                    candidates.push_back(band ? std::optional(SegmentBounds{band->minLtv, band->maxLtv})
                                              : std::nullopt);
                }
                VintralSegmentation::EnsureLoaded(false);
                const std::optional<size_t> chosen =
                    VintralSegmentation::ChooseSegment(method, candidates, false, _hooks.logName);
                _band = chosen ? bands[*chosen] : std::nullopt;
            }
            if (_band && _band->config) {
                _config = *_band->config;
                _config.Clamp();
                CopyFields();
            } else {
                BindDefault();
            }
        } catch (const std::exception& error) {
            Log::Error("[{}] BindFromLtv failed: {}", _hooks.logName, error.what());
        }
    }

    /// Starts the cycle of `anchor` with the band bound now. The saved cycle's week, when it is another, is left by
    /// the keeper's rules (WindowKeeper): it pays what it still owes and goes aside, and the week of `anchor` comes
    /// back as it stood if it is kept, spent if the clock was in it before, and afresh, band and all, otherwise.
    /// The saved cycle's own week starts again from its first step, after the settle step.
    void StartCycle(DateTime anchor) {
        Saved& saved = _hooks.record();
        if (saved.lastProgressAnchorUtcTicks != anchor.Ticks()) {
            MoveTo(anchor);
            return;
        }
        _hooks.settle(saved);
        saved.lastCycleStartBand = _band;
        _hooks.resetProgress(saved);
        _hooks.save();
        if (_hooks.cycleStarted) _hooks.cycleStarted->Raise();
    }

    /// Brings the saved record to the week of `anchor` by the keeper's rules, and saves it once when it moved: a
    /// kill sees the whole move or none of it. A new cycle (afresh or spent) starts with the band bound now.
    WindowKeeper::Arrival MoveTo(DateTime anchor) {
        Saved& saved = _hooks.record();
        Saved left = saved;
        WindowKeeper::Rules<Saved> rules = Rules();
        rules.settle = [&](Saved& record) {
            _hooks.settle(record);
            left = record;
        };
        const WindowKeeper::Arrival arrival = WindowKeeper::Arrive(saved, anchor.Ticks(), rules);
        if (arrival == WindowKeeper::Arrival::Same || arrival == WindowKeeper::Arrival::Hold) return arrival;
        _hooks.carry(left, saved);
        _hooks.save();
        if (arrival == WindowKeeper::Arrival::Back) {
            Log::Info("[{}] The cycle of the week that the clock is back in is taken from aside.", _hooks.logName);
        } else if (_hooks.cycleStarted) {
            _hooks.cycleStarted->Raise();
        }
        return arrival;
    }

    /// The cycle kept aside for the week of `anchor` comes back as it stood, band and progress, while the saved cycle
    /// is another week's. Whether it did.
    bool RestoreAside(DateTime anchor) {
        Saved* saved = _hooks.loadedRecord();
        if (!saved || WindowKeeper::ArrivalAt(*saved, anchor.Ticks(), Rules()) != WindowKeeper::Arrival::Back) {
            return false;
        }
        return MoveTo(anchor) == WindowKeeper::Arrival::Back;
    }

    /// Restarts the cycle at this week's anchor while more than the limit remains of its Active or cooldown part.
    bool DetectAndFixTimeSkewWindow(DateTime now, DateTime anchor) {
        const TimeSpan limit = MaxAllowedRemainingDays();
        DateTime activeEnd;
        DateTime cooldownEnd;
        ComputeState(now, anchor, activeEnd, cooldownEnd);
        if (activeEnd - now <= limit && cooldownEnd - now <= limit) return false;
        Restart(anchor);
        Log::Warning("[{}] SkewWindow: remaining>{}d; snapped to current anchor.", _hooks.logName, limit.Days());
        return true;
    }

    /// The saved cycle begins after this week's anchor by no more than the limit: the clock was turned back, and the
    /// saved cycle stands, band and progress, or turning it forward again would start it anew and pay its claims again.
    bool IsBehindSavedAnchor(DateTime computedAnchor) {
        const Saved* saved = _hooks.loadedRecord();
        return saved && IsBehind(computedAnchor, saved->lastProgressAnchorUtcTicks);
    }
    bool IsBehind(DateTime computedAnchor, int64_t savedAnchorTicks) const {
        return ClockMark::Holds(savedAnchorTicks, computedAnchor.Ticks(), MaxAllowedRemainingDays());
    }

    /// Restarts the cycle at the computed anchor when the saved one lies too far ahead of it: the clock went back.
    bool DetectAndFixTimeSkewAgainstAnchor(DateTime computedAnchor) {
        Saved* saved = _hooks.loadedRecord();
        if (!saved || saved->lastProgressAnchorUtcTicks <= 0) return false;
        if (TimeSpan::FromTicks(saved->lastProgressAnchorUtcTicks - computedAnchor.Ticks()) <=
            MaxAllowedRemainingDays()) {
            return false;
        }
        Restart(computedAnchor);
        Log::Warning("{}", _hooks.anchorGuardWarning);
        return true;
    }

    void SetState(CycleState state) {
        if (state == CurrentState) return;
        CurrentState = state;
        if (_hooks.stateChanged) _hooks.stateChanged->Raise(state);
    }

    /// Active at `now` in a week other than the saved cycle's, while the state still holds the saved one: the clock
    /// passed this week's anchor as the game slept across the cooldown, a cycle of a whole week began as the one before
    /// ended, or the cooldown ended as the next cycle began. The time left, told by this week's anchor, is then the new
    /// week's over the old week's progress, and a cooling cycle has no button to count anything down. A Locked offer
    /// waits for its own unlock.
    bool IsNewCycleDue(DateTime now, int64_t savedAnchorTicks) const {
        if (CurrentState == CycleState::Locked) return false;
        const DateTime anchor = GetThisWeeksAnchorUtc(now);
        return savedAnchorTicks != anchor.Ticks() && !IsBehind(anchor, savedAnchorTicks) &&
               ComputeState(now, anchor) == CycleState::Active;
    }

    /// Every second while the state is not Active, the cycle that `isDue` finds is started by `recalculate`: a cooldown
    /// that ends as the next cycle begins leaves no button on screen to notice it. The routine's owner holds the cycle.
    static Routine WatchForDueCycle(const ValueBandedCycle& cycle, std::function<bool()> isDue,
                                    std::function<void()> recalculate) {
        for (;;) {
            co_await Seconds(1);
            if (cycle.CurrentState != CycleState::Active && isDue()) recalculate();
        }
    }

    /// The Active time left at `now`, by this week's anchor.
    bool TryGetActiveRemaining(DateTime now, TimeSpan& remaining) const {
        remaining = TimeSpan();
        if (CurrentState != CycleState::Active) return false;
        remaining = std::max(GetThisWeeksAnchorUtc(now).AddSeconds(DurationSeconds) - now, TimeSpan());
        return true;
    }

private:
    static int64_t AnchorOf(const Saved& saved) { return saved.lastProgressAnchorUtcTicks; }

    WindowKeeper::Rules<Saved> Rules() const {
        return {
            .anchorOf = AnchorOf,
            .fresh =
                [this](Saved& record, int64_t anchor) {
                    record.lastProgressAnchorUtcTicks = anchor;
                    record.lastCycleStartBand = _band;
                    _hooks.resetProgress(record);
                },
            .spend = _hooks.spend,
            .bound = MaxAllowedRemainingDays(),
        };
    }

    void Restart(DateTime anchor) {
        BindFromLtv(false);
        StartCycle(anchor);
        SetState(CycleState::Active);
    }

    void BindDefault() {
        _config = Config();
        _config.Clamp();
        CopyFields();
    }

    void CopyFields() {
        IsEnabled = _config.enabled;
        UnlockLevel = _config.unlockLevel;
        DurationSeconds = _config.durationSeconds;
        CooldownSeconds = _config.cooldownSeconds;
    }

    BandedCycleHooks<Saved> _hooks;
    Segmented _segmented;
    std::optional<Band> _band;
    Config _config;
};

}  // namespace vintral
