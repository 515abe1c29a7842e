// How a playtest spends a balance down level by level, by wins and by keeping on for coins, to reach a ceiling.

#include <gtest/gtest.h>

#include "playtest/board/Spending.h"

namespace {

using playtest::LevelPrices;
using playtest::NextSpendingLevel;
using playtest::SpendingLevel;

constexpr LevelPrices Shipped{.earning = 40, .firstPrice = 900, .priceStep = 1000, .priceSteps = 4, .mostKeepOns = 3};

int AfterLevel(int coins, const SpendingLevel& level, const LevelPrices& prices) {
    if (level.isWon()) return coins + prices.earning;
    for (int paid = 0; paid < level.keepOns; ++paid) coins -= playtest::KeepOnPrice(prices, paid);
    return coins;
}

/// The levels that the plan plays from `coins`, re-planned after each as the command does; -1 when it stops short.
int LevelsToCeiling(int coins, int ceiling, const LevelPrices& prices, int mostLevels) {
    for (int levels = 0; levels <= mostLevels; ++levels) {
        if (coins <= ceiling) return levels;
        const std::optional<SpendingLevel> level = NextSpendingLevel(coins, ceiling, prices, mostLevels);
        if (!level) return -1;
        coins = AfterLevel(coins, *level, prices);
        if (coins < 0) return -1;
    }
    return -1;
}

TEST(SpendingTest, KeepOnPricesRiseByTheirStepThenStay) {
    EXPECT_EQ(playtest::KeepOnPrice(Shipped, 0), 900);
    EXPECT_EQ(playtest::KeepOnPrice(Shipped, 1), 1900);
    EXPECT_EQ(playtest::KeepOnPrice(Shipped, 4), 4900);
    EXPECT_EQ(playtest::KeepOnPrice(Shipped, 9), 4900);
}

TEST(SpendingTest, TheFirstLevelOfTheShortestWayDown) {
    struct Case {
        const char* what;
        int coins;
        int ceiling;
        std::optional<int> keepOns;
    };
    for (const Case& c : std::initializer_list<Case>{
             {"already there", 50, 50, std::nullopt},
             {"one keep-on is enough", 914, 50, 1},
             {"two keep-ons in one level", 2830, 50, 2},
             {"the last two figures can't be kept on down, so a win changes them", 18360, 50, 0},
             {"too few coins to keep on: wins until there are enough", 70, 50, 0},
         }) {
        const std::optional<SpendingLevel> level = NextSpendingLevel(c.coins, c.ceiling, Shipped, 30);
        ASSERT_EQ(level.has_value(), c.keepOns.has_value()) << c.what;
        if (level) {
            EXPECT_EQ(level->keepOns, *c.keepOns) << c.what;
        }
    }
}

TEST(SpendingTest, EveryBalanceReachesTheCeilingNeverBelowNothingWithinTheLevelsAllowed) {
    int most = 0;
    for (int coins = 51; coins <= 30000; coins += 37) {
        const int levels = LevelsToCeiling(coins, 50, Shipped, 30);
        ASSERT_GE(levels, 1) << coins;
        most = std::max(most, levels);
    }
    EXPECT_LE(most, 30);
}

TEST(SpendingTest, ALevelKeepsOnNoMoreOftenThanItsBobbinsAllow) {
    // 900, 1900 and 2900 in one level leave 5 of 5705; one keep-on a level takes longer, but gets there too.
    EXPECT_EQ(NextSpendingLevel(5705, 50, Shipped, 30)->keepOns, 3);
    LevelPrices oneAtATime = Shipped;
    oneAtATime.mostKeepOns = 1;
    for (int coins = 5705; coins <= 9000; coins += 113) {
        const std::optional<SpendingLevel> level = NextSpendingLevel(coins, 50, oneAtATime, 60);
        ASSERT_TRUE(level) << coins;
        EXPECT_LE(level->keepOns, 1) << coins;
        EXPECT_GE(LevelsToCeiling(coins, 50, oneAtATime, 60), 1) << coins;
    }
}

TEST(SpendingTest, NoPlanWhereNoWayIsFound) {
    // Two levels can't take 18360 coins down to 50; with neither wins nor keep-ons nothing moves.
    EXPECT_FALSE(NextSpendingLevel(18360, 50, Shipped, 2));
    EXPECT_FALSE(NextSpendingLevel(500, 50, LevelPrices{}, 30));
}

}  // namespace
