/*
 * Converts ticks to and from calendar fields, Unix time and the binary form, and moves dates
 * between UTC and local time. Ticks and kind are all that is stored; year, month and day are
 * worked out through std::chrono at each call, by shifting the day count between year 1 and 1970.
 * The current time and the zone offset come from Calendar, so pinned dates show up here too.
 */
#include "engine/core/DateTime.h"

#include <chrono>
#include <cmath>
#include <stdexcept>

namespace engine {
namespace {

namespace chrono = std::chrono;

// Comes to 719,162 days, the distance from the start of year 1 to 1970.
constexpr int64_t UnixEpochDay = Calendar::UnixEpochTicks / TimeSpan::TicksPerDay;
constexpr int FirstYear = 1;
constexpr int LastYear = 9999;
// Ticks fill bits 0 to 61. MaxTicks is about 3.2e18 and 2^62 about 4.6e18, so a date never spills
// into the kind above it.
constexpr int KindShift = 62;

chrono::year_month_day CivilDate(int year, int month, int day) {
    return chrono::year(year) / month / day;
}

chrono::year_month_day CivilDate(DateTime date) {
    return chrono::sys_days(chrono::days(date.Ticks() / TimeSpan::TicksPerDay - UnixEpochDay));
}

bool Within(int value, int first, int last) {
    return value >= first && value <= last;
}

}  // namespace

TimeSpan TimeSpan::Of(double count, int64_t ticksEach) {
    constexpr auto Limit = static_cast<double>(DateTime::MaxTicks);
    if (std::isnan(count)) return {};
    // The clamp comes before the rounding because llround has no defined result for a value too
    // large for its type. NaN would pass through the clamp, hence the earlier check.
    return TimeSpan(std::llround(std::clamp(count * static_cast<double>(ticksEach), -Limit, Limit)));
}

DateTime::DateTime(int year, int month, int day, int hour, int minute, int second, DateKind kind) : _kind(kind) {
    // The order of the tests matters: DaysInMonth is asked only once the year and month are known
    // to be valid.
    const bool exists = Within(year, FirstYear, LastYear) && Within(month, 1, 12) &&
                        Within(day, 1, DaysInMonth(year, month)) && Within(hour, 0, 23) && Within(minute, 0, 59) &&
                        Within(second, 0, 59);
    if (!exists) throw std::out_of_range("No such date or time");

    const int64_t days = chrono::sys_days(CivilDate(year, month, day)).time_since_epoch().count() + UnixEpochDay;
    _ticks = (((days * 24 + hour) * 60 + minute) * 60 + second) * TimeSpan::TicksPerSecond;
}

DateTime DateTime::Utc(int year, int month, int day, int hour, int minute, int second) {
    return {year, month, day, hour, minute, second, DateKind::Utc};
}

DateTime DateTime::UtcNow() {
    return DateTime(Calendar::DeviceTicks(), DateKind::Utc);
}

DateTime DateTime::Now() {
    return UtcNow().ToLocal();
}

std::optional<DateTime> DateTime::FromUnixMilliseconds(int64_t milliseconds) {
    // Both limits are tested before the multiplication below, which a huge count would otherwise
    // overflow.
    if (milliseconds < DateTime(0, DateKind::Utc).ToUnixMilliseconds()) return std::nullopt;
    if (milliseconds > DateTime(MaxTicks, DateKind::Utc).ToUnixMilliseconds()) return std::nullopt;
    return DateTime(Calendar::UnixEpochTicks + milliseconds * TimeSpan::TicksPerMillisecond, DateKind::Utc);
}

DateTime DateTime::FromBinary(int64_t encoded) {
    // A local date sets the sign bit, so the shift must be unsigned: a signed one would give -2
    // instead of 2. Values 2 and 3 are both read as local.
    const uint64_t kind = static_cast<uint64_t>(encoded) >> KindShift;
    const int64_t ticks = encoded & ((int64_t{1} << KindShift) - 1);
    if (kind >= static_cast<uint64_t>(DateKind::Local)) return DateTime(ticks, DateKind::Utc).ToLocal();
    return DateTime(ticks, static_cast<DateKind>(kind));
}

int64_t DateTime::ToBinary() const {
    const int64_t ticks = _kind == DateKind::Local ? ToUtc()._ticks : _ticks;
    return ticks | static_cast<int64_t>(static_cast<uint64_t>(_kind) << KindShift);
}

int DateTime::DaysInMonth(int year, int month) {
    return static_cast<int>(static_cast<unsigned>((chrono::year(year) / month / chrono::last).day()));
}

int DateTime::Year() const {
    return static_cast<int>(CivilDate(*this).year());
}

int DateTime::Month() const {
    return static_cast<int>(static_cast<unsigned>(CivilDate(*this).month()));
}

int DateTime::Day() const {
    return static_cast<int>(static_cast<unsigned>(CivilDate(*this).day()));
}

Weekday DateTime::DayOfWeek() const {
    // c_encoding numbers the days from Sunday as 0, which is the order of Weekday.
    return static_cast<Weekday>(chrono::weekday(CivilDate(*this)).c_encoding());
}

DateTime DateTime::AddMonths(int count) const {
    // Counts months from year 0, in 64 bits so that a large count cannot overflow. January 31,
    // 2026 plus 1 gives 2026 * 12 + 0 + 1 = 24,313, which splits into year 2026 and month 2, and
    // the day drops to 28.
    const int64_t months =
        std::clamp<int64_t>(int64_t{count} + Year() * 12 + Month() - 1, FirstYear * 12, LastYear * 12 + 11);
    const auto year = static_cast<int>(months / 12);
    const auto month = static_cast<int>(months % 12) + 1;
    return DateTime(year, month, std::min(Day(), DaysInMonth(year, month))).WithKind(_kind) + TimeOfDay();
}

DateTime DateTime::ToUtc() const {
    if (_kind == DateKind::Utc) return *this;
    // The offset belongs to the UTC moment, which is what is being looked for; a first guess gets near enough.
    const int64_t guess = _ticks - Calendar::LocalOffsetTicks(_ticks);
    return DateTime(_ticks - Calendar::LocalOffsetTicks(guess), DateKind::Utc);
}

DateTime DateTime::ToLocal() const {
    if (_kind == DateKind::Local) return *this;
    return DateTime(_ticks + Calendar::LocalOffsetTicks(_ticks), DateKind::Local);
}

int64_t DateTime::ToUnixMilliseconds() const {
    // Each side is divided on its own, so moments before 1970 round down: half a millisecond
    // before the epoch gives -1, where dividing the difference would give 0.
    return ToUtc()._ticks / TimeSpan::TicksPerMillisecond - Calendar::UnixEpochTicks / TimeSpan::TicksPerMillisecond;
}

DateTime DateTime::operator+(TimeSpan span) const {
    // With the span limited first, the sum stays within about 6.3e18 either way, which fits
    // int64_t; the constructor then clamps it to the range of dates.
    return DateTime(_ticks + std::clamp(span.Ticks(), -MaxTicks, MaxTicks), _kind);
}

}  // namespace engine
