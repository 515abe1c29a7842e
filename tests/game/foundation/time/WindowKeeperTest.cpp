#include <cstdint>
#include <map>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/json/Record.h"
#include "game/foundation/time/WindowKeeper.h"

using namespace vintral;

namespace {

constexpr int64_t Day = engine::TimeSpan::TicksPerDay;
constexpr int64_t Week = 7 * Day;
constexpr int64_t T = 100000 * Week;

/// A week's record: what it has won, and its one prize.
struct Window {
    int64_t anchor = 0;
    int won = 0;
    bool prizeTaken = false;
    int queued = 0;
    std::optional<std::vector<std::string>> keptAside;
    std::optional<WindowKeeper::Seen> windowsSeen;
    JSON_MEMBERS(anchor, won, prizeTaken, queued, keptAside, windowsSeen)
};

struct Game {
    Window record{T, 0, false, 0, {}, {}};
    /// The goods paid, by window: the prize, and the queued goods settled.
    std::map<int64_t, int> prizes;
    std::map<int64_t, int> settled;
    int freshStarts = 0;

    WindowKeeper::Rules<Window> Rules() {
        return {
            .anchorOf = [](const Window& w) { return w.anchor; },
            .settle =
                [this](Window& w) {
                    settled[w.anchor] += w.queued;
                    w.queued = 0;
                },
            .fresh =
                [this](Window& w, int64_t anchor) {
                    w = Window{anchor, 0, false, 0, {}, {}};
                    ++freshStarts;
                },
            .spend = [](Window& w) { w.prizeTaken = true; },
            .bound = engine::TimeSpan::FromDays(7),
        };
    }

    WindowKeeper::Arrival At(int64_t anchor) {
        const WindowKeeper::Arrival arrival = WindowKeeper::Arrive(record, anchor, Rules());
        // What the store keeps is the record's text, read back at the next start.
        record = *engine::TryFromJson<Window>(engine::ToJson(record));
        return arrival;
    }

    void TakePrize() {
        if (record.prizeTaken) return;
        record.prizeTaken = true;
        ++prizes[record.anchor];
    }
};

int64_t WeekOf(int64_t ticks) {
    return ticks - ((ticks % Week) + Week) % Week;
}

TEST(WindowKeeperTest, TheAttacksTwoTurnsBackKeepTheRealWeekAndPayNoWeekTwice) {
    Game game;
    // Four ordinary weeks, then the real week at "x5 1/5".
    for (int week = -4; week <= 0; ++week) game.At(T + week * Week);
    game.record.won = 1;
    game.TakePrize();
    // Ten weeks back, then nine weeks back, then put right.
    EXPECT_EQ(game.At(T - 10 * Week), WindowKeeper::Arrival::Fresh);
    EXPECT_EQ(game.At(T - 9 * Week), WindowKeeper::Arrival::Fresh);
    EXPECT_EQ(game.At(T), WindowKeeper::Arrival::Back);
    EXPECT_EQ(game.record.won, 1);
    EXPECT_TRUE(game.record.prizeTaken);

    // The endless stitch's walk: the real week, then each week back from three to eight for one start, put right
    // between, then seven weeks back from eight, then the real week again.
    for (int back = 3; back <= 8; ++back) {
        game.At(T - back * Week);
        game.TakePrize();
        EXPECT_EQ(game.At(T), WindowKeeper::Arrival::Back) << back;
    }
    game.At(T - 8 * Week);
    game.At(T - 7 * Week);
    game.TakePrize();
    game.At(T);
    game.TakePrize();
    for (const auto& [anchor, count] : game.prizes) EXPECT_EQ(count, 1) << (anchor - T) / Week;
}

TEST(WindowKeeperTest, AWindowFarAheadDisplacesNoneAndTheWindowTurnedBackFromStaysUntilTheClockPassesIt) {
    Game game;
    game.record.won = 7;
    // A year ahead for one start, then put right: both the real week and the week ahead are kept, whichever the
    // clock visits between.
    game.At(T + 52 * Week);
    game.record.won = 3;
    game.At(T + Week);
    for (int back = 2; back <= 12; ++back) game.At(T - back * Week);
    EXPECT_EQ(game.At(T + 52 * Week), WindowKeeper::Arrival::Back);
    EXPECT_EQ(game.record.won, 3);
    // The week the clock was turned back from goes only once the clock is past it, and weeks played after it.
    game.At(T + 53 * Week);
    for (int week = 1; week <= 6; ++week) game.At(T + 53 * Week + week * Week);
    EXPECT_EQ(game.At(T + 52 * Week), WindowKeeper::Arrival::Spent);
    EXPECT_TRUE(game.record.prizeTaken);
}

TEST(WindowKeeperTest, AWindowLeftForOneFarAheadStaysThroughTurnsFarBackAfterIt) {
    Game game;
    game.record.won = 5;
    game.TakePrize();
    // A year ahead for one start, then five weeks turned back one by one from there, then weeks played on from the
    // furthest back, then put right.
    game.At(T + 52 * Week);
    for (int back = 1; back <= 5; ++back) game.At(T - back * Week);
    for (int back = 4; back >= 1; --back) game.At(T - back * Week);
    EXPECT_EQ(game.At(T), WindowKeeper::Arrival::Back);
    EXPECT_EQ(game.record.won, 5);
}

TEST(WindowKeeperTest, WhatIsStoredIsBounded) {
    Game game;
    for (int week = 1; week <= 400; ++week) {
        game.At(T + (week % 2 ? week : -week) * Week);
        ASSERT_LE(game.record.keptAside->size(), WindowKeeper::MostAside);
        ASSERT_LE(game.record.windowsSeen->anchors.size(), WindowKeeper::MostSeen);
    }
    // A week older than every anchor kept is seen: it comes back spent, not afresh.
    EXPECT_EQ(game.At(T - 390 * Week), WindowKeeper::Arrival::Spent);
    EXPECT_LT(engine::ToJson(game.record).size(), 3000u);
}

TEST(WindowKeeperTest, TextsThatDoNotReadAreNone) {
    Game game;
    game.record.keptAside = std::vector<std::string>{"{\"anchor\":", "[]", "{\"anchor\":\"x\"}", "{\"anchor\":-5}"};
    game.record.windowsSeen = WindowKeeper::Seen{{T + 9 * Week, -4, T - Week}, 0, 0};
    EXPECT_EQ(game.At(T - 3 * Week), WindowKeeper::Arrival::Fresh);
    EXPECT_EQ(game.At(T - Week), WindowKeeper::Arrival::Spent);
    EXPECT_EQ(game.At(T), WindowKeeper::Arrival::Back);
}

/// The rules as a model, over seeded random walks of the clock from a minute to two years either way, with wins,
/// queued goods and prizes between, and what the store keeps read back after every step: a window that comes back holds
/// what it held when the clock last left it, the window just left and the one turned back from always come back, no
/// window visited starts afresh again, and no window's prize or queue is paid twice or lost.
TEST(WindowKeeperTest, RandomWalksOfTheClockKeepEveryRule) {
    using WindowKeeper::Arrival;
    for (uint32_t seed = 1; seed <= 300; ++seed) {
        std::mt19937 random(seed);
        Game game;
        int64_t now = T + Day;
        std::map<int64_t, Window> whenLeft;
        std::map<int64_t, int> queuedIn;
        int64_t justLeft = 0;
        int64_t turnedBackFrom = 0;
        int64_t movedAheadFrom = 0;
        for (int step = 0; step < 60; ++step) {
            SCOPED_TRACE(testing::Message() << "seed " << seed << " step " << step);
            const int kind = std::uniform_int_distribution<int>(0, 9)(random);
            if (kind < 4) {
                now += std::uniform_int_distribution<int64_t>(60, 3 * Day)(random);
            } else if (kind < 6 && !whenLeft.empty()) {
                // Back into a window already seen.
                auto it = whenLeft.begin();
                std::advance(it, std::uniform_int_distribution<size_t>(0, whenLeft.size() - 1)(random));
                now = it->first + std::uniform_int_distribution<int64_t>(0, Week - 1)(random);
            } else {
                now += std::uniform_int_distribution<int64_t>(-730 * Day, 730 * Day)(random);
            }
            const int64_t anchor = WeekOf(now);
            const Window before = game.record;
            const Arrival arrival = game.At(anchor);
            if (arrival == Arrival::Same || arrival == Arrival::Hold) {
                ASSERT_EQ(game.record.anchor, before.anchor);
                ASSERT_EQ(game.record.won, before.won);
            } else {
                ASSERT_EQ(game.record.anchor, anchor);
                if (arrival == Arrival::Back) {
                    ASSERT_TRUE(whenLeft.contains(anchor));
                    ASSERT_EQ(game.record.won, whenLeft[anchor].won);
                    ASSERT_EQ(game.record.prizeTaken, whenLeft[anchor].prizeTaken);
                } else {
                    ASSERT_NE(anchor, justLeft) << "the window just left was dropped";
                    ASSERT_NE(anchor, turnedBackFrom) << "the window turned back from was dropped";
                    ASSERT_NE(anchor, movedAheadFrom) << "the window moved ahead from was dropped";
                    ASSERT_EQ(whenLeft.contains(anchor), arrival == Arrival::Spent)
                        << "a window visited started afresh, or one never visited came back spent";
                    ASSERT_EQ(game.record.prizeTaken, arrival == Arrival::Spent);
                }
                Window left = before;
                left.queued = 0;
                whenLeft[before.anchor] = left;
                justLeft = before.anchor;
                if (anchor < before.anchor && (turnedBackFrom == 0 || before.anchor >= turnedBackFrom)) {
                    turnedBackFrom = before.anchor;
                }
                if (anchor > before.anchor && before.anchor >= movedAheadFrom) movedAheadFrom = before.anchor;
                if (turnedBackFrom != 0 && anchor >= turnedBackFrom) turnedBackFrom = 0;
            }
            ASSERT_LE(game.record.keptAside.value_or(std::vector<std::string>()).size(), WindowKeeper::MostAside);
            // Between moves: a win, a queued good, a prize.
            if (random() % 2) ++game.record.won;
            if (random() % 3 == 0) {
                ++game.record.queued;
                ++queuedIn[game.record.anchor];
            }
            if (random() % 4 == 0) game.TakePrize();
        }
        for (const auto& [anchor, count] : game.prizes) ASSERT_LE(count, 1) << "seed " << seed;
        for (const auto& [anchor, count] : queuedIn) {
            const int waiting = anchor == game.record.anchor ? game.record.queued : 0;
            ASSERT_EQ(game.settled[anchor] + waiting, count) << "seed " << seed << ": a queue lost or paid twice";
        }
    }
}

}  // namespace
