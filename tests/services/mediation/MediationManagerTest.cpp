/*
 * Drives the adverts manager against a scripted SDK. A test lays down configuration with Configure
 * and the adverts on offer with Supply, calls Start, moves the clock, and then compares the events
 * recorded by Sent, the state held by the SDK and the results of rewarded adverts. Settings that
 * shape the start must be in place before Start, while some tests change supply or configuration
 * afterwards to show that later adverts follow it. The last test needs no manager and checks the
 * expression parser alone.
 */
#include "engine/core/Paths.h"
#include "engine/core/Strings.h"
#include "engine/core/Time.h"
#include "engine/scene/Node.h"
#include "engine/store/Store.h"
#include "services/publisher/Consent.h"
#include "services/publisher/ExpressionParser.h"
#include "services/publisher/LtvManager.h"
#include "support/MediationTest.h"

using namespace engine;
using namespace OlvendSDK;
using namespace BrevandGames::Advertisements;

TEST_F(MediationTest, RetriesCycleThroughTheirDelaysAndStartOverAfterALoad) {
    Configure("ad_config", R"({"parameters": [{"key": "retry_periods", "value": "3,x,10"}]})");
    Supply(AdFormat::Interstitial) = {.fills = false, .latencySeconds = 0};
    std::vector<int> failures;
    Manager::OnBrevandAdsInterstitialFailedEvent.Subscribe(
        AppOwner(), [&](const MediationError&) { failures.push_back(static_cast<int>(Time::Real())); });
    Start();
    Wait(14);
    // The first load fails at second 1. The delay of 3 leads to 4, the unreadable x counts as no
    // delay and gives 4 again, and 10 leads to 14.
    EXPECT_EQ(failures, (std::vector{1, 4, 4, 14}));

    Supply(AdFormat::Interstitial).fills = true;
    Wait(1);
    EXPECT_TRUE(manager->isInterstitialReady());
    Supply(AdFormat::Interstitial).fills = false;
    failures.clear();
    ShowInterstitial();
    // The load that follows the show fails once and then waits 3 seconds. Had the cycle carried on
    // past the 3 used before the successful load, x would have retried at once and added a second
    // failure.
    EXPECT_EQ(failures.size(), 1u);
}

TEST_F(MediationTest, ARetryBeforeInitEndsWithItsMessage) {
    Manager::StartAdManager();
    Wait(5);
    EXPECT_TRUE(WasLogged("BVAdvertisementManager has not been initialized!"));
}

TEST_F(MediationTest, NothingLoadsWhenThePublisherForbidsAdverts) {
    Configure("internal_config", R"({"ads_disabled": true})");
    Start();
    EXPECT_FALSE(manager->isRewardedVideoAvailable());
    EXPECT_FALSE(manager->isInterstitialReady());
    EXPECT_EQ(manager->ShouldShowInterstitial(), AdShowResult::InterstitialDisabled);
    // With adverts off the height is -1, not 0.
    EXPECT_EQ(manager->GetBannerHeight(), -1);
}

TEST_F(MediationTest, TiersLoadFromTheTopAndTheTestFlowNeedsAllItsIds) {
    Configure("ad_config", R"({"bidfloor_enabled": true, "bidfloor_int_enabled": true,
                               "bidfloor_test_flow_enabled": true})");
    // This is a reference to the shared table, so the cleared id is what the manager finds when
    // Start runs.
    AdIds& ids = AdIds::Table();
    ids.rewarded.testTiers.mid.clear();
    Supply(ids.interstitial.tiers.high).fills = false;
    Start();
    Wait(2);
    // One missing test id turns the whole test flow off, and the event names that id. The ordinary
    // tiers still load.
    EXPECT_EQ(Sent("bidfloor_test_flow_disabled").at(0)["missing_ids"].AsText(), "TestRewardedMidAdUnitAndroid");
    EXPECT_EQ(sdk->settings.extraParameters.at("disable_b2b_ad_unit_ids"), Join(ids.rewarded.tiers.All(), ","));
    EXPECT_TRUE(sdk->IsReady(ids.interstitial.tiers.normal));
    ShowInterstitial();
    // High has no fill, while mid and normal are both loaded. Mid is shown because it ranks above
    // normal.
    EXPECT_EQ(Sent("ad_impression").at(0)["ad_unit_name"].AsText(), ids.interstitial.tiers.mid);
}

TEST_F(MediationTest, IncrementalLogicWaitsAfterLaunchAndAfterARewardedAdvert) {
    Configure("pallux_ads_display_logic", "incremental");
    Start();
    EXPECT_EQ(manager->ShouldShowInterstitial(), AdShowResult::TimerCooldown);
    Time::Skip(90);
    EXPECT_EQ(manager->ShouldShowInterstitial(), AdShowResult::Allowed);
    ShowRewarded();
    // The two skips make 60 seconds: at 55 the rewarded advert still holds the interstitial back,
    // at 60 it no longer does.
    Time::Skip(55);
    EXPECT_EQ(manager->ShouldShowInterstitial(), AdShowResult::TimerCooldown);
    Time::Skip(5);
    EXPECT_EQ(manager->ShouldShowInterstitial(), AdShowResult::Allowed);
}

TEST_F(MediationTest, RepeatedShowCallsAreCountedNotReported) {
    Start();
    for (int call = 0; call < 5; ++call) manager->isInterstitialReady();
    // Of the five calls above, the first is reported and four are held back. Once 5.1 seconds have
    // passed, the next call is reported too and carries the count of 4.
    Wait(5.1);
    manager->isInterstitialReady();
    const std::vector<Json> reports = Sent("OnInterstitialUserShowCall");
    ASSERT_EQ(reports.size(), 2u);
    EXPECT_FALSE(reports[0].Find("suppressedCalls"));
    EXPECT_TRUE(reports[0].Find("floorMultiplier"));
    EXPECT_EQ(reports[1]["suppressedCalls"].AsInt(), 4);
}

TEST_F(MediationTest, AnAdvertClosedEarlyRewardsOnlyWithGrantOnDismiss) {
    Start();
    Sdk::script->viewing = Sdk::Viewing::ClosedEarly;
    ShowRewarded();
    // The flag is set after Start and still decides the second advert, so the same early close now
    // gives Finished instead of Skipped.
    Configure("pallux_rewarded_grant_on_dismiss_enabled", "true");
    ShowRewarded();
    EXPECT_EQ(results, (std::vector{Result::Skipped, Result::Finished}));
    EXPECT_EQ(Sent("OnRewardedVideoClosedEvent").at(1)["grantedOnDismiss"].AsBool(), true);
}

TEST_F(MediationTest, ABetterPayingInterstitialStandsInAndFallsBackWhenItFails) {
    Configure("pallux_rewarded_replacement_enabled", "true");
    Start();
    ShowRewarded();
    // A revenue of 0.0125 per advert is 12.5 per thousand. The new value serves the interstitial
    // that loads after the next show, which then stands in for the second rewarded advert.
    Supply(AdFormat::Interstitial).revenue = 0.0125;
    ShowInterstitial();
    ShowRewarded();
    Supply(AdFormat::Interstitial).displays = false;
    ShowRewarded();

    std::vector<std::string> impressions;
    for (const Json& paid : Sent("attribution_ad_revenue")) {
        impressions.push_back(fmt::format("{}/{}/{}", paid["ad_format"].AsText(), paid["replacement_reason"].AsText(),
                                          paid["ad_placement_item"].AsText()));
    }
    EXPECT_EQ(impressions, (std::vector<std::string>{"Rewarded Video//scissors", "Fullscreen//",
                                                     "Fullscreen/ecpm/scissors", "Rewarded Video//scissors"}));
    // Each of the three rewarded requests gives exactly one result, whichever advert served it.
    EXPECT_EQ(results, std::vector(3, Result::Finished));
}

TEST_F(MediationTest, ACheapInterstitialStandsInForNoFillOnlyAfterADrought) {
    Configure("pallux_rewarded_replacement_no_fill_enabled", "true");
    Configure("pallux_rewarded_replacement_no_fill_ecpm_multiplier", "1.2");
    // The expected average of 5 is (4 + 5 + 6) / 3, so 900 and 20000 are left out of it. The
    // interstitial's 0.006 is 6 per thousand, no more than 1.2 times that average.
    Paths::WriteFile(dataDir / "recent_shown_ecpms", R"({"rewardedEcpms": [900, 4, 5, 20000, 6]})");
    Supply(AdFormat::Rewarded).fills = false;
    Supply(AdFormat::Interstitial).revenue = 0.006;
    Start();
    EXPECT_FALSE(manager->isRewardedVideoAvailable());
    EXPECT_FALSE(manager->isRewardedVideoAvailable());
    // Two refused questions in a row send one event between them.
    ASSERT_EQ(Sent("rw_replacement_no_fill_guard_blocked").size(), 1u);
    EXPECT_EQ(Sent("rw_replacement_no_fill_guard_blocked")[0]["recent_rw_ecpm_avg"].AsDouble(), 5);

    // Nothing but time changes here: after 60 seconds without a rewarded advert the same
    // interstitial is accepted.
    Time::Skip(60);
    ASSERT_TRUE(manager->isRewardedVideoAvailable());
    ShowRewarded();
    EXPECT_EQ(results, std::vector{Result::Finished});
    EXPECT_EQ(Sent("OnInterstitialDismissedEvent").at(0)["replacementReason"].AsText(), "no_fill");
}

TEST_F(MediationTest, RevenueIsForwardedAllThroughTheFirstDayAndThenInSmallerLumps) {
    Supply(AdFormat::Rewarded).revenue = 600;
    Start();
    Time::Skip(23 * 3600);
    ShowRewarded();
    // At hour 23 a total of 600 is held back, and the second advert brings it to 1200, which goes
    // out as one sum. After the first day a further 100 is enough to be forwarded, and the
    // lifetime total of 1200 + 100 shows that it outlives the restart.
    EXPECT_TRUE(Sent("revenue_forwarding").empty());
    ShowRewarded();
    EXPECT_EQ(Sent("app_events_purchase").at(0)["value"].AsDouble(), 1200);

    Restart();
    Time::Skip(48 * 3600);
    Supply(AdFormat::Rewarded).revenue = 100;
    Start();
    ShowRewarded();
    EXPECT_EQ(Sent("revenue_forwarding").at(1)["lifetime_revenue"].AsDouble(), 1300);
    EXPECT_EQ(LtvManager::GetInstance().LifeTimeRevenue, 1300);
}

TEST_F(MediationTest, RevenueThatFirstReachesTheThresholdLaterIsKept) {
    Supply(AdFormat::Rewarded).revenue = 2000;
    Start();
    // At 24 hours the first day is over. A sum of 2000 is more than the 1200 forwarded at hour 23
    // in the test above, yet it is stored and not sent.
    Time::Skip(24 * 3600);
    ShowRewarded();
    EXPECT_TRUE(Sent("revenue_forwarding").empty());
    EXPECT_EQ(Store::GetFloat("revenue_to_send_key"), 2000);
}

TEST_F(MediationTest, ABannerWaitsHiddenUnlessItLoadedOnARetry) {
    Start({.loadBanner = true});
    // The reference stays in use through destroyBanner and the later loads, so each check below
    // reads the unit's current state.
    const Sdk::UnitState& banner = sdk->State(AdIds::Table().banner.unit);
    EXPECT_EQ(manager->ShouldShowBanner(), AdShowResult::BannerDisabled);
    Wait(2);
    ASSERT_TRUE(banner.advert);
    EXPECT_FALSE(banner.isBannerShown);
    EXPECT_EQ(banner.placement, "MY_BANNER_PLACEMENT");
    EXPECT_EQ(banner.background, colors::White);
    EXPECT_TRUE(banner.localExtraParameters.contains("prebid_response"));

    manager->destroyBanner();
    Supply(AdFormat::Banner).fills = false;
    // A colour that cannot be read leaves the banner with no background, not with the earlier
    // white.
    manager->SetBannerBackground("#plaid");
    manager->loadBanner(false);
    Wait(1);
    Supply(AdFormat::Banner).fills = true;
    Wait(2);
    EXPECT_TRUE(banner.isBannerShown);
    EXPECT_FALSE(banner.background);
    // Cycle 1 loaded the hidden banner, cycle 2 failed and cycle 3 is the retry. Only the banner
    // that was shown counts as an impression.
    EXPECT_EQ(Sent("OnAdLoadedEvent").at(1)["cycleId"].AsInt(), 3);
    EXPECT_EQ(Sent("ad_impression").size(), 1u);
    manager->hideBanner();
    EXPECT_FALSE(banner.isBannerShown);
}

TEST_F(MediationTest, TheSdkHearsOfSegmentsIdentityAndConsent) {
    Configure("segment_config", R"({"segments": [
        {"segmentId": 7, "categories": [{"categoryId": 1, "condition": "!isBuyer"}, {"categoryId": 2},
                                        {"categoryId": 3, "condition": "isBuyer && timespend > 60"}]},
        {"segmentId": 8, "categories": [{"categoryId": 1, "condition": "ltv > 0"}]}]})");
    Store::SetInt("olvend_seconds_played", 3661);
    LtvManager::GetInstance().UpdateIAPRevenue(0.99f);
    Start();
    // The purchase makes the player a buyer, which rules out category 1. Category 2 has no
    // condition and is always in, and the 3661 seconds played satisfy category 3. The purchase
    // does not make ltv positive, so segment 8 has no category left and is dropped whole.
    EXPECT_EQ(sdk->settings.segments, (Sdk::Segments{{7, {2, 3}}}));

    OlvendCore::Instance()->adid = "abc";
    OlvendComplianceManager::GetInstance().SetCcpaAccepted(true);
    // Identity and consent arrive after Start, and one step carries them to the SDK. Accepting is
    // passed on in reverse, as doNotSell = false.
    Step();
    EXPECT_EQ(sdk->settings.userId, OlvendCore::Instance()->userId + "|abc");
    EXPECT_EQ(sdk->settings.doNotSell, false);
}

TEST(ExpressionParserTest, EvaluatesConditionsAndTakesBadOnesForFalse) {
    const ExpressionParser::Context player{{"level", 25.0}, {"isBuyer", false}, {"tag", std::string("a b")}};
    // A missing or surplus closing bracket is tolerated, && binds tighter than ||, and comparison
    // binds tighter than equality. An unknown name ranks below -5, and a bare non-zero number is
    // true. Against a quoted value the order is that of text: "25" comes before "3" although 25 is
    // the larger number.
    for (const char* text : {"level >= 20 && isBuyer == false", "(level > 10", "level>10)", "!isBuyer&&level!=24",
                             "true || false && false", "tag == \"a b\"", "tag < \"b\"", "unknown < -5", "level",
                             "!(level < 25)", "1 < 2 == true", "level < \"3\""}) {
        EXPECT_TRUE(ExpressionParser::EvaluateExpression(player, text)) << text;
    }
    // Malformed input gives false and no error: a missing operand, a single =, leftover words, an
    // open quote or nothing at all. A bare string is false too, and unlike <, the == operator
    // never matches a number with quoted digits.
    for (const char* text : {"level >= 26 && isBuyer == false", "level >= && isBuyer", "unknown > 0", "level = 25", "",
                             "(true || false) && false", "true true", "tag", "tag == \"a b", "level == \"25\"", ")("}) {
        EXPECT_FALSE(ExpressionParser::EvaluateExpression(player, text)) << text;
    }
}
