#include <set>
#include <string>

#include <gtest/gtest.h>

#include "backend/Backend.h"
#include "engine/core/Calendar.h"
#include "engine/core/DateTime.h"
#include "engine/json/Json.h"
#include "support/InProcessBackendTest.h"

using namespace engine;
using namespace engine::http;

namespace {

/// The backend on a clock that the test moves.
class TournamentScheduleTest : public InProcessBackendTest {
protected:
    TournamentScheduleTest() : InProcessBackendTest(DateTime::Utc(2026, 3, 10, 10).Ticks()) {}

    Json Post(const std::string& path, const Json& body) {
        const Response response = Signed("/proxy/api/v1" + path, body.Dump());
        EXPECT_EQ(response.status, 200) << path << " " << response.body;
        return Json::TryParse(response.body).value_or(Json());
    }

    /// The listed run of a tournament.
    Json RunOf(int tournamentId) {
        const Json list = Post("/tournament/all", Json::Object().Set("user_id", "u1"));
        for (const Json& run : list["tournaments"].Items()) {
            if (run["id"].AsInt() == tournamentId) return run;
        }
        return Json();
    }
};

}  // namespace

TEST_F(TournamentScheduleTest, TheLeaguesTwoTournamentsTakeTurnsWithNoGap) {
    for (int day = 0; day < 4; ++day) {
        const Json normal = RunOf(1);
        const Json allStars = RunOf(2);
        const bool normalRuns = normal["state"].AsInt().value_or(-1) == 1;
        const Json& running = normalRuns ? normal : allStars;
        const Json& next = normalRuns ? allStars : normal;
        EXPECT_EQ(normalRuns, day % 2 == 0) << "day " << day << ": they take turns";
        EXPECT_EQ(running["state"].AsInt().value_or(-1), 1) << "day " << day;
        EXPECT_EQ(next["state"].AsInt().value_or(-1), 0) << "day " << day << ": the other waits";
        EXPECT_EQ(next["start_date"].AsLong().value_or(-1), running["end_date"].AsLong().value_or(-2))
            << "day " << day << ": no gap";
        now += 86400 * Calendar::TicksPerSecond;
    }
}

TEST_F(TournamentScheduleTest, SteadyPlayCanWinAndIdlingDrops) {
    Post("/player", Json::Object().Set("user_id", "u1").Set("locale", "en_US"));
    Post("/player", Json::Object().Set("user_id", "u2").Set("locale", "en_US"));
    const Json run = RunOf(1)["state"].AsInt().value_or(-1) == 1 ? RunOf(1) : RunOf(2);
    const Json join = Json::Object()
                          .Set("tournament_id", run["id"].AsInt().value_or(0))
                          .Set("schedule_id", run["schedule_id"].AsInt().value_or(0))
                          .Set("segment_id", 0);
    Post("/tournament/join", Json(join).Set("user_id", "u1"));
    Post("/tournament/join", Json(join).Set("user_id", "u2"));
    // Fifteen first-try wins in the day, three of them of hard levels.
    Post("/tournament/score", Json(join).Set("user_id", "u1").Set("score", 12 * 2 + 3 * 4));
    now = (Calendar::UnixEpochTicks + run["end_date"].AsLong().value_or(0) * Calendar::TicksPerSecond) - 1;
    const Json board = Post("/tournament/get_board", Json(join).Set("user_id", "u1"))["board_players"];
    const auto players = board.Items();
    ASSERT_EQ(players.size(), 21u) << "nineteen rivals and the two players";
    const std::string steady = Post("/player", Json::Object().Set("user_id", "u1"))["social_id"].AsText();
    const std::string idle = Post("/player", Json::Object().Set("user_id", "u2"))["social_id"].AsText();
    size_t steadyRank = 0;
    size_t idleRank = 0;
    for (size_t i = 0; i < players.size(); ++i) {
        if (players[i]["social_id"].AsText() == steady) steadyRank = i + 1;
        if (players[i]["social_id"].AsText() == idle) idleRank = i + 1;
    }
    EXPECT_EQ(steadyRank, 1u);
    EXPECT_EQ(idleRank, players.size());
}

TEST_F(TournamentScheduleTest, RivalsPlayInTheLeagueOfTheGroupJoinedEachUnderANameOfItsOwn) {
    const Json run = RunOf(1)["state"].AsInt().value_or(-1) == 1 ? RunOf(1) : RunOf(2);
    for (const int league : {0, 3, 5}) {
        const std::string user = "u" + std::to_string(league);
        Post("/player", Json::Object().Set("user_id", user).Set("locale", "en_US"));
        const Json join = Json::Object()
                              .Set("user_id", user)
                              .Set("tournament_id", run["id"].AsInt().value_or(0))
                              .Set("schedule_id", run["schedule_id"].AsInt().value_or(0))
                              .Set("segment_id", league);
        Post("/tournament/join", join);
        const Json board = Post("/tournament/get_board", join)["board_players"];
        int rivals = 0;
        std::set<std::string> names;
        for (const Json& player : board.Items()) {
            if (!player["social_id"].AsText().starts_with("tr")) continue;
            ++rivals;
            EXPECT_EQ(player["badge"].AsInt(), league) << player["social_id"].AsText();
            // Two rivals of one name on a board read as one player listed twice.
            EXPECT_TRUE(names.insert(player["player_name"].AsText()).second) << player["player_name"].AsText();
        }
        EXPECT_EQ(rivals, 19) << "league " << league;
    }
}

TEST_F(TournamentScheduleTest, AScoreSentAgainUnderItsDateIsTakenOnceAndAClaimMadeAgainIsToldTheResult) {
    Post("/player", Json::Object().Set("user_id", "u1").Set("locale", "en_US"));
    const Json run = RunOf(1)["state"].AsInt().value_or(-1) == 1 ? RunOf(1) : RunOf(2);
    const Json join = Json::Object()
                          .Set("user_id", "u1")
                          .Set("tournament_id", run["id"].AsInt().value_or(0))
                          .Set("schedule_id", run["schedule_id"].AsInt().value_or(0))
                          .Set("segment_id", 2);
    Post("/tournament/join", join);
    const auto queued = [](int score, int64_t date) {
        return Json::Object().Set("score", score).Set("date", date).Set("online", false);
    };
    // A score taken whose answer was lost, queued under the date it went out with and sent again with one more.
    EXPECT_EQ(Post("/tournament/score", Json(join).Set("score", 7).Set("date", 1000))["added_score"].AsInt(), 7);
    const Json again = Json(join).Set("player_scores", Json::Array().Add(queued(7, 1000)).Add(queued(4, 1001)));
    EXPECT_EQ(Post("/tournament/scores", again)["added_score"].AsInt(), 4);
    EXPECT_EQ(Post("/tournament/scores", again)["added_score"].AsInt(), 0) << "a flush whose answer was lost";
    // Another score of the same size at another date, and one without a date, as an older game sends, both count.
    EXPECT_EQ(Post("/tournament/score", Json(join).Set("score", 7).Set("date", 1002))["added_score"].AsInt(), 7);
    EXPECT_EQ(Post("/tournament/score", Json(join).Set("score", 2))["added_score"].AsInt(), 2);
    const std::string self = Post("/player", Json::Object().Set("user_id", "u1"))["social_id"].AsText();
    const auto ownScore = [&](const Json& board) {
        for (const Json& player : board.Items()) {
            if (player["social_id"].AsText() == self) return player["score"].AsInt().value_or(-1);
        }
        return -1;
    };
    EXPECT_EQ(ownScore(Post("/tournament/get_board", join)["board_players"]), 7 + 4 + 7 + 2);

    now = (Calendar::UnixEpochTicks + run["end_date"].AsLong().value_or(0) * Calendar::TicksPerSecond) + 60;
    const Json board = Post("/tournament/get_board", join)["board_players"];
    for (int claim = 0; claim < 2; ++claim) {
        const Json claimed = Post("/tournament/result/claim", join);
        EXPECT_EQ(claimed["tournament"]["id"].AsInt(), run["id"].AsInt()) << "claim " << claim;
        EXPECT_EQ(claimed["tournament"]["schedule_id"].AsInt(), run["schedule_id"].AsInt()) << "claim " << claim;
        EXPECT_EQ(claimed["tournament"]["state"].AsInt(), 2) << "claim " << claim;
        EXPECT_EQ(claimed["board_players"].Dump(), board.Dump()) << "claim " << claim << ": the board as it ended";
        EXPECT_EQ(ownScore(claimed["board_players"]), 20) << "claim " << claim;
        EXPECT_TRUE(Post("/tournament/result", join)["tournaments"].Items().empty()) << "claim " << claim;
    }
}
