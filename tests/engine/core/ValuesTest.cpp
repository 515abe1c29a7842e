/*
 * Pins down the edge behaviour of the engine's value helpers: parsing, saturating arithmetic,
 * formatting, enum names, random numbers, dates and time spans. The tests share no state and need
 * no app. Most work from literal inputs, with tables of bad input that must yield an empty result
 * instead of a partial or clamped one. Text output is compared exactly, so a change of format
 * fails here.
 */
#include <set>

#include <gtest/gtest.h>

#include "engine/core/DateTime.h"
#include "engine/core/EnumNames.h"
#include "engine/core/Parse.h"
#include "engine/core/Random.h"
#include "engine/core/Saturating.h"
#include "engine/core/Strings.h"

using namespace engine;

namespace {

TEST(ParseTest, TakesTheWholeTextOrNothing) {
    EXPECT_EQ(ParseInt(" +42\n"), 42);
    EXPECT_EQ(ParseLong("-9223372036854775808"), INT64_MIN);
    EXPECT_EQ(ParseFloat("3.5e-1"), 0.35f);
    EXPECT_EQ(ParseBool(" TRUE"), true);
    // The last text is INT_MAX + 1: a number out of range is refused, not clamped as the
    // saturating helpers would do.
    for (const char* text : {"", " ", "12a", "1 2", "1.0", "+-1", "2147483648"}) EXPECT_FALSE(ParseInt(text)) << text;
    for (const char* text : {"0,35", "nan", "inf", "1e99"}) EXPECT_FALSE(ParseFloat(text)) << text;
    // Unlike ParseInt, the list reader drops an empty or unreadable piece and keeps the rest.
    EXPECT_EQ(SplitInts("5,,x,7"), (std::vector{5, 7}));
}

TEST(MathTest, StopsAtTheEndsOfIntsRange) {
    EXPECT_EQ(SaturatingAdd(INT_MAX, 1), INT_MAX);
    EXPECT_EQ(SaturatingAdd(INT_MIN, -1), INT_MIN);
    EXPECT_EQ(SaturatingAdd(INT_MIN, INT_MAX), -1);
    // INT_MIN has no positive counterpart in an int, so subtracting by adding the negated value
    // would overflow before any clamping.
    EXPECT_EQ(SaturatingSubtract(5400, INT_MIN), INT_MAX);
    EXPECT_EQ(SaturatingSubtract(INT_MIN, 1), INT_MIN);
    EXPECT_EQ(SaturatingMultiply(INT_MAX, 20), INT_MAX);
    EXPECT_EQ(SaturatingMultiply(INT_MIN, 20), INT_MIN);
    // The sign of the true product picks the end: two negatives overflow upwards.
    EXPECT_EQ(SaturatingMultiply(-3, INT_MIN), INT_MAX);
    EXPECT_EQ(SaturatingMultiply(-3, 7), -21);
    EXPECT_EQ(SaturatingAdd(INT64_MAX, int64_t{1}), INT64_MAX);
    // The fraction goes before the range matters: 2147483647.5 lies above INT_MAX but truncates to
    // it.
    EXPECT_EQ(TruncateToInt(2147483647.5), INT_MAX);
    EXPECT_EQ(TruncateToInt(-1.5), -1);
    EXPECT_EQ(TruncateToInt(-1e300), INT_MIN);
    EXPECT_EQ(TruncateToInt(NAN), 0);
}

TEST(FormatTest, IsSafeOnAnyPattern) {
    // Inserted text is not expanded again: {1} becomes the literal "{0}" and stays so. The tail
    // reads {{ as a brace, {0} as 3 and }} as a brace, giving "{3}".
    EXPECT_EQ(Format("{1} has {0}{{{0}}}", 3, "{0}"), "{0} has 3{3}");
    // With a single argument only index 0 exists, so "{1}" is as malformed as a lone brace; each
    // such pattern comes back unchanged.
    for (const char* pattern : {"{", "}", "{}", "{1}", "{-1}", "{0", "%s{name}"})
        EXPECT_EQ(Format(pattern, 1), pattern);
}

TEST(EnumNamesTest, NamesMembersAndNumbersTheRest) {
    enum class Good { Coin1, Pack = 20, Last = 99 };
    EXPECT_EQ(EnumName(Good::Coin1), "Coin1");
    EXPECT_EQ(EnumName(Good::Last), "Last");
    // A value without a member is written as its number.
    EXPECT_EQ(EnumName(Good(7)), "7");
    EXPECT_EQ(ParseEnum<Good>("pack"), Good::Pack);
    EXPECT_FALSE(ParseEnum<Good>(""));
}

TEST(RandomTest, GivesTheSameNumbersOnEveryMachine) {
    // The exact first output for a fixed seed guards reproducibility: another algorithm would
    // change every seeded sequence.
    EXPECT_EQ(RandomGenerator(0).NextBits(), 0xe220a8397b1dcdafu);

    RandomGenerator random(7);
    std::set<int> seen;
    for (int i = 0; i < 200; ++i) seen.insert(random.Range(-1, 3));
    // The upper bound is excluded: 3 never appears, while all four values from -1 to 2 do.
    EXPECT_EQ(seen, (std::set{-1, 0, 1, 2}));
    // An empty range gives its lower bound.
    EXPECT_EQ(random.Range(4, 4), 4);
}

TEST(DateTimeTest, FollowsTheCalendar) {
    const DateTime date = DateTime::Utc(2024, 1, 31, 23, 5, 9);
    EXPECT_EQ(DateTime::Utc(1970, 1, 1).Ticks(), Calendar::UnixEpochTicks);
    EXPECT_EQ(date.DayOfWeek(), Weekday::Wednesday);
    // January 31 has no counterpart in February, so the day drops to the month's last, the 29th in
    // leap year 2024.
    EXPECT_EQ(date.AddMonths(1).ToIso(), "2024-02-29T23:05:09Z");
    EXPECT_EQ(date.AddMonths(-2).Date().ToIso(), "2023-11-30T00:00:00Z");
    EXPECT_EQ(date.ToString("dd MMMM yyyy"), "31 January 2024");
    EXPECT_EQ(DateTime::FromUnixMilliseconds(date.ToUnixMilliseconds()), date);
    EXPECT_EQ(DateTime::FromBinary(date.ToBinary()).ToIso(), date.ToIso());
    // Comparing the ISO text also checks that the kind survives the binary form, which equal ticks
    // alone would not show.
    EXPECT_EQ(DateTime::FromBinary(date.ToLocal().ToBinary()).ToIso(), date.ToLocal().ToIso());
}

TEST(DateTimeTest, StopsAtTheEndsOfItsRange) {
    EXPECT_EQ(DateTime().AddDays(-1).ToIso(), "0001-01-01T00:00:00");
    EXPECT_EQ(DateTime().AddDays(1e300).ToIso(), "9999-12-31T23:59:59.9999999");
    // Conversion from outside values gives nothing when out of range, whereas AddDays above stops
    // at the nearest end.
    EXPECT_FALSE(DateTime::FromUnixMilliseconds(INT64_MAX));
}

TEST(DateTimeTest, TellsTicksOutOfRangeApart) {
    EXPECT_TRUE(DateTime::IsInRange(0));
    EXPECT_TRUE(DateTime::IsInRange(DateTime::MaxTicks));
    for (const int64_t ticks : {int64_t{-1}, DateTime::MaxTicks + 1, INT64_MIN, INT64_MAX}) {
        EXPECT_FALSE(DateTime::IsInRange(ticks)) << ticks;
        EXPECT_FALSE(DateTime::FromTicks(ticks, DateKind::Utc)) << ticks;
        EXPECT_TRUE(DateTime::IsInRange(DateTime(ticks).Ticks())) << "the constructor still clamps";
    }
    EXPECT_EQ(DateTime::FromTicks(DateTime::Utc(2026, 3, 4).Ticks(), DateKind::Utc)->ToIso(), "2026-03-04T00:00:00Z");
}

TEST(DateTimeTest, WritesSevenDigitsOfFractionForTheRoundTrip) {
    EXPECT_EQ(DateTime::Utc(2026, 3, 4).ToIsoRoundTrip(), "2026-03-04T00:00:00.0000000Z");
    // A second has ten million ticks, so 1234500 ticks are .1234500 and the trailing zeros must
    // stay.
    EXPECT_EQ((DateTime::Utc(2024, 5, 6, 7, 8, 9) + TimeSpan::FromTicks(1234500)).ToIsoRoundTrip(),
              "2024-05-06T07:08:09.1234500Z");
    EXPECT_EQ(DateTime().ToIsoRoundTrip(), "0001-01-01T00:00:00.0000000");
    EXPECT_EQ(DateTime::Utc(2026, 3, 4).ToIso(), "2026-03-04T00:00:00Z") << "saved records keep the short form";

    const DateTime local = DateTime::Utc(2026, 3, 4, 12).ToLocal();
    const std::string text = local.ToIsoRoundTrip();
    // 19 characters of date and time, a dot and seven digits make 27. What follows depends on the
    // machine's time zone, so only parsing it back checks it.
    EXPECT_EQ(text.substr(0, 27), local.ToString("yyyy-MM-ddTHH:mm:ss") + ".0000000");
    EXPECT_EQ(DateTime::Parse(text), DateTime::Utc(2026, 3, 4, 12));
}

TEST(TimeSpanTest, ReadsHoursAndMinutesWithOrWithoutSeconds) {
    // A number before a dot, or one standing alone, counts days. "-0:01" shows that the sign
    // belongs to the whole span, as zero hours could not carry it.
    const std::pair<const char*, int64_t> cases[] = {
        {"00:00", 0},
        {"7:30", 7 * TimeSpan::TicksPerHour + 30 * TimeSpan::TicksPerMinute},
        {"07:30:00", 7 * TimeSpan::TicksPerHour + 30 * TimeSpan::TicksPerMinute},
        {" 23:59 ", 23 * TimeSpan::TicksPerHour + 59 * TimeSpan::TicksPerMinute},
        {"22:00:05.5", 22 * TimeSpan::TicksPerHour + 5 * TimeSpan::TicksPerSecond + TimeSpan::TicksPerSecond / 2},
        {"1.02:00", TimeSpan::TicksPerDay + 2 * TimeSpan::TicksPerHour},
        {"-0:01", -TimeSpan::TicksPerMinute},
        {"3", 3 * TimeSpan::TicksPerDay},
    };
    for (const auto& [text, ticks] : cases) {
        ASSERT_TRUE(TimeSpan::Parse(text)) << text;
        EXPECT_EQ(TimeSpan::Parse(text)->Ticks(), ticks) << text;
    }
    // Refused here are fields past 23 or 59, separators with nothing beside them, and an eighth
    // digit of fraction.
    for (const char* text : {"", "-", "24:00", "07:60", "7:30:60", "7:", ":30", "7:30:", "7:30pm", "07:30:00.", "x",
                             "7:30:00.12345678", "1.24:00"}) {
        EXPECT_FALSE(TimeSpan::Parse(text)) << text;
    }
}

TEST(DateTimeTest, ReadsIso8601) {
    // An offset is subtracted to reach UTC: 01:00 at +02:30 is 22:30 of the day before. Digits
    // past the seventh are cut off, not rounded.
    const std::pair<const char*, const char*> cases[] = {
        {"2026-03-10", "2026-03-10T00:00:00"},
        {"2026-03-10 08:30", "2026-03-10T08:30:00"},
        {"2026-03-10T01:00:00+02:30", "2026-03-09T22:30:00Z"},
        {"2026-03-10T01:00:00.123456789Z", "2026-03-10T01:00:00.1234567Z"},
    };
    // A failed parse falls back to the earliest date, so it shows as a text mismatch instead of
    // reading an empty optional.
    for (const auto& [text, iso] : cases) EXPECT_EQ(DateTime::Parse(text).value_or(DateTime()).ToIso(), iso);
    for (const char* text : {"", "2026-02-30", "2026-00-10", "2026-03-10T24:00", "2026-03-10Tx", "10/03/2026"}) {
        EXPECT_FALSE(DateTime::Parse(text)) << text;
    }
}

}  // namespace
