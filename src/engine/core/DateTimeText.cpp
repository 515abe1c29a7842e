/*
 * Reads dates and spans from text and writes dates back out. Both parsers trim the text, consume
 * it from the front and accept it only when nothing is left over. The date reader reports bad
 * input by throwing, which DateTime::Parse turns into an empty result, while TimeSpan::Parse
 * checks an optional after each number. The ISO writers fill a pattern through ToString, then
 * append the fraction and the zone.
 */
#include <array>
#include <cstdlib>
#include <stdexcept>

#include <fmt/format.h>

#include "engine/core/DateTime.h"
#include "engine/core/Strings.h"

namespace engine {
namespace {

constexpr std::array<std::string_view, 12> MonthNames = {"January",   "February", "March",    "April",
                                                         "May",       "June",     "July",     "August",
                                                         "September", "October",  "November", "December"};

/// Takes an ISO 8601 text apart from the front. Throws std::out_of_range where it is not one.
class IsoReader {
public:
    explicit IsoReader(std::string_view text) : _rest(text) {}

    DateTime Read() {
        DateTime date = ReadDate();
        if (Take('T') || Take(' ')) date = date + ReadTimeOfDay();
        // The text holds the clock time of its zone, so the offset is taken away: 10:00+02:00
        // becomes 08:00 UTC. Without an offset the kind stays unspecified.
        if (const std::optional<TimeSpan> offset = ReadOffset()) date = (date - *offset).WithKind(DateKind::Utc);
        Require(_rest.empty());
        return date;
    }

private:
    DateTime ReadDate() {
        const int year = Digits(4, 9999);
        Require(Take('-'));
        const int month = Digits(2, 12);
        Require(Take('-'));
        // 31 is only a first limit. For a day the month lacks, such as February 30, the
        // constructor throws the same exception type that Parse catches.
        return {year, month, Digits(2, 31)};
    }

    TimeSpan ReadTimeOfDay() {
        int64_t ticks = Digits(2, 23) * TimeSpan::TicksPerHour;
        Require(Take(':'));
        ticks += Digits(2, 59) * TimeSpan::TicksPerMinute;
        if (Take(':')) ticks += Digits(2, 59) * TimeSpan::TicksPerSecond;
        if (Take('.')) {
            Require(AtDigit());
            // Each digit is worth a tenth of the one before: ".25" adds 2 * 1,000,000 + 5 *
            // 100,000 = 2,500,000 ticks. After seven digits the place is 0, so further ones are
            // consumed but add nothing.
            for (int64_t place = TimeSpan::TicksPerSecond / 10; AtDigit(); place /= 10) ticks += Digits(1, 9) * place;
        }
        return TimeSpan::FromTicks(ticks);
    }

    std::optional<TimeSpan> ReadOffset() {
        // Z must yield a value, not nothing, because Read marks a date as UTC only when an offset
        // is present.
        if (Take('Z')) return TimeSpan();
        const bool isBehind = Take('-');
        if (!isBehind && !Take('+')) return std::nullopt;
        int minutes = Digits(2, 14) * 60;
        // The colon and the minutes are both optional: "+05:30" and "+0530" give 330 minutes,
        // "+05" gives 300.
        if (Take(':') || AtDigit()) minutes += Digits(2, 59);
        return TimeSpan::FromMinutes(isBehind ? -minutes : minutes);
    }

    // Demands exactly `count` digits, so "2026-3-10" fails at the month, where a second digit is
    // missing.
    int Digits(int count, int most) {
        int number = 0;
        for (; count > 0; --count) {
            Require(AtDigit());
            number = number * 10 + _rest[0] - '0';
            _rest.remove_prefix(1);
        }
        Require(number <= most);
        return number;
    }

    bool AtDigit() const { return !_rest.empty() && _rest[0] >= '0' && _rest[0] <= '9'; }

    bool Take(char expected) {
        if (!_rest.starts_with(expected)) return false;
        _rest.remove_prefix(1);
        return true;
    }

    static void Require(bool condition) {
        if (!condition) throw std::out_of_range("Not an ISO 8601 date");
    }

    std::string_view _rest;
};

std::string Fraction(int64_t ticks) {
    if (ticks == 0) return {};
    // Padding to seven digits keeps the place value, then trailing zeros go: 5,000,000 becomes
    // ".5000000" and then ".5". Ticks are not 0 here, so the search finds a digit to stop at.
    const std::string digits = fmt::format(".{:07}", ticks);
    return digits.substr(0, digits.find_last_not_of('0') + 1);
}

std::string Zone(DateTime date) {
    if (date.Kind() != DateKind::Local) return date.Kind() == DateKind::Utc ? "Z" : "";
    // Subtraction ignores the kind, so local minus UTC leaves the offset itself. The sign is taken
    // from the whole span, since at half an hour behind the hours alone are 0 and would lose it.
    const TimeSpan offset = date - date.ToUtc();
    return fmt::format("{}{:02}:{:02}", offset < TimeSpan() ? '-' : '+', std::abs(offset.Hours()),
                       std::abs(offset.Minutes()));
}

}  // namespace

std::optional<DateTime> DateTime::Parse(std::string_view text) {
    try {
        return IsoReader(Trim(text)).Read();
    } catch (const std::out_of_range&) {
        return std::nullopt;
    }
}

std::string DateTime::ToIso() const {
    return ToString("yyyy-MM-ddTHH:mm:ss") + Fraction(_ticks % TimeSpan::TicksPerSecond) + Zone(*this);
}

std::string DateTime::ToIsoRoundTrip() const {
    return ToString("yyyy-MM-ddTHH:mm:ss") + fmt::format(".{:07}", _ticks % TimeSpan::TicksPerSecond) + Zone(*this);
}

std::optional<TimeSpan> TimeSpan::Parse(std::string_view text) {
    std::string_view rest = Trim(text);
    // Takes up to `most` digits. One digit too many stays in `rest`, where the next separator or
    // the final check rejects it.
    const auto number = [&rest](int fewest, int most, int64_t largest) -> std::optional<int64_t> {
        int64_t value = 0;
        int count = 0;
        for (; count < most && !rest.empty() && rest[0] >= '0' && rest[0] <= '9'; ++count) {
            value = value * 10 + rest[0] - '0';
            rest.remove_prefix(1);
        }
        if (count < fewest || value > largest) return std::nullopt;
        return value;
    };
    const auto take = [&rest](char expected) {
        if (!rest.starts_with(expected)) return false;
        rest.remove_prefix(1);
        return true;
    };

    const bool isNegative = take('-');
    // What follows decides what this number means: alone it is days, before a dot it is days with
    // hours to come, and before a colon it is hours. "2" is two days, "2:30" two and a half hours,
    // and "1.2:30" a day more than that.
    std::optional<int64_t> first = number(1, 8, 10'675'199);
    int64_t ticks = 0;
    if (first && rest.empty()) return FromTicks((isNegative ? -*first : *first) * TicksPerDay);
    if (first && take('.')) {
        ticks = *first * TicksPerDay;
        first = number(1, 2, 23);
    }
    if (!first || *first > 23 || !take(':')) return std::nullopt;
    const std::optional<int64_t> minutes = number(1, 2, 59);
    if (!minutes) return std::nullopt;
    ticks += *first * TicksPerHour + *minutes * TicksPerMinute;
    if (take(':')) {
        const std::optional<int64_t> seconds = number(1, 2, 59);
        if (!seconds) return std::nullopt;
        ticks += *seconds * TicksPerSecond;
        if (take('.')) {
            const std::string_view digits = rest;
            const std::optional<int64_t> fraction = number(1, 7, 9'999'999);
            if (!fraction) return std::nullopt;
            int64_t place = 1;
            // Scales a short fraction up to seven digits: "25" has two, so the place grows to
            // 100,000 and 2,500,000 ticks are added.
            for (size_t count = digits.size() - rest.size(); count < 7; ++count) place *= 10;
            ticks += *fraction * place;
        }
    }
    if (!rest.empty()) return std::nullopt;
    return FromTicks(isNegative ? -ticks : ticks);
}

std::string DateTime::ToString(std::string_view pattern) const {
    const auto twoDigits = [](int number) { return fmt::format("{:02}", number); };
    const std::string monthName(MonthNames[Month() - 1]);
    // Longer names must come before shorter ones, or MM would consume MMMM in halves. Later fields
    // also search the values already put in, which works because neither digits nor the English
    // month names contain a field name.
    const std::pair<std::string_view, std::string> fields[] = {
        {"yyyy", fmt::format("{:04}", Year())},
        {"MMMM", monthName},
        {"MMM", monthName.substr(0, 3)},
        {"MM", twoDigits(Month())},
        {"dd", twoDigits(Day())},
        {"HH", twoDigits(Hour())},
        {"mm", twoDigits(Minute())},
        {"ss", twoDigits(Second())},
    };

    std::string text(pattern);
    for (const auto& [field, value] : fields) text = ReplaceAll(text, field, value);
    return text;
}

}  // namespace engine
