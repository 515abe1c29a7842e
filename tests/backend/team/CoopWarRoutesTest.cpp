/*
 * Plays the team's weekly coop event and the team war through signed requests. The fixture creates
 * the three players, then u1's team, then u2's membership; u3 remains outside and stands for
 * players whose scores both events refuse. Moving the clock forward ends the week, after which the
 * tests look at what remains to be claimed and at the outcome of the war.
 */
#include <gtest/gtest.h>

#include "backend/Backend.h"
#include "engine/core/DateTime.h"
#include "engine/json/Json.h"
#include "support/InProcessBackendTest.h"

using namespace engine;
using namespace engine::http;

namespace {

/// u1 and u2 in one team, u3 in none, on a clock that the test moves.
class CoopWarRoutesTest : public InProcessBackendTest {
protected:
    /// A Tuesday: the war's first phase runs.
    CoopWarRoutesTest() : InProcessBackendTest(DateTime::Utc(2026, 3, 10, 12).Ticks()) {
        for (const char* user : {"u1", "u2", "u3"}) Post(user, "/player", Json::Object());
        team = Post("u1", "/team/create",
                    Json::Object()
                        .Set("badge", 0)
                        .Set("capacity", 0)
                        .Set("name", "Purl Jam")
                        .Set("required_level", 0)
                        .Set("team_type", 0)
                        .Set("description", Json()))["team_id"]
                   .AsText();
        Post("u2", "/team/join", Json::Object().Set("team_id", team));
    }

    // body is a copy, so adding the user id leaves the caller's object alone. Refusals are parsed
    // as well, so they have to carry JSON.
    Json Post(const std::string& userId, const std::string& path, Json body, int status = 200) {
        const Response response = Signed("/proxy/api/v1" + path, body.Set("user_id", userId).Dump());
        EXPECT_EQ(response.status, status) << path << " " << response.body;
        return Json::Parse(response.body);
    }

    std::string team;
};

}  // namespace

TEST_F(CoopWarRoutesTest, ATeamsPointsOpenTheCoopRewardsWhichEachMemberClaimsOnce) {
    const auto add = [&](const char* user, int64_t score, int status = 200) {
        Post(user, "/team_coop_event/increment", Json::Object().Set("coop_event_id", 1).Set("score", score), status);
    };
    add("u1", 700);
    add("u2", 400);
    // Without a team the answer is 409, and a score of 0 gives 400; neither counts, so the total
    // stays 700 + 400 = 1100.
    add("u3", 10, 409);
    add("u1", 0, 400);
    const Json event = Post("u2", "/team_coop_event", Json::Object().Set("coop_event_id", 1));
    EXPECT_EQ(event["total_score"].AsLong(), 1100);
    ASSERT_EQ(event["members"].Items().size(), 2u);
    EXPECT_EQ(event["members"].Items()[0]["score"].AsInt(), 700);
    const int64_t schedule = event["schedule_id"].AsLong().value_or(0);
    const auto claim = [&](const char* user, int reward, int status = 200) {
        Post(user, "/team_coop_event/set_claimed",
             Json::Object().Set("coop_event_id", 1).Set("reward_id", reward).Set("schedule_id", schedule), status);
    };
    // Repeating a claim succeeds again. Reward 2 is not opened by 1100 points, hence 403, and
    // reward 9 does not exist, hence 404.
    claim("u1", 1);
    claim("u1", 1);
    claim("u1", 2, 403);
    claim("u1", 9, 404);
    const Json after = Post("u1", "/team_coop_event", Json::Object().Set("coop_event_id", 1));
    // A missing field fails here and in the next check, as each fallback is the opposite of what
    // is expected.
    EXPECT_TRUE(after["rewards"].Items()[0]["claimed"].AsBool().value_or(false));
    EXPECT_FALSE(Post("u2", "/team_coop_event", Json::Object().Set("coop_event_id", 1))["rewards"]
                     .Items()[0]["claimed"]
                     .AsBool()
                     .value_or(true))
        << "each member claims for themselves";

    now += TimeSpan::TicksPerDay * 7;
    const Json ended = Post("u2", "/team_coop_event/check_rewards", Json::Object());
    EXPECT_EQ(ended["schedule_id"].AsLong(), schedule) << "u2 still has reward 1 of the ended week to claim";
    // u1 has nothing of the ended week left to claim and gets the new schedule, one higher.
    EXPECT_EQ(Post("u1", "/team_coop_event/check_rewards", Json::Object())["schedule_id"].AsLong(), schedule + 1);
}

TEST_F(CoopWarRoutesTest, AWarTakesScoresForItsRunningPhaseOnlyRanksTheMembersAndEndsOnSunday) {
    const auto add = [&](const char* user, int64_t score, int phase, int status = 200) {
        return Post(user, "/team_war/add_score",
                    Json::Object().Set("team_war_id", "w1").Set("score", score).Set("phase", phase), status);
    };
    // Kept from before the other scores, so phase 1 shows 5000 here and the rival can be compared
    // after the end.
    const Json state = add("u1", 5000, 1)["state"];
    add("u2", 300, 1);
    // On the Tuesday only phase 1 runs, so phase 2 gives 409; phase 4 is not one of the three and
    // gives 400.
    add("u2", 300, 2, 409);
    add("u3", 300, 1, 409);
    add("u1", 300, 4, 400);
    EXPECT_EQ(state["outcome"].AsText(), "unfinished");
    EXPECT_EQ(state["phase_1_start_date"].AsText(), "2026-03-09T00:00:00Z");
    EXPECT_EQ(state["end_date"].AsText(), "2026-03-15T00:00:00Z");
    ASSERT_EQ(state["phases"].Items().size(), 3u);
    EXPECT_EQ(state["phases"].Items()[0]["mine"]["phase_score"].AsLong(), 5000);

    // u3 may read a team's ranking without being in one; the highest score stands first.
    const Json board = Post("u3", "/team_war/ranking", Json::Object().Set("team_war_id", "w1").Set("team_id", team));
    ASSERT_EQ(board["ranking"]["board"].Items().size(), 2u);
    EXPECT_EQ(board["ranking"]["board"].Items()[0]["score"].AsLong(), 5000);
    // The refused 300 for phase 2 left no entry, so that phase's board is empty.
    EXPECT_TRUE(Post("u1", "/team_war/phase_ranking",
                     Json::Object().Set("team_war_id", "w1").Set("team_id", Json()).Set("phase", 2))["ranking"]["board"]
                    .Items()
                    .empty());

    now = DateTime::Utc(2026, 3, 15, 1).Ticks();
    const Json over = Post("u2", "/team_war/state", Json::Object().Set("team_war_id", "w1"))["state"];
    EXPECT_NE(over["outcome"].AsText(), "unfinished");
    EXPECT_EQ(over["enemy_team_id"].AsText(), state["enemy_team_id"].AsText()) << "the rival stays the week's";
    // The rival has points in the third phase although the test sent none for it.
    EXPECT_GT(over["phases"].Items()[2]["enemy"]["phase_score"].AsLong().value_or(0), 0);
    add("u1", 10, 3, 409);
}
