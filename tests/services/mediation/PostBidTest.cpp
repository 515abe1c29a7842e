/*
 * Tests chains of advert units in which each unit's floor price is the last unit's earnings times
 * a multiplier. The first tests drive PostBidAdUnitManager directly to follow how its multiplier
 * falls, rises and is stored. The others run the whole adverts manager on a configured chain of
 * three units and look at the floors sent to the SDK, the unit that was paid and the order of
 * fallback.
 */
#include "engine/core/Paths.h"
#include "services/mediation/postbid/PostbidResolvedChain.h"
#include "support/MediationTest.h"

using namespace engine;
using namespace BrevandGames::Advertisements;

namespace {

/// Two units, the second with a multiplier of 1.2 that moves between 1 and 1.25, and one retry.
PostbidResolvedChain DynamicChain() {
    const PostbidResolvedUnit second{.Order = 2,
                                     .Multiplier = 1.2,
                                     .MaxRetry = 0,
                                     .AdUnitId = "b",
                                     .PostbidAdUnitName = "postbid_rewarded_adunit_b",
                                     .MinMultiplier = 1,
                                     .MaxMultiplier = 1.25,
                                     .StepUp = 0.1,
                                     .StepDown = 0.1};
    // The units are listed out of sequence; Order, not position, makes "a" the one whose earnings
    // set the floor of "b".
    return {.Enabled = true, .Units = {second, {.Order = 1, .AdUnitId = "a"}}};
}

class PostBidTest : public MediationTest {
protected:
    /// Both formats get three units, each with a floor 20 % over the last. The rewarded ones pay 10, 15 and 20.
    PostBidTest() {
        // The text is inserted three times through {0}, so all units of both chains share one
        // rule, including the switch-off after a single failing cycle.
        const std::string unit = R"({"enabled": true, "multiplier": 1.2, "max_consecutive_fail_cycles": 1})";
        const std::string chain = fmt::format(
            R"({{"enabled": true, "disable_unit_after_consecutive_fail_cycles": true, "adunit_a": {0}, "adunit_b": {0},
                 "adunit_c": {0}}})",
            unit);
        Configure("ad_config", fmt::format(R"({{"postbid_interstitial": {0}, "postbid_rewarded": {0}}})", chain));
        Supply(ids.postBidB).revenue = 0.015;
        Supply(ids.postBidC).revenue = 0.02;
    }

    std::string Floor(const std::string& unit) const { return sdk->State(unit).extraParameters.at("tX0In"); }
    std::string LastPaidUnit() const { return Sent("ad_impression").back()["ad_unit_name"].AsText(); }

    // Initialised before the constructor's body runs, so the body can already use it although it
    // is declared below.
    const AdIds::Format ids = AdIds::Table().rewarded;
};

}  // namespace

TEST_F(PostBidTest, AFailedLoadLowersTheFloorNowOrInTheNextCycle) {
    struct Case {
        bool nextCycle, midRetries;
        std::string retries;
    };
    // A plus means the unit is tried again, a minus that it is given up. Starting from 1.2, each
    // fall is 0.1 and stops at the minimum of 1. With midRetries each multiplier gets a second try
    // before it falls; with nextCycle the fall to 1.1 is kept for the next cycle and not retried
    // now.
    for (const Case& rule : {Case{false, false, "1.1+ 1+ 1+ 1- "}, Case{false, true, "1.2+ 1.1+ 1.1+ 1+ 1+ 1- "},
                             Case{true, false, "1.1- "}, Case{true, true, "1.2+ 1.1- "}}) {
        PostbidResolvedChain resolved = DynamicChain();
        resolved.FailApplyNextCycle = rule.nextCycle;
        resolved.MidMultRetries = rule.midRetries;
        PostBidAdUnitManager chain = CreatePostBidManager(resolved).value();
        PostBidAdUnitState& unit = *chain.GetUnit("b");
        std::string retries;
        // The size limit ends the loop should the retries never run out.
        while (!retries.ends_with("- ") && retries.size() < 100) {
            // This call also lowers the multiplier, so it must come before FloorMultiplier is
            // read.
            const bool isRetried = chain.HasRetryAttemptsLeft(unit);
            retries += fmt::format("{}{} ", unit.FloorMultiplier, isRetried ? '+' : '-');
        }
        EXPECT_EQ(retries, rule.retries);
    }
}

TEST_F(PostBidTest, ASuccessRaisesTheFloorForLaterRunsToo) {
    PostbidResolvedChain resolved = DynamicChain();
    resolved.PersistDynamicMultiplier = true;
    const auto floorOfNewChain = [&] {
        PostBidAdUnitManager chain = CreatePostBidManager(resolved).value();
        // There is no floor until the unit before it has reported its earnings.
        EXPECT_FALSE(chain.TryGetFloorPrice(*chain.GetUnit("b")));
        chain.UpdateLastEcpm(*chain.GetUnit("a"), 2.5);
        // Taken before the success below raises the multiplier, so the price shows the value the
        // chain started with: 2.5 * 1.2 = 3.00, or 2.5 * 1.1 = 2.75 from the file.
        const auto price = chain.TryGetFloorPrice(*chain.GetUnit("b"));
        chain.UpdateLastEcpm(*chain.GetUnit("b"), 4);
        return price;
    };
    const auto file = dataDir / "postbid_dynamic_multiplier_rewarded_b";
    EXPECT_EQ(floorOfNewChain(), "3.00");
    // The success adds 0.1 to 1.2, and 1.3 is cut to the maximum of 1.25.
    EXPECT_EQ(Paths::ReadFile(file), "1.25");
    Paths::WriteFile(file, "1.1");
    EXPECT_EQ(floorOfNewChain(), "2.75");
    // Text, a value below the minimum and one above the maximum are all ignored in favour of the
    // configured 1.2.
    for (const char* bad : {"abc", "0", "1.3"}) {
        Paths::WriteFile(file, bad);
        EXPECT_EQ(floorOfNewChain(), "3.00") << bad;
    }
}

TEST_F(PostBidTest, TheChainClimbsAndShowsItsBestUnit) {
    Start();
    // The floors are 10 * 1.2 = 12 and 15 * 1.2 = 18. The third unit pays 20, clears its floor and
    // is shown first.
    EXPECT_EQ(Floor(ids.postBidB), "12.00");
    EXPECT_EQ(Floor(ids.postBidC), "18.00");
    ShowRewarded();
    EXPECT_EQ(LastPaidUnit(), ids.postBidC);
    EXPECT_EQ(Sent("OnRewardedVideoShownEvent").at(0)["adUnitName"].AsText(), "postbid_rewarded_adunit_c");
    EXPECT_TRUE(sdk->IsReady(ids.postBidC));
}

TEST_F(PostBidTest, AUnitThatCannotBeatItsFloorIsRetriedAndThenSwitchedOff) {
    Start({.loadRewarded = false});
    Wait(10);
    ASSERT_EQ(Sent("OnInterstitialFailedEvent").size(), 2u);
    EXPECT_TRUE(manager->isInterstitialReady());
    ShowInterstitial();
    Wait(30);
    EXPECT_EQ(LastPaidUnit(), AdIds::Table().interstitial.postBidA);
    // The count stays at 2 after another show and 30 seconds: one failing cycle is the limit, so
    // the first unit now serves alone.
    EXPECT_EQ(Sent("OnInterstitialFailedEvent").size(), 2u);
    EXPECT_TRUE(manager->isInterstitialReady());
}

TEST_F(PostBidTest, AFailedShowFallsBackDownTheChainAndThenWaitsForALoad) {
    Supply(ids.postBidC).displays = false;
    Start();
    ShowRewarded();
    EXPECT_EQ(LastPaidUnit(), ids.postBidB);

    // The third unit still cannot display, so no unit can. The manager is called directly to keep
    // the request open while the supply changes.
    Supply(AdFormat::Rewarded).displays = Supply(ids.postBidB).displays = false;
    manager->showRewardedVideo({}, {}, "item");
    Step(6);
    // This restores only units without a setting of their own, which leaves the first unit to
    // serve the waiting request after a new load.
    Supply(AdFormat::Rewarded).displays = true;
    Wait(2);
    EXPECT_EQ(LastPaidUnit(), ids.postBidA);
    EXPECT_EQ(results, std::vector(2, Result::Finished));
}
