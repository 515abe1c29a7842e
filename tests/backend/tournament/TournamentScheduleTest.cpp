/*
 * Tests the league's tournaments against an in-process backend whose clock, now, the tests move by
 * hand. RunOf reads a tournament's current run, whose id and schedule id every later request must
 * name, so a test finds the running one first and then joins it. The first tests cover the turns
 * of the two tournaments, the rivals on a board, repeated scores and claims. A second fixture
 * joins two players beforehand and tests the limits: the largest total, dates too far ahead, how
 * long dates are kept, and requests outside the run. Run dates are in Unix seconds and the clock
 * is in ticks, so moving to a run's end needs a conversion.
 */
#include <limits>
#include <set>
#include <string>

#include <gtest/gtest.h>

#include "backend/Backend.h"
#include "engine/core/Calendar.h"
#include "engine/core/DateTime.h"
#include "engine/json/Json.h"
#include "engine/store/Sql.h"
#include "support/InProcessBackendTest.h"

using namespace engine;
using namespace engine::http;

namespace {

/// The backend on a clock that the test moves.
class TournamentScheduleTest : public InProcessBackendTest {
protected:
    // Ten in the morning UTC, a time at which tournament 1 is the running one, as the first test
    // relies on.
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
        // A tournament that is not listed gives an empty Json, whose state then reads as the
        // caller's default and matches no real state.
        return Json();
    }
};

}  // namespace

TEST_F(TournamentScheduleTest, TheLeaguesTwoTournamentsTakeTurnsWithNoGap) {
    // Four days show each tournament running twice. State 0 is waiting, 1 is running and 2 is
    // ended.
    for (int day = 0; day < 4; ++day) {
        const Json normal = RunOf(1);
        const Json allStars = RunOf(2);
        const bool normalRuns = normal["state"].AsInt().value_or(-1) == 1;
        // When tournament 1 is not running, the other is taken to be, and the check of its state
        // below confirms it.
        const Json& running = normalRuns ? normal : allStars;
        const Json& next = normalRuns ? allStars : normal;
        EXPECT_EQ(normalRuns, day % 2 == 0) << "day " << day << ": they take turns";
        EXPECT_EQ(running["state"].AsInt().value_or(-1), 1) << "day " << day;
        EXPECT_EQ(next["state"].AsInt().value_or(-1), 0) << "day " << day << ": the other waits";
        // The two defaults differ on purpose: with both dates missing, equal defaults would pass
        // as no gap.
        EXPECT_EQ(next["start_date"].AsLong().value_or(-1), running["end_date"].AsLong().value_or(-2))
            << "day " << day << ": no gap";
        // A run lasts a day, so one day on, at the same hour, the other has its turn.
        now += 86400 * Calendar::TicksPerSecond;
    }
}

TEST_F(TournamentScheduleTest, SteadyPlayCanWinAndIdlingDrops) {
    Post("/player", Json::Object().Set("user_id", "u1").Set("locale", "en_US"));
    Post("/player", Json::Object().Set("user_id", "u2").Set("locale", "en_US"));
    // Takes whichever tournament runs now, so the test does not depend on the day the clock starts
    // at.
    const Json run = RunOf(1)["state"].AsInt().value_or(-1) == 1 ? RunOf(1) : RunOf(2);
    const Json join = Json::Object()
                          .Set("tournament_id", run["id"].AsInt().value_or(0))
                          .Set("schedule_id", run["schedule_id"].AsInt().value_or(0))
                          .Set("segment_id", 0);
    Post("/tournament/join", Json(join).Set("user_id", "u1"));
    Post("/tournament/join", Json(join).Set("user_id", "u2"));
    // Fifteen first-try wins in the day, three of them of hard levels.
    Post("/tournament/score", Json(join).Set("user_id", "u1").Set("score", 12 * 2 + 3 * 4));
    // The end is turned from Unix seconds into ticks, less one tick: the last moment of the run,
    // when rivals have had the whole day to score.
    now = (Calendar::UnixEpochTicks + run["end_date"].AsLong().value_or(0) * Calendar::TicksPerSecond) - 1;
    // Each request copies the shared part before adding to it, so one player's fields do not reach
    // the next request.
    const Json board = Post("/tournament/get_board", Json(join).Set("user_id", "u1"))["board_players"];
    const auto players = board.Items();
    ASSERT_EQ(players.size(), 21u) << "nineteen rivals and the two players";
    const std::string steady = Post("/player", Json::Object().Set("user_id", "u1"))["social_id"].AsText();
    const std::string idle = Post("/player", Json::Object().Set("user_id", "u2"))["social_id"].AsText();
    // Ranks count from 1, so 0 means that the player was not on the board and fails both checks.
    size_t steadyRank = 0;
    size_t idleRank = 0;
    for (size_t i = 0; i < players.size(); ++i) {
        if (players[i]["social_id"].AsText() == steady) steadyRank = i + 1;
        if (players[i]["social_id"].AsText() == idle) idleRank = i + 1;
    }
    EXPECT_EQ(steadyRank, 1u);
    // With no score u2 comes last, so every rival must have scored by the end of the run.
    EXPECT_EQ(idleRank, players.size());
}

TEST_F(TournamentScheduleTest, RivalsPlayInTheLeagueOfTheGroupJoinedEachUnderANameOfItsOwn) {
    const Json run = RunOf(1)["state"].AsInt().value_or(-1) == 1 ? RunOf(1) : RunOf(2);
    // Each league gets a player of its own, since all three join the same run and must be put on
    // different boards.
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
            // Rivals are known by the start of their social id, and the player who joined is
            // passed over.
            if (!player["social_id"].AsText().starts_with("tr")) continue;
            ++rivals;
            // A rival's badge carries the league's number, so it shows that the rivals were made
            // for the group joined and not for a fixed one.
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
    // A score as it stands in a queue: made offline, under the date it was first sent with.
    const auto queued = [](int score, int64_t date) {
        return Json::Object().Set("score", score).Set("date", date).Set("online", false);
    };
    // A score taken whose answer was lost, queued under the date it went out with and sent again with one more.
    EXPECT_EQ(Post("/tournament/score", Json(join).Set("score", 7).Set("date", 1000))["added_score"].AsInt(), 7);
    // The 7 under date 1000 has been counted, so this queue adds only the 4 under 1001.
    const Json again = Json(join).Set("player_scores", Json::Array().Add(queued(7, 1000)).Add(queued(4, 1001)));
    EXPECT_EQ(Post("/tournament/scores", again)["added_score"].AsInt(), 4);
    EXPECT_EQ(Post("/tournament/scores", again)["added_score"].AsInt(), 0) << "a flush whose answer was lost";
    // Another score of the same size at another date, and one without a date, as an older game sends, both count.
    EXPECT_EQ(Post("/tournament/score", Json(join).Set("score", 7).Set("date", 1002))["added_score"].AsInt(), 7);
    EXPECT_EQ(Post("/tournament/score", Json(join).Set("score", 2))["added_score"].AsInt(), 2);
    const std::string self = Post("/player", Json::Object().Set("user_id", "u1"))["social_id"].AsText();
    // Finds the player's own line by social id, and gives -1 if it is not there, so a missing
    // player is not mistaken for a score of 0.
    const auto ownScore = [&](const Json& board) {
        for (const Json& player : board.Items()) {
            if (player["social_id"].AsText() == self) return player["score"].AsInt().value_or(-1);
        }
        return -1;
    };
    // What was added is 7, 4, 0, 7 and 2, which makes 20.
    EXPECT_EQ(ownScore(Post("/tournament/get_board", join)["board_players"]), 7 + 4 + 7 + 2);

    // Just past the end, by 60 ticks, so that the run can be claimed.
    now = (Calendar::UnixEpochTicks + run["end_date"].AsLong().value_or(0) * Calendar::TicksPerSecond) + 60;
    // Read before any claim, so that both claims can be compared with it.
    const Json board = Post("/tournament/get_board", join)["board_players"];
    for (int claim = 0; claim < 2; ++claim) {
        const Json claimed = Post("/tournament/result/claim", join);
        EXPECT_EQ(claimed["tournament"]["id"].AsInt(), run["id"].AsInt()) << "claim " << claim;
        EXPECT_EQ(claimed["tournament"]["schedule_id"].AsInt(), run["schedule_id"].AsInt()) << "claim " << claim;
        EXPECT_EQ(claimed["tournament"]["state"].AsInt(), 2) << "claim " << claim;
        // Compares the whole board as text: rivals, order and scores must stay as they were,
        // however often the claim is made.
        EXPECT_EQ(claimed["board_players"].Dump(), board.Dump()) << "claim " << claim << ": the board as it ended";
        EXPECT_EQ(ownScore(claimed["board_players"]), 20) << "claim " << claim;
        // Once claimed, the run is no longer listed among the results that wait, and a second
        // claim does not bring it back.
        EXPECT_TRUE(Post("/tournament/result", join)["tournaments"].Items().empty()) << "claim " << claim;
    }
}

namespace {

/// The running run of the league's two tournaments, joined by each player in group 2.
class TournamentScoresTest : public TournamentScheduleTest {
protected:
    TournamentScoresTest() {
        for (const char* player : {"u1", "u2"}) {
            Post("/player", Json::Object().Set("user_id", player).Set("locale", "en_US"));
        }
        // The run must be found before the joins below, because Of reads its ids from it.
        run = RunOf(1)["state"].AsInt().value_or(-1) == 1 ? RunOf(1) : RunOf(2);
        for (const char* player : {"u1", "u2"}) Post("/tournament/join", Of(player).Set("segment_id", 2));
    }

    // Names the player and the run but no group, as only the join needs one. Callers add the rest
    // of the body.
    Json Of(const std::string& player) const {
        return Json::Object()
            .Set("user_id", player)
            .Set("tournament_id", run["id"].AsInt().value_or(0))
            .Set("schedule_id", run["schedule_id"].AsInt().value_or(0));
    }

    // Whole seconds since the Unix epoch, the unit in which scores carry their dates.
    int64_t NowSeconds() const { return (now - Calendar::UnixEpochTicks) / Calendar::TicksPerSecond; }

    /// `count` queued scores of `score` under dates from `date` on, sent in one request.
    Response SendScores(const std::string& player, int score, int64_t date, int count = 1) {
        Json scores = Json::Array();
        for (int i = 0; i < count; ++i) {
            // Each score gets its own second, from date to date + count - 1. Under one shared
            // date, the later ones would count as repeats.
            scores.Add(Json::Object().Set("score", score).Set("date", date + i).Set("online", false));
        }
        // Returns the response unchecked, so that callers can look at a status as well as the
        // amount added.
        return Signed("/proxy/api/v1/tournament/scores", Of(player).Set("player_scores", scores).Dump());
    }

    int64_t OwnScore(const std::string& player) {
        // The social id is fetched anew on each call, so any player the backend knows can be
        // looked up.
        const std::string self = Post("/player", Json::Object().Set("user_id", player))["social_id"].AsText();
        const Json board = Post("/tournament/get_board", Of(player))["board_players"];
        for (const Json& entry : board.Items()) {
            if (entry["social_id"].AsText() == self) return entry["score"].AsLong().value_or(-1);
        }
        return -1;
    }

    /// The dates of scores taken that the store keeps, of one player or of all.
    int64_t DatesKept(const std::string& player = "") {
        // Opens the backend's database file a second time, as no route tells which dates are kept.
        engine::Sql::Database store(folder / "backend.db");
        return engine::Sql::AsInt(*store.QueryValue(
            "SELECT count(*) FROM tournament_scores_taken WHERE ? = '' OR user_id = ?", {player, player}));
    }

    void AfterTheEnd(int64_t seconds) {
        // Sets the clock from the run's end and not from where it stands, so repeated calls do not
        // add up.
        now = Calendar::UnixEpochTicks + (run["end_date"].AsLong().value_or(0) + seconds) * Calendar::TicksPerSecond;
    }

    Json run;
};

}  // namespace

TEST_F(TournamentScoresTest, ARunsTotalStopsAtTheLargestThatABoardsReaderHolds) {
    // 2,147,483,647, the largest 32-bit signed number.
    constexpr int64_t Largest = std::numeric_limits<int32_t>::max();
    int64_t added = 0;
    int64_t date = NowSeconds();
    // 500 of the largest score a level gives at a time, past the total that an int holds.
    for (int batch = 0; batch < 43; ++batch, date += 500) {
        const Response response = SendScores("u1", 100000, date, 500);
        ASSERT_EQ(response.status, 200) << response.body;
        // A missing answer counts as -1, which throws the sum off and fails the check below.
        added += Json::TryParse(response.body).value_or(Json())["added_score"].AsLong().value_or(-1);
    }
    EXPECT_EQ(added, Largest) << "each answer tells what it added, and the last added less";
    EXPECT_EQ(OwnScore("u1"), Largest);
    // The date is one not used before, so 0 is added because the total is full and not because the
    // score is a repeat.
    const Response more = SendScores("u1", 100000, date);
    EXPECT_EQ(Json::TryParse(more.body).value_or(Json())["added_score"].AsLong(), 0) << more.body;
    EXPECT_EQ(OwnScore("u1"), Largest) << "it never wraps";
    EXPECT_GT(OwnScore("u2"), -1) << "the other's board reads";

    // A total past it, as a store of a backend that added without bound holds, shows as the largest, and a score
    // added to it adds nothing.
    engine::Sql::Database(folder / "backend.db")
        .Execute("UPDATE tournament_entries SET score = 9000000000 WHERE user_id = 'u2'");
    // The stored 9,000,000,000 was written past the backend's own limit, so the limit has to hold
    // on reading as well.
    EXPECT_EQ(OwnScore("u2"), Largest);
    // u2's first score, so again it cannot be a repeat, and adding it must not bring the stored
    // total into the answer.
    const Response over = SendScores("u2", 5, NowSeconds());
    EXPECT_EQ(Json::TryParse(over.body).value_or(Json())["added_score"].AsLong(), 0) << over.body;
    EXPECT_EQ(OwnScore("u2"), Largest);
}

TEST_F(TournamentScoresTest, AScoresDateFarAheadOfTheBackendsClockIsRefusedAndOneFarBehindIsTaken) {
    constexpr int64_t Day = 86400;
    // Taken once, so all cases are measured from the same moment of the backend's clock.
    const int64_t at = NowSeconds();
    struct Case {
        const char* what;
        int64_t date;
        bool taken;
    };
    // Gives -1 if the answer names no amount, which tells a failed request from one that added 0.
    const auto added = [](const Response& response) {
        return Json::TryParse(response.body).value_or(Json())["added_score"].AsLong().value_or(-1);
    };
    // A device's clock far behind the backend's, a year or a day out either way, and far ahead.
    for (const Case& c : {Case{"far behind", 1000, true}, Case{"a year behind", at - 365 * Day, true},
                          Case{"a day behind", at - Day, true}, Case{"a day ahead", at + Day, true},
                          Case{"a year ahead", at + 365 * Day, true}, Case{"past a year ahead", at + 367 * Day, false},
                          Case{"far ahead", 4102444800, false}}) {
        // The cases share one player, so each is judged by how much the total grew.
        const int64_t before = OwnScore("u1");
        const Response single = Signed("/proxy/api/v1/tournament/score",
                                       Of("u1").Set("score", 3).Set("date", c.date).Set("online", true).Dump());
        // A single score with a bad date is refused outright, as there is nothing else in the
        // request to save.
        EXPECT_EQ(single.status, c.taken ? 200 : 400) << c.what << ": " << single.body;
        if (!c.taken) {
            EXPECT_EQ(Json::TryParse(single.body).value_or(Json())["error_code"].AsInt(), 2505) << c.what;
        }
        // In a queue such a date adds nothing, and the others are taken.
        const Response again = SendScores("u1", 3, c.date);
        EXPECT_EQ(again.status, 200) << c.what << ": sent again in a queue: " << again.body;
        EXPECT_EQ(added(again), 0) << c.what << ": the same score again adds nothing";
        // Two scores of 4 at the next two seconds add 8, and with the single 3 each accepted case
        // adds 11.
        EXPECT_EQ(added(SendScores("u1", 4, c.date + 1, 2)), c.taken ? 8 : 0) << c.what;
        EXPECT_EQ(OwnScore("u1") - before, c.taken ? 3 + 4 + 4 : 0) << c.what << ": taken once, or not at all";
    }

    // A clock that stood far ahead and was put right: the queue holds scores of both, and the right ones count.
    Json mixed = Json::Array();
    // The bad dates stand between the good ones, so a backend that stopped at the first bad one
    // would miss the rest. Two scores of 6 are taken, which makes 12.
    for (const int64_t date : {at + 400 * Day, at + 10, at + 400 * Day + 1, at + 11}) {
        mixed.Add(Json::Object().Set("score", 6).Set("date", date).Set("online", false));
    }
    const int64_t before = OwnScore("u1");
    const Response both = Signed("/proxy/api/v1/tournament/scores", Of("u1").Set("player_scores", mixed).Dump());
    EXPECT_EQ(both.status, 200) << both.body;
    EXPECT_EQ(added(both), 12);
    EXPECT_EQ(OwnScore("u1") - before, 12);
    // Five accepted cases kept three dates each, the single one and two from the queue, and the
    // mixed queue kept two: 17.
    EXPECT_EQ(DatesKept("u1"), 5 * 3 + 2) << "the dates far ahead are kept by none";
}

TEST_F(TournamentScoresTest, TheDatesOfARunsScoresGoOnceItIsClaimedOrADayPastItsEnd) {
    const int64_t at = NowSeconds();
    for (const char* player : {"u1", "u2"}) {
        // If each of these 500 kept its date, the count below would be far above 4, which is two
        // scores of 5 for each player.
        EXPECT_EQ(SendScores(player, 5, at, 2).status, 200);
        // Scores of 0 add nothing however often they come, and keep nothing.
        EXPECT_EQ(SendScores(player, 0, at + 10, 500).status, 200);
    }
    EXPECT_EQ(DatesKept(), 4);
    // The same two dates again. They are still kept, so the total stays at 5 + 5.
    EXPECT_EQ(SendScores("u1", 5, at, 2).status, 200);
    EXPECT_EQ(OwnScore("u1"), 10) << "while the run runs, a score sent again counts once";

    AfterTheEnd(60);
    // u1 claims and u2 does not, which separates the clearing by claim from the clearing by age.
    Post("/tournament/result/claim", Of("u1"));
    EXPECT_EQ(DatesKept("u1"), 0) << "a claimed run's dates go at once";
    EXPECT_EQ(DatesKept("u2"), 2) << "the other's stay for the bound";
    // A minute short of a day past the end. u1's repeated claim is there to give the backend a
    // chance to clear old dates.
    AfterTheEnd(86400 - 60);
    Post("/tournament/result/claim", Of("u1"));
    EXPECT_EQ(DatesKept("u2"), 2) << "within a day of the end";
    // Two minutes later the day has passed, and the same claim by u1 now clears u2's dates too.
    AfterTheEnd(86400 + 60);
    Post("/tournament/result/claim", Of("u1"));
    EXPECT_EQ(DatesKept(), 0) << "a day past the end, every player's go";
    // Only the marks against repeats are cleared. The scores they stood for remain in the total.
    EXPECT_EQ(OwnScore("u2"), 10) << "and the totals stay";
}

TEST_F(TournamentScoresTest, AJoinOrAScoreOfARunNotBegunIsRefusedAsNotBegunAndOfOneEndedAsEnded) {
    // Joins status, error code and message into one text, so a single comparison covers all three
    // and a failure shows the whole refusal.
    const auto refusal = [&](const std::string& path, const Json& body) {
        const Response response = Signed("/proxy/api/v1/tournament" + path, body.Dump());
        const Json error = Json::TryParse(response.body).value_or(Json());
        return std::to_string(response.status) + " " + std::to_string(error["error_code"].AsInt().value_or(0)) + " " +
               error["msg"].AsText();
    };
    const std::string notBegun = "4001 2506 The run has not begun", ended = "4002 2500 The run has ended";
    // Made once and sent both before the start and after the end, so only the clock differs
    // between the two refusals.
    const Json score = Of("u1").Set("score", 5);
    const Json scores = Of("u1").Set("player_scores", Json::Array().Add(Json::Object().Set("score", 5)));

    // The other of the league's two tournaments waits for its turn.
    const Json waiting = RunOf(run["id"].AsInt() == 1 ? 2 : 1);
    ASSERT_EQ(waiting["state"].AsInt(), 0);
    // Of fills in the running run's ids, and these two are then replaced by the waiting one's.
    EXPECT_EQ(refusal("/join", Of("u1")
                                   .Set("tournament_id", waiting["id"].AsInt().value_or(0))
                                   .Set("schedule_id", waiting["schedule_id"].AsInt().value_or(0))),
              notBegun);

    // The run joined, with the clock put back before its start, as when it stood ahead at the run's turn.
    const int64_t start = run["start_date"].AsLong().value_or(0);
    // Two minutes before the start. Both players have already joined, and that must not let a
    // score through.
    now = Calendar::UnixEpochTicks + (start - 120) * Calendar::TicksPerSecond;
    EXPECT_EQ(refusal("/join", Of("u2")), notBegun);
    EXPECT_EQ(refusal("/score", score), notBegun);
    EXPECT_EQ(refusal("/scores", scores), notBegun);

    // A minute past the end, the same three requests must give the other reason.
    AfterTheEnd(60);
    EXPECT_EQ(refusal("/join", Of("u2")), ended);
    EXPECT_EQ(refusal("/score", score), ended);
    EXPECT_EQ(refusal("/scores", scores), ended);
}
