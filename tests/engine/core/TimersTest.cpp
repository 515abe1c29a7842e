/*
 * Moves the app's clock with Wait, Step and Time::Skip, then checks what the timers' callbacks
 * recorded; a callback that must not run calls FAIL().
 */
#include <atomic>
#include <thread>

#include "engine/core/Countdown.h"
#include "engine/core/SecondTimer.h"
#include "engine/core/Threads.h"
#include "engine/core/Time.h"
#include "support/AppTest.h"

using namespace engine;

using TimersTest = AppTest;

TEST_F(TimersTest, CountdownIgnoresTheTimeScaleAndCountsTimeSuspended) {
    float elapsed = 0;
    int completions = 0;
    Time::SetScale(0);
    const Countdown countdown = Countdown::Start(
        AppOwner(), 100, [&] { ++completions; }, [&](float t) { elapsed = t; });
    Wait(2);
    EXPECT_NEAR(elapsed, 2, 0.02);

    // The 500 seconds skipped during the pause must not count, so elapsed stays near 2.
    countdown.Pause();
    Time::Skip(500);
    Step();
    countdown.Resume();
    Step();
    EXPECT_NEAR(elapsed, 2, 0.04);

    // Now running, 2 + 500 passes the length of 100: the last update reports exactly 100, and the
    // extra steps must not complete it again.
    Time::Skip(500);
    Step(3);
    EXPECT_EQ(elapsed, 100);
    EXPECT_EQ(completions, 1);
    EXPECT_FALSE(countdown.IsActive());
}

TEST_F(TimersTest, CountdownCancelledInItsLastUpdateOrOrphanedNeverCompletes) {
    Countdown countdown;
    // The handle is declared first because the update callback captures it by reference to cancel
    // it.
    countdown = Countdown::Start(
        AppOwner(), 0, [] { FAIL(); }, [&](float) { countdown.Cancel(); });
    Countdown::Start(Object(), 0, [] { FAIL(); });
    Step(2);
}

TEST_F(TimersTest, SecondTimerTicksOnAWorkerAndPostsBackWithinTheStep) {
    const std::thread::id mainThread = std::this_thread::get_id();
    std::atomic<int> ticks = 0;
    int delivered = 0;
    SecondTimer timer([&] {
        EXPECT_NE(std::this_thread::get_id(), mainThread);
        Threads::PostToMain([&] { delivered += std::this_thread::get_id() == mainThread; });
        // Two ticks precede the skip; the 60 seconds catch up only three more, since the fifth
        // stops the timer from inside its own callback.
        if (++ticks == 5) timer.Stop();
    });
    Wait(2.5);
    EXPECT_EQ(ticks, 2);
    EXPECT_EQ(delivered, 2);
    Time::Skip(60);
    Step();
    EXPECT_EQ(delivered, 5);
}

TEST_F(TimersTest, WhatWasPostedDiesWithTheApp) {
    Threads::RunOnWorker([] { Threads::PostToMain([] { FAIL(); }); });
    Restart();
    Step();
}
