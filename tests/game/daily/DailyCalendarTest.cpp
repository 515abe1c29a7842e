/*
 * Covers the rules behind the daily calendar: how full the progress bar is, how a day key becomes
 * a level id, which state a day's cell has, and what a chest pays. The fill and the level id are
 * plain functions of their arguments and run without the app fixture. Cell states depend on the
 * saved solves, a saved switch and RemoteManager, and chests pay into Inventory, so those tests
 * need AppTest.
 */
#include "engine/core/Calendar.h"
#include "game/daily/calendar/CalendarProgressBar.h"
#include "game/daily/calendar/CalendarUI.h"
#include "game/daily/calendar/DailyPuzzleChestRewardGranter.h"
#include "game/daily/records/DailyPuzzleProgress.h"
#include "game/economy/currencies/Inventory.h"
#include "game/foundation/config/RemoteManager.h"
#include "game/foundation/save/Prefs.h"
#include "support/AppTest.h"

namespace vintral {
namespace {

using DailyCalendarTest = AppTest;

// The fill is 0.045 + 0.955 * count / days, with the share held between 0 and 1. For 15 of 30 days
// that is 0.045 + 0.4775 = 0.5225. Negative counts and a month of 0 days give the bare lead-in.
TEST(DailyCalendarFill, TheFillStartsAtTheLeadInBeforeTheFirstDayAndIsFullAtTheMonthsLength) {
    struct Case {
        int count;
        int days;
        float fill;
    };
    for (const Case& c : {Case{15, 30, 0.5225f}, Case{0, 30, 0.045f}, Case{30, 30, 1}, Case{45, 30, 1},
                          Case{-2, 30, 0.045f}, Case{3, 0, 0.045f}, Case{31, 31, 1}}) {
        EXPECT_NEAR(CalendarProgressBar::ComputeFill(c.count, c.days), c.fill, 1e-5f) << c.count << "/" << c.days;
    }
}

TEST(DailyCalendarLevelId, ADayKeyBecomesTheMonthsNameAndTheDay) {
    EXPECT_EQ(CalendarUI::FormatLevelId("2025-11-07"), "november_7");
    EXPECT_EQ(CalendarUI::FormatLevelId("2026-03-31"), "march_31");
    // A key that is not a date comes back unchanged, the empty one included.
    EXPECT_EQ(CalendarUI::FormatLevelId(""), "");
    EXPECT_EQ(CalendarUI::FormatLevelId("someday"), "someday");
}

TEST_F(DailyCalendarTest, FutureDaysAreLockedSolvedOnesMarkedAndTodayStandsOut) {
    const DateTime today = DateTime::Utc(2026, 3, 5, 18);
    DailyPuzzleProgress::MarkSolved(DateTime::Utc(2026, 3, 4));
    DailyPuzzleProgress::MarkSolved(DateTime::Utc(2026, 3, 5));
    DailyPuzzleProgress::MarkSolved(DateTime::Utc(2026, 3, 7));
    const auto state = [&](int day) { return CalendarUI::GetCellState(DateTime::Utc(2026, 3, day), today); };
    EXPECT_EQ(state(3), DayCellState::Unsolved);
    EXPECT_EQ(state(4), DayCellState::Solved);
    // Solved goes before Today: the 5th is the current day, yet it shows as solved.
    EXPECT_EQ(state(5), DayCellState::Solved);
    EXPECT_EQ(state(6), DayCellState::Locked);
    // Locked goes before Solved, so the mark on the 7th stays hidden until the day is open.
    EXPECT_EQ(state(7), DayCellState::Locked);
    // Days are compared by date, so the last minute of the 6th still counts as the 6th.
    EXPECT_EQ(CalendarUI::GetCellState(DateTime::Utc(2026, 3, 6), DateTime::Utc(2026, 3, 6, 23, 59)),
              DayCellState::Today);

    // The developer's switch opens the days to come, but only in the developer's mode.
    Prefs::SetInt(CalendarUI::DebugUnlockAllKey, 1);
    EXPECT_EQ(state(6), DayCellState::Locked);
    Node::Create("remote").Add<RemoteManager>().debugMode = true;
    EXPECT_EQ(state(6), DayCellState::Unsolved);
    EXPECT_EQ(state(7), DayCellState::Solved);
}

TEST_F(DailyCalendarTest, AChestsGoodsArePaidByTheSharedRuleAndAnEmptyOneOnlyForNoAds) {
    // The amounts are checked as differences from this start, so the test does not depend on the
    // coins a new player has.
    const int coins = Inventory::Coin.Value();
    DailyPuzzleChestRewardGranter::Grant({{.goodType = 2, .amount = 50, .coinEquivalent = 50},
                                          {.goodType = 1, .amount = 0, .coinEquivalent = 300},
                                          {.goodType = 3, .amount = 20, .coinEquivalent = 20},
                                          {.goodType = 6, .amount = 0},
                                          {.goodType = 99, .amount = 5, .coinEquivalent = 30}});
    // 50 + 20 are paid. The good with amount 0 gives nothing in spite of its 300 coins, and the
    // unknown type 99 gives nothing while the fallback is off.
    EXPECT_EQ(Inventory::Coin.Value(), coins + 70);
    // Type 6 is granted once although its amount is 0.
    EXPECT_EQ(Inventory::NoAds.Value(), 1);

    // A good that the game does not know is paid as its coins only where the fallback is on.
    Node::Create("remote").Add<RemoteManager>().coinEquivalentFallbackEnabled = true;
    DailyPuzzleChestRewardGranter::ApplyOne(99, 5, 30);
    // With an equivalent of 0 there is nothing to fall back to, so the 30 of the call before are
    // all that is added.
    DailyPuzzleChestRewardGranter::ApplyOne(99, 5, 0);
    EXPECT_EQ(Inventory::Coin.Value(), coins + 100);
}

}  // namespace
}  // namespace vintral
