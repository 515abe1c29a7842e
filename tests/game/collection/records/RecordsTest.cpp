/*
 * Checks what CollectionRemoteConfig keeps of damaged or inconsistent JSON. Read parses a text and
 * clamps the result, so the tests see the record after its repair. Each test puts several faults
 * into one text, then looks at what is left and, in the first two, at the log as well.
 */
#include "game/Game.h"
#include "game/collection/records/CollectionRemoteConfig.h"
#include "support/AppTest.h"

using namespace vintral;
using namespace vintral::CollectionSystem;

namespace {

class CollectionRecordsTest : public AppTest {
protected:
    static CollectionRemoteConfig Read(std::string_view json) {
        CollectionRemoteConfig config = FromJson<CollectionRemoteConfig>(json).value();
        config.Clamp();
        return config;
    }
};

}  // namespace

TEST_F(CollectionRecordsTest, TheLaterOfTwoSeasonsStaysAndANullPushesNoneOut) {
    const auto config = Read(R"({"seasons": [{"seasonId": 3, "themeId": "early"}, {"seasonId": 1, "themeId": "first",
        "starChests": [null]}, {"seasonId": 3, "themeId": "late"}, null], "packs": null})");
    // The entry at index 0 gives way to the later one with id 3, and the null entry goes too.
    ASSERT_EQ(config.seasons.size(), 2u);
    EXPECT_EQ(config.seasons[0].themeId, "first");
    EXPECT_EQ(config.seasons[1].themeId, "late");
    EXPECT_TRUE(config.seasons[0].starChests.empty());
    EXPECT_TRUE(WasLogged("Duplicate seasonId '3' at index 0"));
    EXPECT_TRUE(WasLogged("not monotone: 1 -> 3"));
}

TEST_F(CollectionRecordsTest, ASeasonKeepsItsCheapestChestsAndItsLateAlbumOutOfEarlyPools) {
    const SeasonDefinition season = Read(R"({"seasons": [{"albums": [{"albumNumber": 3, "unlocksAtRound": 2}],
        "cards": [{"id": "0301", "star": 9, "weights": [5, 5, 5, -5]}, {"id": "0302", "weights": [5]}, {"id": "31", "weights": [5]}],
        "starChests": [{"requiredStars": 10}, {"requiredStars": 50}, {"requiredStars": 30}, {"requiredStars": 20}]}]})")
                                        .seasons.at(0);
    // The album opens at round 2, so the weights at indexes 0 and 1 become 0; the 5 at index 2
    // stays and the -5 is raised to 0.
    EXPECT_EQ(season.cards.at(0).weights, (std::vector{0, 0, 5, 0}));
    EXPECT_EQ(season.cards.at(0).star, 5);
    EXPECT_EQ(season.cards.at(1).weights, std::vector{0});
    // An id that is refused leads to no album, so this weight stays as sent.
    EXPECT_EQ(season.cards.at(2).weights, std::vector{5});
    ASSERT_EQ(season.starChests.size(), 3u);
    // 10, 50, 30 and 20 are put in ascending order and cut to three, which drops the 50.
    EXPECT_EQ(season.starChests[2].requiredStars, 30);
    EXPECT_TRUE(WasLogged("Invalid id '31'"));
}

TEST_F(CollectionRecordsTest, WhatNamesNoPackOrNoTimeIsDropped) {
    const auto config = Read(R"({
        "packs": [{"packId": "pack1", "cardCount": 3, "starGuarantee": {"cardCount": 9}}, {"cardCount": 2}],
        "levelPackGains": [{"packId": "pack1", "count": 1}, {"packId": "pack1", "count": 2}, {"packId": "gone"}],
        "startPackReward": {"packId": "gone", "count": 1}, "roundCompletionPackReward": {"packId": "pack1"},
        "scheduledSeasons": [{"seasonId": 7, "startTime": "2027-01-01T00:00:00Z", "endTime": "2027-02-01T00:00:00Z"},
                             {"seasonId": 8, "startTime": "2026-01-01T00:00:00Z", "endTime": "2026-01-01T00:00:00Z"},
                             {"seasonId": 9, "startTime": "2026-01-01", "endTime": "2026-01-02"}]})");
    ASSERT_EQ(config.packs.size(), 1u);
    // A guarantee of 9 cards is cut to the 3 that the pack holds.
    EXPECT_EQ(config.packs[0].starGuarantee->cardCount, 3);
    ASSERT_EQ(config.levelPackGains.size(), 1u);
    EXPECT_EQ(config.levelPackGains[0].count, 2);
    // The first reward names an unlisted pack; the second has no count.
    EXPECT_FALSE(config.startPackReward || config.roundCompletionPackReward);
    ASSERT_EQ(config.scheduledSeasons.size(), 2u);
    // Season 8 ends the moment it starts and goes. Season 9 starts a year before season 7, so it
    // moves ahead of it.
    EXPECT_EQ(config.scheduledSeasons[0].seasonId, 9);
}
