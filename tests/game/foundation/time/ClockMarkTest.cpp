/*
 * Runs ClockMark::Settle over a table of clock positions and compares the mark and the list of
 * marks set aside with what is expected. Settle changes both in place, so the loop works on copies
 * of the case.
 */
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
// Far enough from zero that going 60 days back still gives positive ticks.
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
    // The limit lies between seven days behind, where the mark holds, and eight, where it is set
    // aside. The lists stay in ascending order. In the last case T joins four others, and T + 400
    // days is dropped to get back to four.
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
        // An absent list and an empty one count as the same result.
        EXPECT_EQ(aside.value_or(std::vector<int64_t>()), c.asideAfter) << c.what;
    }
}

}  // namespace
