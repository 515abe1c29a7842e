#pragma once

#include <algorithm>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/TimeSpan.h"

namespace engine {

enum class DateKind { Unspecified, Utc, Local };
enum class Weekday { Sunday, Monday, Tuesday, Wednesday, Thursday, Friday, Saturday };

/// A date and time of day: 100 ns ticks since the start of year 1. Comparing and subtracting ignore the kind.
/// Arithmetic stops at the ends of the range, years 1 and 9999.
class DateTime {
public:
    static constexpr int64_t MaxTicks = 3'155'378'975'999'999'999;

    /// The zero date.
    constexpr DateTime() = default;
    constexpr explicit DateTime(int64_t ticks, DateKind kind = DateKind::Unspecified)
        : _ticks(std::clamp<int64_t>(ticks, 0, MaxTicks)), _kind(kind) {}
    /// Throws for a date or a time that does not exist.
    DateTime(int year, int month, int day, int hour = 0, int minute = 0, int second = 0,
             DateKind kind = DateKind::Unspecified);
    static DateTime Utc(int year, int month, int day, int hour = 0, int minute = 0, int second = 0);
    static constexpr DateTime Max() { return DateTime(MaxTicks); }
    /// Whether a count of ticks names a date; the constructor clamps one that does not.
    static constexpr bool IsInRange(int64_t ticks) { return ticks >= 0 && ticks <= MaxTicks; }
    /// Nothing for ticks out of range, where the constructor would clamp them.
    static std::optional<DateTime> FromTicks(int64_t ticks, DateKind kind = DateKind::Unspecified) {
        if (!IsInRange(ticks)) return std::nullopt;
        return DateTime(ticks, kind);
    }

    /// The device's clock.
    static DateTime UtcNow();
    static DateTime Now();

    /// Nothing when it lies outside the range.
    static std::optional<DateTime> FromUnixMilliseconds(int64_t milliseconds);
    /// ISO 8601: a date, with or without a time. With "Z" or an offset the result is UTC, else unspecified.
    static std::optional<DateTime> Parse(std::string_view text);
    /// The inverse of ToBinary.
    static DateTime FromBinary(int64_t encoded);
    static int DaysInMonth(int year, int month);

    constexpr int64_t Ticks() const { return _ticks; }
    constexpr DateKind Kind() const { return _kind; }
    int Year() const;
    int Month() const;
    int Day() const;
    int Hour() const { return TimeOfDay().Hours(); }
    int Minute() const { return TimeOfDay().Minutes(); }
    int Second() const { return TimeOfDay().Seconds(); }
    Weekday DayOfWeek() const;
    /// The midnight that began this day.
    DateTime Date() const { return *this - TimeOfDay(); }
    TimeSpan TimeOfDay() const { return TimeSpan::FromTicks(_ticks % TimeSpan::TicksPerDay); }

    DateTime AddSeconds(double count) const { return *this + TimeSpan::FromSeconds(count); }
    DateTime AddDays(double count) const { return *this + TimeSpan::FromDays(count); }
    /// A day that the new month lacks becomes its last.
    DateTime AddMonths(int count) const;

    DateTime WithKind(DateKind kind) const { return DateTime(_ticks, kind); }
    /// An unspecified date is taken for local by ToUtc and for UTC by ToLocal.
    DateTime ToUtc() const;
    DateTime ToLocal() const;
    int64_t ToUnixMilliseconds() const;
    /// The ticks with the kind in the top two bits. A local date is kept as UTC, so it survives a change of zone.
    int64_t ToBinary() const;

    /// "2026-03-10T08:30:00Z"; a fraction of a second is written when there is one.
    std::string ToIso() const;
    /// "2026-03-04T00:00:00.0000000Z": always seven digits of fraction; "Z" for UTC, an offset for local, nothing
    /// for an unspecified kind.
    std::string ToIsoRoundTrip() const;
    /// Replaces yyyy, MMMM, MMM, MM, dd, HH, mm and ss. Months are named in English.
    std::string ToString(std::string_view pattern) const;

    DateTime operator+(TimeSpan span) const;
    DateTime operator-(TimeSpan span) const { return *this + -span; }
    TimeSpan operator-(DateTime other) const { return TimeSpan::FromTicks(_ticks - other._ticks); }
    constexpr bool operator==(const DateTime& other) const { return _ticks == other._ticks; }
    constexpr auto operator<=>(const DateTime& other) const { return _ticks <=> other._ticks; }

private:
    int64_t _ticks = 0;
    DateKind _kind = DateKind::Unspecified;
};

}  // namespace engine
