/*
 * Tests how packs draw cards from a pool and how spare copies are chosen to pay stars. The odds
 * are checked by opening a pack thousands of times on a fresh copy of one pool and comparing the
 * shares with worked percentages. Other tests empty a pool completely, feed it extreme counts, or
 * compare payments with a table.
 */
#include "engine/core/Random.h"
#include "game/Game.h"
#include "game/collection/draw/CollectionPackOpener.h"
#include "game/collection/draw/CollectionStarSpender.h"
#include "support/AppTest.h"

using namespace vintral;
using namespace vintral::CollectionSystem;

namespace {

using Ids = std::vector<std::string>;

const StarLookup Stars = {{"A", 1}, {"B", 2}, {"C", 3}, {"D", 4}, {"E", 5}};
// The copies add up to 100, so each count is also that card's chance in percent.
const CardPool FullPool = {{"A", 50}, {"B", 30}, {"C", 12}, {"D", 6}, {"E", 2}};

class DrawTest : public AppTest {
protected:
    // Seeded so that the measured shares come out the same on each run.
    DrawTest() { Random::Seed(7); }

    static PackDefinition Pack(std::string_view json) { return FromJson<PackDefinition>(json).value(); }

    /// How often each card comes first, in percent, over many openings of a full pool.
    static std::map<std::string, double> FirstCards(const PackDefinition& pack, const CardIds& owned = {},
                                                    int misses = 0) {
        constexpr int Openings = 10000;
        std::map<std::string, double> shares;
        for (int i = 0; i < Openings; ++i) {
            // OpenPack takes the drawn cards out of the pool it is given, so each opening needs
            // its own copy.
            CardPool pool = FullPool;
            shares[CollectionPackOpener::OpenPack(pack, pool, owned, Stars, misses).at(0)] += 100.0 / Openings;
        }
        return shares;
    }

    // Takes the shares by value because operator[] adds a missing card. The size is compared
    // before that, so a card that should never have come up fails the test too.
    static void ExpectShares(std::map<std::string, double> actual, const std::map<std::string, double>& expected) {
        EXPECT_EQ(actual.size(), expected.size());
        for (const auto& [card, share] : expected) EXPECT_NEAR(actual[card], share, 1.5) << card;
    }
};

}  // namespace

TEST_F(DrawTest, CardsComeUpByTheirWeights) {
    ExpectShares(FirstCards(Pack(R"({"cardCount": 1})")), {{"A", 50}, {"B", 30}, {"C", 12}, {"D", 6}, {"E", 2}});
}

TEST_F(DrawTest, AStarGuaranteeIsWeightedAmongTheCardsThatMeetIt) {
    // D has 6 copies and E has 2, so among cards of 4 stars or more they share the first place 6
    // to 2.
    ExpectShares(FirstCards(Pack(R"({"cardCount": 3, "starGuarantee": {"cardCount": 1, "minStars": 4}})")),
                 {{"D", 75}, {"E", 25}});
}

TEST_F(DrawTest, TheNewCardRuleFiresByTheStepThatTheMissesHaveReached) {
    const PackDefinition pack = Pack(R"({"cardCount": 1, "newCardRule": {"steps": [
        {"consecutiveOpeningsWithoutNew": 1, "chancePercent": 0},
        {"consecutiveOpeningsWithoutNew": 2, "chancePercent": 50},
        {"consecutiveOpeningsWithoutNew": 4, "chancePercent": 100}]}})");
    // C and E are the new cards. When the rule fires they are drawn evenly, not by their 12 and 2
    // copies, so E gets 50 percent; otherwise it has its usual 2.
    const CardIds owned = {"A", "B", "D"};
    // The highest step reached applies: 3 misses still use the step for 2, and 9 use the step for
    // 4. At a chance of 50 percent E gets half of 50 plus half of 2, which is 26.
    for (const auto& [misses, shareOfE] : std::map<int, double>{{0, 2}, {1, 2}, {2, 26}, {3, 26}, {4, 50}, {9, 50}}) {
        EXPECT_NEAR(FirstCards(pack, owned, misses)["E"], shareOfE, 1.5) << misses << " misses";
    }
}

TEST_F(DrawTest, NewCardsOfFewerStarsStandInOneLevelAtATime) {
    const PackDefinition pack = Pack(R"({"cardCount": 3, "starGuarantee": {"cardCount": 1, "minStars": 4},
                                         "newCardRule": {"guaranteedCount": 2, "steps": [{"chancePercent": 100}]}})");
    // D and E are both new and fill the two guaranteed places without help.
    ExpectShares(FirstCards(pack), {{"D", 50}, {"E", 50}});
    // Only E is new among the cards of 4 stars or more. One level down C is owned, so the search
    // goes on to B. That makes two, and A isn't let in.
    ExpectShares(FirstCards(pack, {"C", "D"}), {{"B", 50}, {"E", 50}});

    CardPool pool = FullPool;
    // With everything owned there is no new card to guarantee, but the pack must still be filled
    // to three.
    EXPECT_EQ(CollectionPackOpener::OpenPack(pack, pool, {"A", "B", "C", "D", "E"}, Stars, 0).size(), 3u);
    EXPECT_TRUE(WasLogged("after 0/2 guaranteed draws"));
}

TEST_F(DrawTest, EveryCopyLeavesThePoolOnceAndNoPackRepeatsACardItCanAvoid) {
    const PackDefinition pack = Pack(R"({"cardCount": 3, "starGuarantee": {"cardCount": 2, "minStars": 3}})");
    CardPool pool = FullPool;
    std::map<std::string, int> copies;
    while (!pool.empty()) {
        const int kinds = Count(pool);
        // With exactly one kind of 3 stars or more left, the two guaranteed places have to take
        // the same card twice, so a repeat can't be avoided. With none left the guarantee draws
        // nothing, and the other cards fill the pack without repeats where they can.
        const bool canMeetGuarantee = CollectionPoolManager::BuildStarFilteredPool(pool, Stars, 3).size() != 1;
        const Ids drawn = CollectionPackOpener::OpenPack(pack, pool, {}, Stars, 0);
        if (canMeetGuarantee) {
            EXPECT_EQ(Count(CardIds(drawn.begin(), drawn.end())), std::min(kinds, 3));
        }
        for (const std::string& card : drawn) ++copies[card];
    }
    // The 100 copies make 33 full packs and a last one with a single card, hence the logged 1/3.
    for (const CardCountEntry& entry : FullPool) EXPECT_EQ(copies[entry.cardId], entry.count);
    EXPECT_TRUE(WasLogged("Drew 1/3 cards"));
}

TEST_F(DrawTest, CopiesOfAnySizeOrSignAreAddedUpWhole) {
    // Counted whole, the copies come to INT_MAX - 2, all of them past the third card.
    const CardPool wild = {{"A", INT_MIN}, {"B", -1}, {"C", INT_MAX}, {"D", INT_MAX}, {"E", 1}};
    // The running total is -2 after C and INT_MAX - 2 after D, so a draw falls to D but for the
    // single copy of E. INT_MIN plus -1 is already outside the range of int, so the sum needs a
    // wider type.
    for (int i = 0; i < 20; ++i) {
        CardPool pool = wild;
        EXPECT_EQ(CollectionPackOpener::DrawOne(pool, {}), "D");
    }
    // These add up to -1, which leaves nothing to draw.
    CardPool owed = {{"A", INT_MIN}, {"B", INT_MAX}};
    EXPECT_EQ(CollectionPackOpener::DrawOne(owed, {}), std::nullopt);
}

TEST(StarSpenderTest, PaysAsCloselyAsItCanWithSpareCopiesOnly) {
    struct Case {
        CardPool owned;
        int target;
        int stars;
        std::map<std::string, int> removals;
    };
    // One copy of each card stays with the player. For 3 stars A and B are spent although one C
    // would do. For 4, C pays 3, because E's 5 would be too much. For 6, two Cs are the only exact
    // sum. The single D can't be spent, and a card with no known stars is passed over.
    const Case cases[] = {
        {{{"C", 2}, {"B", 2}, {"A", 3}}, 3, 3, {{"A", 1}, {"B", 1}}},
        {{{"C", 2}, {"E", 2}}, 4, 3, {{"C", 1}}},
        {{{"B", 3}, {"C", 3}}, 6, 6, {{"C", 2}}},
        {{{"A", 3}, {"D", 1}}, 6, 2, {{"A", 2}}},
        {{{"E", 2}, {"unknown", 9}}, 4, 0, {}},
        {{{"A", 5}}, 0, 0, {}},
    };
    for (const Case& each : cases) {
        const auto payment = CollectionStarSpender::SelectCopiesToSpend(each.owned, Stars, each.target);
        EXPECT_EQ(payment.stars, each.stars) << ToJson(each.owned);
        EXPECT_EQ(payment.removals, each.removals) << ToJson(each.owned);
    }
}
