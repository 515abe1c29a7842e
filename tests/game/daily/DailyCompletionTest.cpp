/*
 * Tests when the completed screen owes the player a chest, and what a finished puzzle writes.
 * Chests come from the remote config variable that SendChests fills, while solved days and claims
 * come from DailyPuzzleProgress. The screen combines the two for the month of the active date,
 * which Solve sets to 7 November 2025.
 */
#include "game/daily/records/DailyPuzzleProgress.h"
#include "game/daily/screens/DailyPuzzleCompleted.h"
#include "game/foundation/save/Prefs.h"
#include "game/kit/Layers.h"
#include "services/publisher/RemoteConfig.h"
#include "support/AppTest.h"

namespace vintral {
namespace {

class DailyCompletionTest : public AppTest {
protected:
    /// Solves the days 1 to `days` of November 2025, and makes the 7th the day being played.
    static void Solve(int days) {
        // Marks add up within a test: a later call with a smaller number takes no day back.
        for (int day = 1; day <= days; ++day) DailyPuzzleProgress::MarkSolved(DateTime::Utc(2025, 11, day));
        Prefs::SetString(DailyPuzzleKeys::ActiveDate, "2025-11-07");
    }

    static void SendChests(std::string chests) {
        // The argument is pasted in as it is, so it must be a complete JSON array.
        OlvendSDK::RemoteConfig::GetInstance().variables["daily_puzzle_remote_config"] =
            R"({"enabled": true, "chests": )" + chests + "}";
    }

    Ref<DailyPuzzleCompleted> Screen() const { return DailyPuzzleCompleted::Build(kit::LayerRoot(kit::Layer::Popups)); }
};

TEST_F(DailyCompletionTest, AChestIsDueWhenItsDayIsReachedItHasGoodsAndItIsNotClaimed) {
    SendChests(
        R"([{"requiredDay": 5, "rewards": [{"goodType": 0, "amount": 50}]}, {"requiredDay": 12, "rewards": []}])");
    const Ref<DailyPuzzleCompleted> screen = Screen();
    Solve(4);
    // What counts is the number of days solved, not the day being played: four solves do not reach
    // day 5, although the 7th is active.
    EXPECT_FALSE(screen->WillGrantChestAfterSolve());
    Solve(7);
    EXPECT_TRUE(screen->WillGrantChestAfterSolve());
    // Claims are kept by month and by the chest's index in the list, here 0.
    DailyPuzzleProgress::MarkChestClaimed("2025-11", 0);
    EXPECT_FALSE(screen->WillGrantChestAfterSolve());
    // A chest without goods is never due, even when its day has come.
    Solve(12);
    EXPECT_FALSE(screen->WillGrantChestAfterSolve());
}

TEST_F(DailyCompletionTest, AChestsDayIsBoundedByTheMonthAndTheLastIsAlwaysItsEnd) {
    SendChests(R"([{"requiredDay": 40, "rewards": [{"goodType": 0, "amount": 50}]}])");
    Solve(29);
    // November has 30 days, so a required day of 40 is lowered to 30: 29 solves are too few and 30
    // are enough.
    EXPECT_FALSE(Screen()->WillGrantChestAfterSolve());
    Solve(30);
    EXPECT_TRUE(Screen()->WillGrantChestAfterSolve());

    SendChests(R"([{}, {}, {}, {"requiredDay": 2, "rewards": [{"goodType": 0, "amount": 50}]}])");
    // The first three chests have no goods, so it is the one at index 3 that is due.
    EXPECT_TRUE(Screen()->WillGrantChestAfterSolve());
    DailyPuzzleProgress::MarkChestClaimed("2025-11", 3);
    EXPECT_FALSE(Screen()->WillGrantChestAfterSolve());
}

TEST_F(DailyCompletionTest, TheScreenOpensAtTheLastBobbinAndPaysWithTheSolve) {
    SendChests("[]");
    Solve(0);
    const Ref<DailyPuzzleCompleted> screen = Screen();
    Step();
    // Three bobbins are expected, so the first two notices must leave the screen closed.
    screen->Initialize(3);
    screen->NotifyBobbinCompleted();
    screen->NotifyBobbinCompleted();
    EXPECT_FALSE(screen->IsOpened());
    screen->NotifyBobbinCompleted();
    EXPECT_TRUE(screen->IsOpened());
    // The solve goes to the active date in the saved settings, not to the current day.
    EXPECT_TRUE(DailyPuzzleProgress::IsSolved(DateTime::Utc(2025, 11, 7)));
    // The count is taken before the new solve is added, hence 0. The default of -1 tells a stored
    // 0 from a key that was never written.
    EXPECT_EQ(Prefs::GetInt("DailyPuzzle_PreCompletedCount_2025-11", -1), 0);
    // A solve again writes the count again, and keeps the day once.
    screen->Initialize(0);
    screen->DebugComplete();
    EXPECT_EQ(Prefs::GetInt("DailyPuzzle_PreCompletedCount_2025-11", -1), 1);
    EXPECT_EQ(DailyPuzzleProgress::Read().SolvedDates.size(), 1u);
}

}  // namespace
}  // namespace vintral
