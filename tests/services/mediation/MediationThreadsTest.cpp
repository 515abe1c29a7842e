// These also run under the thread sanitizer, as vintral-thread-tests.

#include <thread>

#include "engine/core/Time.h"
#include "services/publisher/LtvManager.h"
#include "support/MediationTest.h"

using namespace engine;
using BrevandGames::Advertisements::AdShowResult;

/// Runs as in a window, where a step does not wait for the workers.
class MediationThreadsTest : public MediationTest {
protected:
    // The base fixture has already made an app, which is replaced here before the test body runs.
    MediationThreadsTest() { RestartWithoutWaiting(); }

    void RestartWithoutWaiting() {
        // The old app must be gone before the new one is built; assigning alone would construct
        // the second while the first still lives.
        app.reset();
        app = std::make_unique<App>(AppSettings{.dataDir = dataDir, .headless = false});
    }

    /// Gives the workers some seconds of the wall clock.
    bool StepUntil(const std::function<bool()>& isOver) {
        for (int step = 0; step < 5000 && !isOver(); ++step) {
            Step();
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        // Asked once more, so that a condition met by the very last step still counts.
        return isOver();
    }
};

TEST_F(MediationThreadsTest, FirstDelaysRunOutWhileTheMainThreadAsks) {
    // Without display logic no cooldown applies, which leaves the first delay as the only lock on
    // the interstitial.
    Configure("pallux_ads_display_logic", "none");
    Configure("pallux_ads_first_interstitial_delay", "6");
    Configure("pallux_banner_enabled", "true");
    Configure("pallux_ads_first_banner_delay", "1000");
    Start();
    EXPECT_EQ(manager->ShouldShowInterstitial(), AdShowResult::FirstDelayLock);

    ASSERT_TRUE(StepUntil([&] { return manager->ShouldShowInterstitial() == AdShowResult::Allowed; }));
    EXPECT_GE(Time::Real(), 7);
    EXPECT_EQ(manager->ShouldShowBanner(), AdShowResult::BannerDelayLock);
    Time::Skip(1000);
    // Skipping the clock is not enough by itself: steps must follow until a worker has noticed
    // that the delay is over.
    EXPECT_TRUE(StepUntil([&] { return manager->ShouldShowBanner() == AdShowResult::Allowed; }));
}

TEST_F(MediationThreadsTest, RevenueIsInBeforeEachResult) {
    Supply(AdFormat::Rewarded).revenue = 0.5;
    Start();
    std::vector<float> revenues;
    // Reads the total at the moment of each result, so revenue booked late would show up as a
    // lower number. Sums of 0.5 are exact in binary, which allows the comparison by equality.
    manager->rewardedAdResultCallback = [&](Result) {
        revenues.push_back(OlvendSDK::LtvManager::GetInstance().LifeTimeRevenue);
    };
    for (int advert = 0; advert < 3; ++advert) {
        ShowRewarded();
        ASSERT_TRUE(StepUntil([&] { return manager->isRewardedVideoAvailable(); }));
    }
    EXPECT_EQ(revenues, (std::vector{0.5f, 1.0f, 1.5f}));
}

TEST_F(MediationThreadsTest, AnAppThatEndsAmidTicksAndRevenueLeavesNothingToTheNext) {
    Configure("pallux_ads_first_interstitial_delay", "100000");
    Start();
    // The delay of 100000 is still running when the interstitial is requested. The skip makes it
    // run out, and a single step later the app is torn down with that work under way.
    manager->showInterstitial({});
    Time::Skip(200000);
    Step();
    RestartWithoutWaiting();
    Start();
    EXPECT_TRUE(Sent("ad_impression").empty());
}
