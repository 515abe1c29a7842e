/*
 * Checks the wording of the league button's cutoff time against a table of second counts.
 */
#include <gtest/gtest.h>

#include "game/league/button/LeagueMainButtonController.h"

using namespace vintral;

TEST(LeagueMainButton, CutoffReadsInWholeHoursOrAtLeastOneMinute) {
    const struct {
        // Units are cut, not rounded: 119 seconds is one short of two minutes yet reads "1
        // minute", as do zero and below.
        int seconds;
        const char* words;
    } cases[] = {
        {7200, "2 hours"}, {3600, "1 hour"}, {5399, "1 hour"}, {3599, "59 minutes"}, {120, "2 minutes"},
        {119, "1 minute"}, {90, "1 minute"}, {0, "1 minute"},  {-30, "1 minute"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(LeagueMainButtonController::FormatCutoffDuration(c.seconds), c.words) << c.seconds;
}
