#pragma once

#include <compare>
#include <cstdint>
#include <optional>
#include <string_view>

#include "engine/core/Calendar.h"

namespace engine {

/// A length of time in 100 ns ticks. It may be negative.
class TimeSpan {
public:
    static constexpr int64_t TicksPerSecond = Calendar::TicksPerSecond;
    static constexpr int64_t TicksPerMillisecond = TicksPerSecond / 1000;
    static constexpr int64_t TicksPerMinute = TicksPerSecond * 60;
    static constexpr int64_t TicksPerHour = TicksPerMinute * 60;
    static constexpr int64_t TicksPerDay = TicksPerHour * 24;

    constexpr TimeSpan() = default;
    static constexpr TimeSpan FromTicks(int64_t ticks) { return TimeSpan(ticks); }
    static TimeSpan FromSeconds(double count) { return Of(count, TicksPerSecond); }
    static TimeSpan FromMinutes(double count) { return Of(count, TicksPerMinute); }
    static TimeSpan FromDays(double count) { return Of(count, TicksPerDay); }
    /// "[-][d.]h:mm[:ss[.fffffff]]", as "7:30", "07:30:00" or "1.02:00", or a whole number of days; hours below 24,
    /// minutes and seconds below 60. Nothing for any other text.
    static std::optional<TimeSpan> Parse(std::string_view text);

    constexpr int64_t Ticks() const { return _ticks; }

    /// The parts, as in "2d 5h 10m 3s".
    int Days() const { return static_cast<int>(_ticks / TicksPerDay); }
    int Hours() const { return static_cast<int>(_ticks / TicksPerHour % 24); }
    int Minutes() const { return static_cast<int>(_ticks / TicksPerMinute % 60); }
    int Seconds() const { return static_cast<int>(_ticks / TicksPerSecond % 60); }

    double TotalDays() const { return static_cast<double>(_ticks) / TicksPerDay; }
    double TotalHours() const { return static_cast<double>(_ticks) / TicksPerHour; }
    double TotalMinutes() const { return static_cast<double>(_ticks) / TicksPerMinute; }
    double TotalSeconds() const { return static_cast<double>(_ticks) / TicksPerSecond; }
    double TotalMilliseconds() const { return static_cast<double>(_ticks) / TicksPerMillisecond; }

    constexpr TimeSpan operator+(TimeSpan other) const { return TimeSpan(_ticks + other._ticks); }
    constexpr TimeSpan operator-(TimeSpan other) const { return TimeSpan(_ticks - other._ticks); }
    constexpr TimeSpan operator-() const { return TimeSpan(-_ticks); }
    constexpr auto operator<=>(const TimeSpan&) const = default;

private:
    constexpr explicit TimeSpan(int64_t ticks) : _ticks(ticks) {}
    /// Stops at the whole range of dates, so that a wild number from outside cannot overflow.
    static TimeSpan Of(double count, int64_t ticksEach);

    int64_t _ticks = 0;
};

}  // namespace engine
