/*
 * Checks how lives are spent, refilled and shown, mostly by reading the texts on the life bar. The
 * fixture moves time in two ways: it closes and reopens the game with the calendar set on, or it
 * skips time within a running game. The counts and start times are read from the saved player
 * data, which has to outlast the reopening.
 */
#include "engine/core/Calendar.h"
#include "game/foundation/save/PlayerData.h"
#include "game/kit/Layers.h"
#include "game/levels/lives/LifeBar.h"
#include "game/levels/lives/LifeDemo.h"
#include "game/levels/lives/LifeTimerController.h"
#include "game/levels/lives/LocalClock.h"
#include "game/levels/lives/UnlimitedLifeManager.h"
#include "game/levels/lives/UnlimitedLifeTimer.h"
#include "support/BoardTest.h"

namespace vintral {
namespace {

using Texts = std::vector<std::string>;

class LivesTest : public BoardTest {
protected:
    LivesTest() { AddBar(); }

    static LifeTimerController& Lives() { return *LifeTimerController::Instance(); }
    static int LifeCount() { return PlayerData::CurrentLifeCount.Get(); }

    // The two steps let the bar fill in its texts before anything reads them.
    void AddBar() {
        bar = LifeBar::Build(kit::LayerRoot(kit::Layer::Menu));
        Step(2);
    }

    /// Closes the game and opens it again that much later.
    void ReopenAfter(double minutes) {
        // The step lets the running game finish its work before the clock moves. The clock has to
        // move before the reset, so that the new game starts at the later time.
        Step();
        Calendar::Advance(TimeSpan::FromMinutes(minutes).Ticks());
        ResetBoard();
        AddBar();
    }

    /// No step runs meanwhile.
    void Suspend(double minutes) {
        // Skip takes seconds.
        Time::Skip(minutes * 60);
        Step();
    }

    // An ordinary bar gives the timer and then the count. Under unlimited lives only the remaining
    // time is there.
    Texts Shown() const {
        Texts texts;
        for (const auto& text : bar->node.GetAllInChildren<ui::Text>()) texts.push_back(text->GetText());
        return texts;
    }

    void Spend(int count) {
        for (int i = 0; i < count; ++i) Lives().SpendLife();
    }

    Ref<LifeBar> bar;
};

// A life takes 30 minutes. After 45 minutes one life is back and 15 minutes are left. Near the end
// of that period, one second of play brings the second life. The sleep of 70 minutes gives two
// more and takes 10 minutes off the next. After 1000 minutes the count stops at 5 and the saved
// timer is cleared.
TEST_F(LivesTest, LivesComeBackOneAPeriodWhetherTheGameRunsSleepsOrIsClosed) {
    EXPECT_EQ(Shown(), (Texts{"Max", "5"}));
    Spend(5);
    EXPECT_EQ(Shown(), (Texts{"30:00", "0"}));
    ReopenAfter(45);
    EXPECT_EQ(Shown(), (Texts{"14:59", "1"}));
    Suspend(14.99);
    Wait(1);
    EXPECT_EQ(Shown(), (Texts{"29:59", "2"}));
    Suspend(70);
    EXPECT_EQ(Shown(), (Texts{"19:59", "4"}));
    ReopenAfter(1000);
    EXPECT_EQ(Shown(), (Texts{"Max", "5"}));
    EXPECT_EQ(PlayerData::NewLifeTimerStartTime.Get(), 0);
    EXPECT_EQ(PlayerData::IsTimerActive.Get(), 0);
}

// The two moves add up to 20 minutes after the life was spent, short of the 30 it needs. The 620
// minutes by themselves would have refilled the bar.
TEST_F(LivesTest, AClockMovedBackGivesNothing) {
    Spend(1);
    ReopenAfter(-600);
    EXPECT_EQ(Shown(), (Texts{"29:59", "4"}));
    ReopenAfter(620);
    EXPECT_EQ(LifeCount(), 4);
}

// Six lives spent from five give -1, which stays until the clamp. AddLife stops at the maximum and
// AddLifeUnsafe goes past it. Spending from 6 leaves a full 5, so no timer starts.
TEST_F(LivesTest, TheCountMayLeaveItsLimitsUntilItIsClamped) {
    Spend(6);
    EXPECT_EQ(LifeCount(), -1);
    Lives().ClampLife();
    EXPECT_EQ(LifeCount(), 0);
    Lives().SetRefill();
    Lives().AddLife();
    EXPECT_EQ(LifeCount(), 5);
    Lives().AddLifeUnsafe();
    EXPECT_EQ(LifeCount(), 6);
    Spend(1);
    EXPECT_EQ(PlayerData::IsTimerActive.Get(), 0);
}

// Buying the pass fills the count from 2 to 8. When the pass ends, the 7 lives left are cut to the
// usual 5.
TEST_F(LivesTest, ThePremiumPassRaisesTheMaximumWhileItLasts) {
    Spend(3);
    PlayerData::IsBattlepassPremiumActive.Set(true);
    Lives().OnPremiumPurchased();
    EXPECT_EQ(Shown(), (Texts{"Max", "8"}));
    Spend(1);
    PlayerData::IsBattlepassPremiumActive.Set(false);
    Lives().OnPassExpiredRuntime();
    EXPECT_EQ(Shown(), (Texts{"Max", "5"}));
}

// A period of 0 seconds starts nothing. The second gift is added to the time left: 10 minutes and
// 60 more show as 1:09:59.
TEST_F(LivesTest, UnlimitedLivesAreExtendedAndRunOut) {
    UnlimitedLifeManager::StartUnlimitedLives(0);
    EXPECT_FALSE(UnlimitedLifeTimer::IsActive());
    UnlimitedLifeManager::StartUnlimitedLives(1800);
    // While the period runs, spending is turned down and returns false.
    EXPECT_FALSE(Lives().SpendLife());
    Suspend(20);
    EXPECT_EQ(Shown(), Texts{"09:59"});
    UnlimitedLifeManager::StartUnlimitedLives(3600);
    Step();
    EXPECT_EQ(Shown(), Texts{"1:09:59"});
    ReopenAfter(60);
    EXPECT_EQ(Shown(), Texts{"09:59"});
    Suspend(10);
    EXPECT_EQ(Shown(), (Texts{"Max", "5"}));
    EXPECT_TRUE(Lives().SpendLife());
}

TEST_F(LivesTest, ASavedPeriodWithNoLengthHasEnded) {
    UnlimitedLifeManager::StartUnlimitedLives(1800);
    PlayerData::ActiveSecondsPassedPerLife.Set(0);
    // No time passes, so only the missing length can have ended the period.
    ReopenAfter(0);
    EXPECT_FALSE(UnlimitedLifeTimer::IsActive());
}

// A first gift keeps the usual bar until parts of it are revealed: 200 seconds show as 03:20, and
// with 400 more the full 10:00. During a later gift the old time goes on counting, and the reveal
// adds 600 seconds to it.
TEST_F(LivesTest, AGiftShowsAsItFliesInAndAFirstOneWaitsForThat) {
    UnlimitedLifeManager::StartUnlimitedLives(600);
    Lives().ScheduleUnlimitedReveal(600);
    Wait(3);
    EXPECT_EQ(Shown(), (Texts{"Max", "5"}));
    Lives().RevealScheduledUnlimitedIncrement(200);
    EXPECT_EQ(Shown(), Texts{"03:20"});
    Lives().RevealScheduledUnlimitedIncrement(400);
    EXPECT_EQ(Shown(), Texts{"10:00"});

    UnlimitedLifeManager::StartUnlimitedLives(600);
    Lives().ScheduleUnlimitedReveal(600);
    Wait(2.5);
    EXPECT_EQ(Shown(), Texts{"09:57"});
    Lives().RevealScheduledUnlimited();
    EXPECT_EQ(Shown(), Texts{"19:57"});
}

// Losing focus and gaining it each take one life, so five become three.
TEST_F(LivesTest, TheDemoTakesALifeAtEveryChangeOfFocus) {
    Node::Create("LifeDemo").Add<LifeDemo>();
    app->SetFocused(false);
    app->SetFocused(true);
    EXPECT_EQ(LifeCount(), 3);
}

}  // namespace
}  // namespace vintral
