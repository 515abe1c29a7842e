/*
 * Checks the sky race's tables and helpers without an app: the repair of a remote record, the
 * daily window, the words of a countdown, days written as numbers, the random draw of survivors
 * and the saved record's defaults. Read parses a text and then calls Clamp, which is where lists
 * are fitted to the stages and values to their ranges. The stage requirements set the length of
 * the other tables, so most expected sizes follow from them.
 */
#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/json/Record.h"
#include "game/races/records/SkyRacePlayerData.h"
#include "game/races/sky/SkyRaceConfig.h"

namespace vintral {
namespace {

using engine::DateTime;
using engine::TimeSpan;

// Returns the record after its repair, so a test sees what parsing and Clamp give together.
SkyRaceEventRemoteConfig Read(std::string_view text) {
    SkyRaceEventRemoteConfig config = engine::FromJson<SkyRaceEventRemoteConfig>(text).value();
    config.Clamp();
    return config;
}

TEST(SkyRaceConfigTest, TheRepairFitsEveryTableToTheStages) {
    const SkyRaceEventRemoteConfig config = Read(R"({"stageRequirements":[3,3],"stageRewards":[-5,6,7],
        "otherPlayersCount":-2,"dailyStartUtc":"soon","dailyEndUtc":"25:00",
        "stepSuccess":{"stage2":[1.4],"stage3":[]},"doubleReward":{"stage1":[true]},
        "goodToStart":[{"goodType":12,"amount":300}],"stagePackRewards":["pack1","pack2","pack3"]})");
    EXPECT_EQ(*config.stageRequirements, (std::vector<int>{4, 5, 6}));  // two entries are replaced whole
    // Three entries are the right number, so the list is kept and just its negative entry is
    // raised to 0.
    EXPECT_EQ(*config.stageRewards, (std::vector<int>{0, 6, 7}));
    EXPECT_EQ(config.otherPlayersCount, 0);
    // A time that cannot be read falls back to the day's edge: "soon" to its start and "25:00" to
    // its last minute.
    EXPECT_EQ(config.dailyStartUtc, "00:00");
    EXPECT_EQ(config.dailyEndUtc, "23:59");
    EXPECT_EQ(*config.stepSuccess->stage1, (std::vector<float>{0.8f, 0.65f, 0.65f, 0.65f}));
    // The single entry 1.4 is cut to 1 and repeated over the stage's five steps. The empty list of
    // the third stage gives 0.5 for each of its six.
    EXPECT_EQ(*config.stepSuccess->stage2, (std::vector<float>(5, 1.0f)));
    EXPECT_EQ(*config.stepSuccess->stage3, (std::vector<float>(6, 0.5f)));
    // A stage has one double flag fewer than it has steps: three for four steps and five for six.
    // Flags that the text lacks are false.
    EXPECT_EQ(*config.doubleReward->stage1, (std::vector<bool>{true, false, false}));
    EXPECT_EQ(config.doubleReward->stage3->size(), 5u);
    EXPECT_FALSE(config.goodToStart);  // not three entries
    EXPECT_EQ(config.GetStagePackId(1), "pack2");
    EXPECT_FALSE(config.GetStagePackId(3));

    std::string log;
    engine::Log::Redirect([&log](engine::Log::Level, std::string_view line) { log.append(line).push_back('\n'); });
    const SkyRaceEventRemoteConfig one = Read(R"({"stageRequirements":[0,5,2147483647]})");
    // Ends the redirection before the checks, since the callback writes to a local string.
    engine::Log::Redirect({});
    EXPECT_EQ(*one.stageRequirements, (std::vector<int>{1, 5, 100}));  // a bound on a bad remote
    EXPECT_NE(log.find("A stage requirement of 2147483647 is cut to 100 steps."), std::string::npos) << log;
    EXPECT_EQ(log.find("requirement of 0"), std::string::npos) << "a requirement below 1 is raised without a word";
    EXPECT_EQ(one.stepSuccess->stage3->size(), 100u);
    // A stage of one step leaves no room for a double offer, so its table is empty and a lookup at
    // index 0 has to answer false rather than read past the end.
    EXPECT_TRUE(one.doubleReward->stage1->empty());
    EXPECT_FALSE(one.IsDoubleRewardStep(0, 0));
}

TEST(SkyRaceConfigTest, TheHubsDefaultIsOffWithItsWindowAlwaysOpen) {
    SkyRaceEventRemoteConfig config = SkyRaceEventRemoteConfig::RemoteDefault();
    config.Clamp();
    EXPECT_FALSE(config.enabled);
    EXPECT_TRUE(config.lockAfterFullSuccess);
    // The last half minute of the day is the moment that tells this window from the constructor's.
    EXPECT_TRUE(config.IsCampaignActiveUtc(DateTime::Utc(2026, 3, 10, 23, 59, 30)));
    ASSERT_NE(config.GetGoodToStartForStage(2), nullptr);
    EXPECT_EQ(config.GetGoodToStartForStage(2)->goodType, GoodType::FreeShuffle);
    // Stages are counted from 0, so index 3 lies past the last one.
    EXPECT_EQ(config.GetGoodToStartForStage(3), nullptr);
    // The constructor's window closes for the day's last minute.
    EXPECT_FALSE(SkyRaceEventRemoteConfig().IsCampaignActiveUtc(DateTime::Utc(2026, 3, 10, 23, 59, 30)));
}

TEST(SkyRaceConfigTest, TimesOfDayAndAWindowAcrossMidnight) {
    TimeSpan span;
    EXPECT_TRUE(SkyRaceEventRemoteConfig::TryParseHhMm("7:30", span));
    EXPECT_EQ(span, TimeSpan::FromMinutes(450));
    EXPECT_TRUE(SkyRaceEventRemoteConfig::TryParseHhMm("07:30:00", span));
    EXPECT_EQ(span, TimeSpan::FromMinutes(450));
    EXPECT_FALSE(SkyRaceEventRemoteConfig::TryParseHhMm("7h30", span));

    SkyRaceEventRemoteConfig config;
    // A start later than the end means a window across midnight, here four hours long.
    config.dailyStartUtc = "22:00";
    config.dailyEndUtc = "02:00";
    const DateTime today = DateTime::Utc(2026, 3, 10);
    EXPECT_TRUE(config.IsCampaignActiveUtc(DateTime::Utc(2026, 3, 10, 23, 30)));
    EXPECT_EQ(config.GetCycleAnchorDateUtc(DateTime::Utc(2026, 3, 10, 23, 30)), today);
    EXPECT_TRUE(config.IsCampaignActiveUtc(DateTime::Utc(2026, 3, 10, 1, 0)));
    // At 01:00 the open window is the one that began the evening before, so its day is the 9th.
    EXPECT_EQ(config.GetCycleAnchorDateUtc(DateTime::Utc(2026, 3, 10, 1, 0)), DateTime::Utc(2026, 3, 9));
    EXPECT_FALSE(config.IsCampaignActiveUtc(DateTime::Utc(2026, 3, 10, 12, 0)));
}

TEST(SkyRaceConfigTest, TheCountdownsWordsAndTheDays) {
    // At most two units are shown, the smaller one is left out when it is zero, and the rest is
    // cut rather than rounded: 3661 s is one hour, one minute and one second and reads "1h 1m",
    // while 0.9 s reads "0s".
    const struct {
        double seconds;
        std::string text;
    } cases[] = {{3600, "1h"}, {3661, "1h 1m"}, {61, "1m 1s"}, {120, "2m"}, {0.9, "0s"}, {59, "59s"}, {7500, "2h 5m"}};
    for (const auto& [seconds, text] : cases) {
        EXPECT_EQ(SkyRaceUtils::FormatRemaining(TimeSpan::FromSeconds(seconds)), text) << seconds;
    }
    const DateTime noon = DateTime::Utc(2026, 12, 31, 12, 0);
    // The day is written as year, month and day in one number: 2026 * 10000 + 12 * 100 + 31. The
    // way back gives midnight, so the hour is lost.
    EXPECT_EQ(SkyRaceUtils::ToDayIntFromUtc(noon), 20261231);
    EXPECT_EQ(SkyRaceUtils::FromDayIntToUtc(20261231), noon.Date());
}

TEST(SkyRaceConfigTest, TheDrawOfSurvivors) {
    // A fixed seed makes the draw the same on each run.
    engine::RandomGenerator generator(7);
    EXPECT_EQ(SkyRaceUtils::SampleBinomial(99, 0, &generator), 0);
    EXPECT_EQ(SkyRaceUtils::SampleBinomial(99, 1, &generator), 99);
    EXPECT_EQ(SkyRaceUtils::SampleBinomial(0, 0.5f, &generator), 0);
    // About 800 of 1000 are expected with a standard deviation near 12.6, so the bounds lie more
    // than four deviations away on either side.
    const int some = SkyRaceUtils::SampleBinomial(1000, 0.8f, &generator);
    EXPECT_GT(some, 740);
    EXPECT_LT(some, 860);
}

TEST(SkyRaceConfigTest, TheSavedRecordsDefaultAndAMissingMember) {
    const SkyRacePlayerData stored = engine::FromJson<SkyRacePlayerData>(SkyRacePlayerData::JsonDefault()).value();
    // In the default, -1 stands for no stage; 0 would already be the first one.
    EXPECT_EQ(stored.currentStageIndex, -1);
    EXPECT_EQ(stored.stageRewardMultiplier, 1);
    EXPECT_EQ(stored.pendingStartRewardStageId, -1);
    EXPECT_TRUE(stored.rewardedStartRewardStageIds && stored.rewardedStartRewardStageIds->empty());
    // A member that the text lacks reads as zero, not as its default.
    EXPECT_EQ(engine::FromJson<SkyRacePlayerData>(R"({"hasSeenPopup":true})")->currentStageIndex, 0);
    // Also fixes the order in which the members are written.
    EXPECT_TRUE(SkyRacePlayerData::JsonDefault().starts_with(R"({"hasSeenPopup":false,"anchorDay":0,)"));
}

}  // namespace
}  // namespace vintral
