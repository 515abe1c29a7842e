/*
 * Runs the landing step that opens the daily calendar, on a home screen started for real. SetUp
 * launches the app and waits for the menu, and Run starts the step as a routine on the calendar's
 * button. The step is steered by static flags on that button: it takes them when it starts, may
 * open the calendar, and then lasts until the calendar closes or the step is cancelled.
 */
#include "app/setup/Launch.h"
#include "engine/scene/RoutineRunner.h"
#include "game/daily/landing/DailyPuzzleCalendarForceShowStep.h"
#include "game/daily/menu/DailyPuzzleMainButtonController.h"
#include "game/foundation/save/PlayerData.h"
#include "game/foundation/save/Prefs.h"
#include "game/landing/MainMenuLandingContext.h"
#include "game/menus/UserInterface.h"
#include "support/AppTest.h"

namespace vintral {
namespace {

using Button = DailyPuzzleMainButtonController;

/// The home screen of a player past the daily puzzle's level who has seen its calendar, and a landing's context.
class DailyLandingTest : public AppTest {
protected:
    void SetUp() override {
        // Level and flag are set before Launch, so that the app starts up with them. Otherwise the
        // calendar could already be open for its first showing.
        PlayerData::Level.Set(120);
        Prefs::SetInt(Button::HasSeenCalendarKey, 1);
        Launch({});
        // The limit of 900 steps turns a start that never reaches the menu into a failed assertion
        // instead of an endless loop.
        for (int step = 0; step < 900 && !UserInterface::IsOnMainMenu(); ++step) Step();
        ASSERT_TRUE(UserInterface::IsOnMainMenu());
        Wait(3);
        context.DailyPuzzleMainButton = Scenes::Find<Button>();
        ASSERT_TRUE(context.DailyPuzzleMainButton && context.DailyPuzzleMainButton->IsUIActive());
        ASSERT_FALSE(context.DailyPuzzleMainButton->IsCalendarOpen());
    }

    RoutineHandle Run() { return RoutineRunner::Start(context.DailyPuzzleMainButton.Get(), step.Execute(context)); }

    MainMenuLandingContext context;
    DailyPuzzleCalendarForceShowStep step;
};

TEST_F(DailyLandingTest, TheWayBackFromTheDailySceneOpensTheCalendarOnlyForADueChest) {
    EXPECT_FALSE(step.IsEligible(context));
    // This flag alone makes the step eligible, but it does not open the calendar: the step takes
    // the flag and ends.
    Button::AutoOpenCalendar = true;
    ASSERT_TRUE(step.IsEligible(context));
    const RoutineHandle plain = Run();
    Wait(1);
    EXPECT_FALSE(plain.IsRunning());
    EXPECT_FALSE(*Button::AutoOpenCalendar);
    EXPECT_FALSE(context.DailyPuzzleMainButton->IsCalendarOpen());

    Button::AutoOpenCalendar = true;
    Button::OpenCalendarOnReturn = true;
    const RoutineHandle forChest = Run();
    Wait(0.1);
    EXPECT_FALSE(context.DailyPuzzleMainButton->IsCalendarOpen()) << "it opens after the landing's pause";
    // The calendar is still closed after 0.1 seconds and open by 0.6, so the pause lies between
    // the two.
    Wait(0.5);
    EXPECT_TRUE(context.DailyPuzzleMainButton->IsCalendarOpen());
    EXPECT_FALSE(*Button::AutoOpenCalendar || *Button::OpenCalendarOnReturn);
    EXPECT_TRUE(forChest.IsRunning()) << "the step lasts while the calendar is open";
    // Hiding the root is what counts as closing; the step notices it at its next look.
    context.DailyPuzzleMainButton->calendarRoot->SetActive(false);
    Wait(0.1);
    EXPECT_FALSE(forChest.IsRunning());
}

TEST_F(DailyLandingTest, AReasonIsTakenOnceAndTheFirstUnlockMarksTheCalendarSeen) {
    // Undoes what SetUp saved, to stand for a player who has not seen the calendar.
    Prefs::SetInt(Button::HasSeenCalendarKey, 0);
    Button::SchedulePopupForNextLanding(Button::ForcePopupReason::FirstUnlock);
    const RoutineHandle first = Run();
    // No time has passed since Run: the step takes the reason during its very start, so a second
    // landing cannot use it again.
    EXPECT_EQ(*Button::ForcePopupForNextLanding, Button::ForcePopupReason::None);
    EXPECT_TRUE(context.DailyPuzzleMainButton->HasSeenCalendar());
    Wait(0.5);
    EXPECT_TRUE(first.IsRunning());
    EXPECT_FALSE(step.IsEligible(context));

    // Its time is up: the step ends at its next look, and the calendar stays as it is.
    step.Cancel(context);
    Wait(0.1);
    EXPECT_FALSE(first.IsRunning());
    EXPECT_TRUE(context.DailyPuzzleMainButton->IsCalendarOpen());
}

}  // namespace
}  // namespace vintral
