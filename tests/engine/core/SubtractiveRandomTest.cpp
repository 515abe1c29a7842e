#include <gtest/gtest.h>

#include "engine/core/SubtractiveRandom.h"

using namespace engine;

namespace {

constexpr double Big = 2147483647.0;

/// The recipe's first draws, which every client that repeats them must give too.
TEST(SubtractiveRandomTest, GivesTheRecipesOwnDraws) {
    const std::pair<int32_t, std::array<double, 3>> cases[] = {
        {0, {1559595546, 1755192844, 1649316166}},
        {1, {534011718, 237820880, 1002897798}},
        // The one seed whose size does not fit is taken as the largest.
        {INT32_MIN, {1559595546, 1755192844, 1649316172}},
    };
    for (const auto& [seed, draws] : cases) {
        SubtractiveRandom random(seed);
        for (double draw : draws) EXPECT_DOUBLE_EQ(random.NextDouble() * Big, draw) << seed;
    }
}

TEST(SubtractiveRandomTest, StaysWithinItsRangeOverALongRun) {
    SubtractiveRandom random(-12345);
    for (int i = 0; i < 100000; ++i) {
        const double value = random.NextDouble();
        ASSERT_GE(value, 0.0);
        ASSERT_LT(value, 1.0);
    }
    EXPECT_EQ(random.Next(0), 0);
}

}  // namespace
