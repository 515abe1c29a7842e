/*
 * Moves pinned clocks through a week and checks which state and window a WeeklySchedule chooses.
 * The schedule keeps no progress itself: through hooks it reads the recorded anchor from a small
 * host component, tells it to reset when a new window opens, and asks it for a new offer when the
 * old one expires. Because the host's anchor and counters carry over from one look to the next,
 * the steps inside a test depend on their order.
 */
#include "engine/core/Calendar.h"
#include "game/foundation/save/PlayerData.h"
#include "game/foundation/time/WeeklySchedule.h"
#include "support/AppTest.h"

namespace vintral {
namespace {

/// A weekly feature reduced to what the schedule asks of it: an anchor in a saved record and a count of resets.
struct WeeklyHost final : Component {
    // Zero stands for no window recorded yet, so the first active window found causes a reset.
    std::optional<int64_t> anchorTicks = 0;
    int resets = 0;
    int stateChanges = 0;
    // Set by the tests alone. Choosing a new offer does not clear it, so a repeated expiry would
    // show in the counters.
    bool hasOffer = false;
    int newOffers = 0;
    Event<> stateChanged;
    Event<> offerExpired;
    std::optional<WeeklySchedule> schedule;

    // Each call builds a new schedule around the same host, so the anchor and the counters survive
    // a change of settings.
    void Configure(WeeklyScheduleSettings settings, bool serverTime = false) {
        schedule.emplace(*this, WeeklyScheduleHooks{
                                    .logName = "TestManager",
                                    .recordedAnchorTicks = [this] { return anchorTicks; },
                                    .resetProgress =
                                        [this](int64_t ticks) {
                                            ++resets;
                                            // Storing the anchor is what ends the reset: the next
                                            // look at the same window finds its own anchor
                                            // recorded and leaves the progress alone.
                                            anchorTicks = ticks;
                                        },
                                    .hasCurrentOffer = [this] { return hasOffer; },
                                    .setNewOffer =
                                        [this] {
                                            ++newOffers;
                                            // Calls back into the schedule while it is still
                                            // handling the expiry, so the schedule has to cope
                                            // with being re-entered here.
                                            schedule->RecalculateState();
                                        },
                                    .stateChanged = &stateChanged,
                                    .offerExpired = &offerExpired,
                                });
        stateChanged.Subscribe(*this, [this] { ++stateChanges; });
        schedule->Configure(std::move(settings), serverTime);
    }
};

// Days count from Monday as 1, the hour is in UTC, and both lengths are in seconds.
WeeklyOccurrence Occurrence(int day, int hour, int duration, int cooldown) {
    return {day, hour, duration, cooldown};
}

constexpr int Hour = 3600;
constexpr int Day = 24 * Hour;

class WeeklyScheduleTest : public AppTest {
protected:
    WeeklyScheduleTest() : host(Node::Create("host").Add<WeeklyHost>()) {}

    // Pins both clocks to the same moment, so the result does not depend on which one the schedule
    // reads. The test without server time pins just the device clock.
    static void SetNow(DateTime now) {
        Calendar::PinDevice(now.Ticks());
        Calendar::PinServer(now.Ticks());
    }

    void Configure(std::vector<WeeklyOccurrence> occurrences, int maxDays = 7) {
        host.Configure({.enabled = true,
                        .unlockLevel = 1,
                        .maxAllowedRemainingDays = maxDays,
                        .occurrences = std::move(occurrences)});
    }

    // Recalculates by hand instead of waiting for the timer. A look can reset the host, so it is
    // not a plain query.
    CycleState StateAt(DateTime now) {
        SetNow(now);
        host.schedule->RecalculateState();
        return host.schedule->CurrentState();
    }

    WeeklyHost& host;
};

// 2026-03-09 is a Monday.
const DateTime Monday = DateTime::Utc(2026, 3, 9);

TEST_F(WeeklyScheduleTest, TheDefaultOccurrenceIsActiveThenCoolsDownThenWaits) {
    Configure({WeeklyOccurrence{}});
    // The default window opens on Monday at 00:00, is active for two days and cools down for one.
    // A start belongs to its part and an end does not: exactly two days in, it is already
    // Cooldown.
    const struct {
        DateTime now;
        CycleState state;
    } cases[] = {
        {Monday, CycleState::Active},
        {Monday.AddSeconds(-1), CycleState::Waiting},
        {Monday.AddDays(2).AddSeconds(-1), CycleState::Active},
        {Monday.AddDays(2), CycleState::Cooldown},
        {Monday.AddDays(3).AddSeconds(-1), CycleState::Cooldown},
        {Monday.AddDays(3), CycleState::Waiting},
        {Monday.AddDays(7), CycleState::Active},
    };
    for (const auto& [now, state] : cases) EXPECT_EQ(StateAt(now), state) << now.ToIso();
}

TEST_F(WeeklyScheduleTest, AnAnchorIsTheLatestWeeklyStartAtOrBeforeNow) {
    // Day 3 is Wednesday. At 10:00 sharp the anchor is that same moment, one second earlier it is
    // still the Wednesday before, and late on Sunday it is four days back.
    const WeeklyOccurrence wednesdayAtTen = Occurrence(3, 10, Day, 0);
    EXPECT_EQ(WeeklySchedule::GetOccurrenceAnchorUtc(DateTime::Utc(2026, 3, 11, 10), wednesdayAtTen),
              DateTime::Utc(2026, 3, 11, 10));
    EXPECT_EQ(WeeklySchedule::GetOccurrenceAnchorUtc(DateTime::Utc(2026, 3, 11, 9, 59, 59), wednesdayAtTen),
              DateTime::Utc(2026, 3, 4, 10));
    EXPECT_EQ(WeeklySchedule::GetOccurrenceAnchorUtc(DateTime::Utc(2026, 3, 15, 23), wednesdayAtTen),
              DateTime::Utc(2026, 3, 11, 10));
}

TEST_F(WeeklyScheduleTest, OfOverlappingWindowsTheLaterActiveAnchorWinsAndTheListBreaksTies) {
    Configure({Occurrence(1, 0, 3 * Day, 0), Occurrence(2, 0, Day, 0), Occurrence(2, 0, Day, Day),
               Occurrence(3, 0, Hour, 3 * Day)});
    WeeklyWindow window;
    // On Tuesday at 00:00:05 the first three windows are active. The two that opened on Tuesday
    // beat Monday's, and index 1 beats index 2 by standing earlier in the list.
    ASSERT_TRUE(host.schedule->TryComputeCurrentWindow(Monday.AddDays(1).AddSeconds(5), window));
    EXPECT_EQ(window.occurrenceIndex, 1);
    EXPECT_EQ(window.state, CycleState::Active);
    // Wednesday 02:00: the Monday window is still Active, the later one of Wednesday only cools down.
    ASSERT_TRUE(host.schedule->TryComputeCurrentWindow(Monday.AddDays(2).AddSeconds(2 * Hour), window));
    EXPECT_EQ(window.occurrenceIndex, 0);
    EXPECT_EQ(window.activeEnd, Monday.AddDays(3));
}

TEST_F(WeeklyScheduleTest, RemoteValuesOutOfRangeAreRepaired) {
    std::vector<std::optional<WeeklyOccurrence>> list{Occurrence(7, 24, 0, -5), std::nullopt, Occurrence(-1, -2, 5, 0)};
    // The missing entry is removed. A day out of range becomes Monday, whether it was 7 or -1,
    // while the hour goes to the nearest valid one: 24 to 23 and -2 to 0. A duration is at least
    // one second and a cooldown at least zero.
    WeeklyOccurrence::ClampList(list);
    ASSERT_EQ(list.size(), 2u);
    EXPECT_EQ(list[0]->dayOfWeekUtc, 1);
    EXPECT_EQ(list[0]->hourUtc, 23);
    EXPECT_EQ(list[0]->durationSeconds, 1);
    EXPECT_EQ(list[0]->cooldownSeconds, 0);
    EXPECT_EQ(list[1]->dayOfWeekUtc, 1);
    EXPECT_EQ(list[1]->hourUtc, 0);

    // The allowed days are held between 1 and 30, so 0 gives 1 and 45 gives 30.
    Configure({}, 0);
    EXPECT_EQ(host.schedule->MaxAllowedRemainingDays(), TimeSpan::FromDays(1));
    Configure({}, 45);
    EXPECT_EQ(host.schedule->MaxAllowedRemainingDays(), TimeSpan::FromDays(30));
}

TEST_F(WeeklyScheduleTest, ProgressBelongsToOneWindowAndSurvivesItsCooldown) {
    Configure({WeeklyOccurrence{}});
    ASSERT_EQ(StateAt(Monday.AddSeconds(Hour)), CycleState::Active);
    EXPECT_EQ(host.resets, 1);
    EXPECT_EQ(host.anchorTicks, Monday.Ticks());

    EXPECT_EQ(StateAt(Monday.AddDays(1)), CycleState::Active);
    EXPECT_EQ(StateAt(Monday.AddDays(2).AddSeconds(Hour)), CycleState::Cooldown);
    // Neither the second day nor the cooldown counts as a new window, so the progress is still
    // there after the active part has ended.
    EXPECT_EQ(host.resets, 1);

    EXPECT_EQ(StateAt(Monday.AddDays(7)), CycleState::Active);
    EXPECT_EQ(host.resets, 2);
    EXPECT_EQ(host.anchorTicks, Monday.AddDays(7).Ticks());

    // A record from a later week, beyond what the clock could be wrong by.
    host.anchorTicks = Monday.AddDays(28).Ticks();
    EXPECT_EQ(StateAt(Monday.AddDays(7)), CycleState::Active);
    EXPECT_TRUE(WasLogged("[TestManager] SkewAnchor: recorded anchor too far ahead; normalized to computed anchor."));
    // Outside the tests the anchor is written in the reset hook alone, so the corrected value
    // shows that the reset ran.
    EXPECT_EQ(host.anchorTicks, Monday.AddDays(7).Ticks());
}

TEST_F(WeeklyScheduleTest, AWindowLongerThanTheAllowedDaysResetsAndStaysActiveWhileTooMuchRemains) {
    // Six active days and three of cooldown make nine. One hour in, 8 days 23 hours remain, more
    // than the seven allowed, so both early looks reset the progress even though the anchor is the
    // same. On day three, six days remain and the resets stop.
    Configure({Occurrence(1, 0, 6 * Day, 3 * Day)});
    EXPECT_EQ(StateAt(Monday.AddSeconds(Hour)), CycleState::Active);
    EXPECT_TRUE(WasLogged("[TestManager] SkewWindow: remaining>7d; snapped to current anchor."));
    EXPECT_EQ(StateAt(Monday.AddSeconds(2 * Hour)), CycleState::Active);
    EXPECT_EQ(host.resets, 2);
    // After day 2 the cooldown's end is within the allowed days, and the window is treated as any other.
    EXPECT_EQ(StateAt(Monday.AddDays(3)), CycleState::Active);
    EXPECT_EQ(host.resets, 2);
    EXPECT_EQ(StateAt(Monday.AddDays(6).AddSeconds(1)), CycleState::Cooldown);
}

TEST_F(WeeklyScheduleTest, WithoutServerTimeOnlyTheRecordedWindowCanBeActive) {
    host.Configure({.enabled = true, .occurrences = {WeeklyOccurrence{}}}, true);
    Calendar::PinDevice(Monday.AddSeconds(Hour).Ticks());
    // With no server time the schedule trusts a window the host has already recorded and opens no
    // new one, hence zero resets.
    host.anchorTicks = Monday.Ticks();
    host.schedule->RecalculateState();
    EXPECT_EQ(host.schedule->CurrentState(), CycleState::Active);
    EXPECT_EQ(host.schedule->CurrentWindow().activeEnd, Monday.AddDays(2));
    EXPECT_EQ(host.resets, 0);

    // In its cooldown by the device's clock: waiting, not cooling down.
    Calendar::PinDevice(Monday.AddDays(2).AddSeconds(Hour).Ticks());
    host.schedule->RecalculateState();
    EXPECT_EQ(host.schedule->CurrentState(), CycleState::Waiting);

    // None of these can be a recorded start: zero, a negative number, one past the largest date,
    // and a moment an hour after the weekly start. The device clock is inside the active part
    // throughout, so only the anchor keeps the state at Waiting.
    for (const int64_t ticks : {int64_t{0}, int64_t{-7}, DateTime::MaxTicks + 1, Monday.AddSeconds(Hour).Ticks()}) {
        host.anchorTicks = ticks;
        Calendar::PinDevice(Monday.AddSeconds(2 * Hour).Ticks());
        host.schedule->RecalculateState();
        EXPECT_EQ(host.schedule->CurrentState(), CycleState::Waiting) << ticks;
    }
}

TEST_F(WeeklyScheduleTest, ALockedOrDisabledFeatureHasNoWindow) {
    PlayerData::Level.Set(9);
    host.Configure({.enabled = true, .unlockLevel = 11, .occurrences = {WeeklyOccurrence{}}});
    EXPECT_EQ(StateAt(Monday), CycleState::Locked);
    TimeSpan remaining;
    EXPECT_FALSE(host.schedule->TryGetActiveRemaining(remaining));
    // The saved level is one less than the level reached, so a saved 10 meets an unlock level of
    // 11.
    PlayerData::Level.Set(10);
    EXPECT_EQ(StateAt(Monday), CycleState::Active);
    host.Configure({.enabled = false, .occurrences = {WeeklyOccurrence{}}});
    EXPECT_EQ(StateAt(Monday), CycleState::Locked);
}

TEST_F(WeeklyScheduleTest, TheTimerExpiresTheOfferAtTheWindowsEnd) {
    Configure({Occurrence(1, 0, 2 * Hour, Hour)});
    ASSERT_EQ(StateAt(Monday.AddSeconds(Hour)), CycleState::Active);
    host.hasOffer = true;
    int expiries = 0;
    host.offerExpired.Subscribe(host, [&] { ++expiries; });
    TimeSpan remaining;
    ASSERT_TRUE(host.schedule->TryGetActiveRemaining(remaining));
    EXPECT_EQ(remaining, TimeSpan::FromSeconds(Hour));

    // One hour was left, so this stops two seconds short of the end and the next wait crosses it.
    // No test code recalculates here; the schedule notices the end by itself.
    Wait(Hour - 2);
    EXPECT_EQ(expiries, 0);
    Wait(4);
    EXPECT_EQ(expiries, 1);
    EXPECT_EQ(host.newOffers, 1);
    EXPECT_EQ(host.schedule->CurrentState(), CycleState::Cooldown);
    // The host still reports an offer, but the window is in Cooldown now and nothing expires a
    // second time.
    Wait(10);
    EXPECT_EQ(expiries, 1);
}

TEST_F(WeeklyScheduleTest, AChoiceThatAsksForTheRemainingTimeDoesNotChooseAgain) {
    // Held Active by the skew check after its Active part: every look at the time left expires the offer.
    Configure({Occurrence(1, 0, Hour, 20 * Day)});
    ASSERT_EQ(StateAt(Monday.AddSeconds(2 * Hour)), CycleState::Active);
    host.hasOffer = true;
    int asked = 0;
    host.stateChanged.Subscribe(host, [] {});
    host.offerExpired.Subscribe(host, [&] {
        TimeSpan remaining;
        // Counted before the nested question, so an expiry raised from inside this handler would
        // show as a second one. Without a guard in the schedule the two would call each other
        // without end.
        ++asked;
        host.schedule->TryGetActiveRemaining(remaining);
    });
    TimeSpan remaining;
    // The active hour ended an hour ago, so there is no time left to report although the state
    // still says Active.
    EXPECT_FALSE(host.schedule->TryGetActiveRemaining(remaining));
    EXPECT_EQ(asked, 1);
    EXPECT_EQ(host.newOffers, 1);
}

}  // namespace
}  // namespace vintral
