/*
 * Plays the shipped configuration to its end: packs must finish each round in a reasonable number,
 * albums must be full of distinct cards, and seasons must follow one another without a gap. The
 * parameterised tests run once per theme, with the month as parameter; the others walk the
 * calendar. The last test carries a single save through ten years of visits, so each visit depends
 * on what the one before it left behind.
 */
#include "CollectionTest.h"
#include "engine/core/Random.h"
#include "game/collection/models/CollectionViewModelBuilder.h"

using namespace vintral;
using namespace vintral::CollectionSystem;

namespace {

class ShippedCollectionTest : public CollectionTest, public testing::WithParamInterface<int> {
protected:
    // Saved before any Start, so that the first launch already finds the level.
    ShippedCollectionTest() { PlayerData::Level.Set(40); }

    /// Gives the last pack's prizes.
    static CompletedCollectionModel CompleteRound() {
        // The limit turns a round that can't be finished into an error. It is thrown because
        // gtest's fatal assertions can't be used in a function that returns a value.
        for (int packs = 0; packs < 200; ++packs) {
            if (const auto prizes = Open("pack6").completedCollection) return *prizes;
        }
        throw std::runtime_error("the round did not end");
    }
};

}  // namespace

TEST_P(ShippedCollectionTest, PacksFromNormalLevelsCompleteEveryRound) {
    Start(DateTime::Utc(2026, GetParam(), 10));
    // A fixed seed per month keeps the pack counts below the same on every run.
    Random::Seed(GetParam());
    // Albums to complete in three successive rounds: one of the nine opens only after the first
    // round.
    for (const int albums : {8, 9, 9}) {
        int packs = 0;
        int completedAlbums = 0;
        for (bool isComplete = false; !isComplete; ++packs) {
            const OpenedCardPackViewModel pack = Open("pack1");
            // Checked on each pack, since a pool that runs out before the round is complete would
            // otherwise keep the loop going.
            ASSERT_EQ(pack.drawnCards.size(), 3u) << "the pool ran dry";
            completedAlbums += Count(pack.completedAlbums);
            isComplete = pack.completedCollection.has_value();
        }
        EXPECT_EQ(completedAlbums, albums);
        EXPECT_TRUE(packs > 50 && packs < 150) << packs;
    }
    // Three rounds give two badges, so the third round brings none.
    ASSERT_EQ(Data().collectedBadges.size(), 2u);
    for (const CollectedBadgeEntry& badge : Data().collectedBadges) {
        EXPECT_TRUE(CollectionViewModelBuilder::BuildBadgeRewardDetailViewModel(&Collection(), badge.badgeId));
    }
}

TEST_P(ShippedCollectionTest, EveryAlbumFillsItsPageWithCardsOfItsOwn) {
    Start(DateTime::Utc(2026, GetParam(), 10));
    std::set<std::string> names;
    std::set<std::string> pictures;
    for (const AlbumDefinition& album : Collection().ActiveSeason()->albums) {
        // Fetched by id and not by page number, which also reaches the album that has no page in
        // the first round.
        const auto page = Collection().GetAlbumViewModel(CollectionSystemUtilities::AlbumId(album.albumNumber)).value();
        EXPECT_EQ(page.maxProgress, 9);
        EXPECT_FALSE(page.rewards.empty());
        for (const CardViewModel& card : page.cardViewModels) {
            ASSERT_TRUE(card.cardDefinition && card.cardDefinition->cardIconSprite) << card.cardId;
            names.insert(card.cardName);
            pictures.insert(card.cardDefinition->cardIconSprite.Name());
        }
    }
    // Nine albums of nine cards. A set keeps a repeated entry once, so a name or picture used
    // twice would bring the size below 81.
    EXPECT_EQ(names.size(), 81u);
    EXPECT_EQ(pictures.size(), 81u);
    for (const char* warning :
         {"[CollectionRemoteConfig]", "[SeasonDefinition]", "[CardDefinition]", "[BadgeManager]"}) {
        EXPECT_FALSE(WasLogged(warning));
    }
}

// The fixture also serves plain TEST_F tests below, which get no parameter and so must not call
// GetParam().
INSTANTIATE_TEST_SUITE_P(MonthOfEachTheme, ShippedCollectionTest, testing::Values(1, 3));

TEST_F(ShippedCollectionTest, SeasonsTakeTurnsWithNoGapUntil2036) {
    Start(DateTime::Utc(2026, 1, 1));
    DateTime end = DateTime::Utc(2026, 1, 1);
    std::string lastTheme;
    // Swaps in the new end and theme while comparing the old ones, so each call checks one season
    // against its predecessor. Equal times rule out both a gap and an overlap, and the same theme
    // may not run twice in a row.
    const auto follow = [&](const auto& timed) {
        const SeasonWindow window = CollectionSystemUtilities::TryParseWindow(timed.startTime, timed.endTime).value();
        EXPECT_EQ(std::exchange(end, window.end), window.start);
        const std::string& theme = Collection().RemoteConfig().FindSeason(timed.seasonId)->themeId;
        EXPECT_NE(std::exchange(lastTheme, theme), theme);
    };
    std::ranges::for_each(Collection().RemoteConfig().seasons, follow);
    // Goes on from the end that the first list left, so the two lists must join up as well.
    std::ranges::for_each(Collection().RemoteConfig().scheduledSeasons, follow);
    EXPECT_EQ(end, DateTime::Utc(2036, 1, 1));
}

TEST_F(ShippedCollectionTest, AReturningSeasonStartsAfreshAndPaysAgainButGivesEachBadgeOnce) {
    const struct {
        DateTime day;
        const char* ended;
        const char* name;
        const char* badge;
        bool isEarly;
    } visits[] = {
        {DateTime::Utc(2026, 1, 10), "", "World Tour", "voyage_silver", true},
        // A whole season is skipped each time, so the held id is the running one's.
        {DateTime::Utc(2026, 5, 10), "Grand World Tour", "World Tour", "", true},
        {DateTime::Utc(2026, 10, 20), "Grand World Tour", "World Tour", "", false},
        {DateTime::Utc(2029, 3, 2), "Grand World Tour", "Country Life", "country_silver", true},
        {DateTime::Utc(2035, 12, 31), "Grand Country Life", "Country Life", "", false},
    };
    int completions = 0;
    // The save is carried from visit to visit, so the order of the rows matters: each row names
    // the season that the previous one left behind.
    for (const auto& visit : visits) {
        SCOPED_TRACE(completions);
        Start(visit.day);
        // The first visit has no ended season, and the default then supplies the empty name. Later
        // names begin with "Grand" because the round completed on the visit before had moved that
        // season into its second round.
        EXPECT_EQ(Data().endedSeasonInfo.value_or(EndedSeasonInfo()).collectionName, visit.ended);
        EXPECT_EQ(Collection().CollectionName(), visit.name);
        EXPECT_TRUE(Collection().HasPendingSeasonStart() && Data().ownedCards.empty() && Data().packHistory.empty());
        EXPECT_EQ(Data().SpendableStars(), 0);
        // Eight albums of nine cards; the late album isn't in the pool yet.
        EXPECT_EQ(Data().pool.size(), 72u);
        Collection().ClearPendingSeasonStart();

        const CompletedCollectionModel prizes = CompleteRound();
        ++completions;
        EXPECT_EQ(prizes.badgeId, visit.badge);
        EXPECT_EQ(prizes.HasEarlyCompleteRewards(), visit.isEarly);
        EXPECT_EQ(Data().lifetimeCompletionCount, completions);
        // Album 1 pays once per completed round, and the reports of earlier visits are still
        // counted.
        EXPECT_EQ(Reported({"collection_album_1"}), completions);
        // Leaves three cards in the new round, which the launch an hour later must find again.
        // That shows a restart within a season isn't taken for a new one.
        Open("pack1");

        Start(visit.day + TimeSpan::FromSeconds(3600));
        EXPECT_FALSE(Collection().HasPendingSeasonStart());
        EXPECT_EQ(Data().ownedCards.size(), 3u);
    }
    EXPECT_EQ(Data().collectedBadges.size(), 2u);
    // Both silver badges are held by now, and this second round of the same visit is the first to
    // reach a gold one.
    EXPECT_EQ(CompleteRound().badgeId, "country_gold");
}
