/*
 * Checks the score boards through signed requests to a backend in the test process, on a clock
 * that the tests can move. The fixture registers player u1 first, and the tests then add scores
 * and read the boards back. The league board is full, ranks by points and starts from nothing when
 * its 28 days are over; board 3 keeps its points across that date.
 */
#include <gtest/gtest.h>

#include "backend/Backend.h"
#include "engine/core/Calendar.h"
#include "engine/core/DateTime.h"
#include "engine/json/Json.h"
#include "support/InProcessBackendTest.h"

using namespace engine;
using namespace engine::http;

namespace {

/// The shipped league record's board, and the season that runs from 2 March 2026 for 28 days.
constexpr int LeagueBoard = 1;

int64_t Unix(const DateTime& date) {
    return (date.Ticks() - Calendar::UnixEpochTicks) / Calendar::TicksPerSecond;
}

class SeasonBoardRoutesTest : public InProcessBackendTest {
protected:
    SeasonBoardRoutesTest() : InProcessBackendTest(DateTime::Utc(2026, 3, 10).Ticks()) {
        Post("/proxy/api/v1/player", Json::Object().Set("user_id", "u1").Set("locale", "en_US"));
    }

    Json Post(const std::string& path, const Json& body) {
        const Response response = Signed(path, body.Dump());
        EXPECT_EQ(response.status, 200) << path << " " << response.body;
        return Json::Parse(response.body);
    }

    Json Board(int board = LeagueBoard) {
        return Post("/proxy/api/v1/leaderboard/get_board_ext",
                    Json::Object().Set("user_id", "u1").Set("leaderboard_id", board));
    }

    // Adds to the total and returns the new one, so AddScore(5) after 40 gives 45. A missing score
    // throws in value() and does not pass as 0.
    int64_t AddScore(int64_t score, int board = LeagueBoard) {
        return Post(fmt::format("/proxy/api/v1/leaderboard/{}/score", board), Json::Object()
                                                                                  .Set("user_id", "u1")
                                                                                  .Set("leaderboard_id", board)
                                                                                  .Set("score", score)
                                                                                  .Set("operation", "incr"))["score"]
            .AsLong()
            .value();
    }

    // Places count from 0 and the first match wins; nullopt means that the player is not on the
    // board.
    static std::optional<size_t> PlaceOf(const Json& records, const std::string& socialId) {
        for (size_t index = 0; index < records.Items().size(); ++index) {
            if (records.Items()[index]["social_id"].AsText() == socialId) return index;
        }
        return std::nullopt;
    }

    std::string OwnSocialId() {
        const Json own =
            Post("/proxy/api/v1/leaderboard/get_user", Json::Object().Set("user_id", "u1").Set("leaderboard_id", 1));
        return own["social_id"].AsText();
    }
};

TEST_F(SeasonBoardRoutesTest, IsAFullBoardOfTheSeasonThatLeavesOutAPlayerBeyondIt) {
    const Json board = Board();
    const std::vector<Json>& global = board["global"]["records"].Items();
    ASSERT_EQ(global.size(), 1000u);
    EXPECT_EQ(board["global"]["next"].AsLong(), Unix(DateTime::Utc(2026, 3, 30)));
    // Neighbours may be level, so the order is checked as not rising.
    for (size_t index = 1; index < global.size(); ++index) {
        EXPECT_GE(global[index - 1]["score"].AsLong(), global[index]["score"].AsLong());
    }
    // The league that each entry carries is the one that its points have reached (Cotton from 100, Linen from 250).
    for (size_t index = 0; index < global.size(); ++index) {
        const int64_t score = global[index]["score"].AsLong().value();
        // The highest bound is tested first: 99 gives 0, 100 and 249 give 1, 250 gives 2.
        const int expected = score >= 250 ? 2 : score >= 100 ? 1 : 0;
        ASSERT_EQ(global[index]["badge"].AsInt(), expected) << score;
    }
    // Every simulated player has some points by now: a player with none stands beyond the full board, but is on the
    // shorter board of the country.
    const std::string own = OwnSocialId();
    EXPECT_FALSE(PlaceOf(board["global"]["records"], own));
    const Json& local = board["local"]["records"];
    EXPECT_LT(local.Items().size(), 1000u);
    EXPECT_EQ(PlaceOf(local, own), local.Items().size() - 1);

    // 60 points are enough to pass the lowest of the thousand, so the player now has a place among
    // them.
    EXPECT_EQ(AddScore(60), 60);
    const std::optional<size_t> place = PlaceOf(Board()["global"]["records"], own);
    ASSERT_TRUE(place);
    EXPECT_LT(*place, 1000u);
}

TEST_F(SeasonBoardRoutesTest, StartsAgainEachSeason) {
    AddScore(40);
    EXPECT_EQ(AddScore(5), 45);
    const int64_t leaderBefore = Board()["global"]["records"].Items().at(0)["score"].AsLong().value();

    // One second past the end of the season on 30 March; the next one ends 28 days later, on 27
    // April.
    now = DateTime::Utc(2026, 3, 30, 0, 0, 1).Ticks();
    const Json board = Board();
    EXPECT_EQ(board["global"]["next"].AsLong(), Unix(DateTime::Utc(2026, 4, 27)));
    EXPECT_LT(board["global"]["records"].Items().at(0)["score"].AsLong().value(), leaderBefore);
    // The leader has 0, and as the board ranks downwards, nobody on it has more.
    EXPECT_EQ(board["global"]["records"].Items().at(0)["score"].AsLong(), 0);
    // The old season's points are not the new one's.
    EXPECT_EQ(AddScore(0), 0);
    // Had the 45 old points stayed, this would be 52.
    EXPECT_EQ(AddScore(7), 7);
}

TEST_F(SeasonBoardRoutesTest, OtherBoardsKeepNoSeason) {
    AddScore(40, 3);
    const Json board = Board(3);
    EXPECT_EQ(board["global"]["next"].AsLong(), 0);
    EXPECT_EQ(board["global"]["records"].Items().size(), 101u);
    // The league's season turned on 30 March in between, yet 40 and 1 still add up to 41 here.
    now = DateTime::Utc(2026, 4, 10).Ticks();
    EXPECT_EQ(AddScore(1, 3), 41);
}

}  // namespace
