#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/json/Record.h"
#include "game/foundation/time/ClockMark.h"

using namespace vintral;

namespace {

constexpr int64_t Day = engine::TimeSpan::TicksPerDay;
constexpr int64_t T = 700000 * Day;

TEST(ClockMarkTest, AMarkHoldsAClockALittleBehindAndGivesWayToOneFarBehindUntilTheClockReachesItAgain) {
    struct Case {
        const char* what;
        int64_t mark;
        std::vector<int64_t> aside;
        int64_t now;
        int64_t markAfter;
        std::vector<int64_t> asideAfter;
    };
    const std::vector<Case> cases = {
        {"the clock past the mark", T, {}, T + Day, T, {}},
        {"a week behind: the mark holds", T, {}, T - 7 * Day, T, {}},
        {"eight days behind: aside", T, {}, T - 8 * Day, T - 8 * Day, {T}},
        {"a year ahead, put right: aside", T + 365 * Day, {}, T + Day, T + Day, {T + 365 * Day}},
        {"back at the mark kept aside", T - 8 * Day, {T}, T + 60, T, {}},
        {"not yet back at it", T - 8 * Day, {T}, T - 60, T - 8 * Day, {T}},
        {"turned back twice: both kept", T - 30 * Day, {T}, T - 60 * Day, T - 60 * Day, {T - 30 * Day, T}},
        {"back past both: the latest", T - 60 * Day, {T - 30 * Day, T}, T + 60, T, {}},
        {"beyond four, the furthest ahead goes",
         T,
         {T + 10 * Day, T + 20 * Day, T + 30 * Day, T + 400 * Day},
         T - 30 * Day,
         T - 30 * Day,
         {T, T + 10 * Day, T + 20 * Day, T + 30 * Day}},
    };
    for (const Case& c : cases) {
        int64_t mark = c.mark;
        std::optional<std::vector<int64_t>> aside = c.aside;
        ClockMark::Settle(mark, aside, c.now);
        EXPECT_EQ(mark, c.markAfter) << c.what;
        EXPECT_EQ(aside.value_or(std::vector<int64_t>()), c.asideAfter) << c.what;
    }
}

struct Window {
    int64_t anchor = 0;
    int claimed = 0;
    std::optional<std::vector<std::string>> keptAside;
    JSON_MEMBERS(anchor, claimed, keptAside)
};

int64_t AnchorOf(const Window& window) {
    return window.anchor;
}

TEST(ClockMarkTest, AWindowLeftIsKeptAsideAndComesBackAsItStoodWhicheverWayTheClockWent) {
    Window record{T, 3, {}};
    EXPECT_EQ(ClockMark::MoveTo(T - 21 * Day, record.anchor, false), ClockMark::WindowMove::Start);
    EXPECT_EQ(ClockMark::MoveTo(T - 7 * Day, record.anchor, false), ClockMark::WindowMove::Hold);
    EXPECT_EQ(ClockMark::MoveTo(T + 7 * Day, record.anchor, false), ClockMark::WindowMove::Start);

    // Three weeks back: the window left goes aside, and the earlier one starts afresh.
    ClockMark::SetAside(record, AnchorOf);
    record.anchor = T - 21 * Day;
    record.claimed = 1;
    EXPECT_TRUE(ClockMark::HasAside(record, T, AnchorOf));
    EXPECT_EQ(ClockMark::MoveTo(T, record.anchor, true), ClockMark::WindowMove::Restore);

    // Forward again: the window comes back as it stood, and the earlier one goes aside in its turn.
    ASSERT_TRUE(ClockMark::Restore(record, T, AnchorOf));
    EXPECT_EQ(record.anchor, T);
    EXPECT_EQ(record.claimed, 3);
    ASSERT_TRUE(ClockMark::HasAside(record, T - 21 * Day, AnchorOf));
    EXPECT_FALSE(ClockMark::HasAside(record, T, AnchorOf));
    ASSERT_TRUE(ClockMark::Restore(record, T - 21 * Day, AnchorOf));
    EXPECT_EQ(record.claimed, 1);
    EXPECT_FALSE(ClockMark::Restore(record, T + 7 * Day, AnchorOf));

    // A text kept aside that does not read is none.
    record.keptAside = std::vector<std::string>{"{\"anchor\":", "[]", "{\"anchor\":\"x\"}"};
    EXPECT_FALSE(ClockMark::HasAside(record, T, AnchorOf));
}

TEST(ClockMarkTest, AWindowJustLeftIsKeptAsideAfterManyWindowsPlayedInTurn) {
    // Six weeks played one after the other, each window set aside as the next begins.
    Window record{T, 0, {}};
    for (int week = 1; week <= 6; ++week) {
        ClockMark::SetAside(record, AnchorOf);
        record.anchor = T + week * 7 * Day;
        record.claimed = week;
    }
    // The clock turned back two weeks: the window left goes aside, and the one it is in comes back.
    const int64_t left = record.anchor;
    ASSERT_TRUE(ClockMark::HasAside(record, left - 14 * Day, AnchorOf));
    ASSERT_TRUE(ClockMark::Restore(record, left - 14 * Day, AnchorOf));
    EXPECT_EQ(record.claimed, 4);
    // Put right: the window left comes back as it stood, and the oldest windows are the ones that went.
    ASSERT_TRUE(ClockMark::HasAside(record, left, AnchorOf));
    ASSERT_TRUE(ClockMark::Restore(record, left, AnchorOf));
    EXPECT_EQ(record.claimed, 6);
    EXPECT_TRUE(ClockMark::HasAside(record, left - 7 * Day, AnchorOf));
    EXPECT_FALSE(ClockMark::HasAside(record, T, AnchorOf));
    EXPECT_LE(ClockMark::ReadAside(record, AnchorOf).size(), ClockMark::MostAside);
}

}  // namespace
