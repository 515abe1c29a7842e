/*
 * Tests the team routes inside the test process, by signed requests to the backend's handler, with
 * its store and socket hub in reach. Each test builds its own team with Create, changes it through
 * Ok, and checks refusals by error code through Code. Roles reads the members back through the
 * detail route, while Told reads the messages kept for a channel straight from the store. The last
 * two tests also open sockets on the hub, to see who hears a change as it happens. Roles are
 * numbers: 3 leads, 2 is a co-leader, 1 is a member and 0 has only asked to join.
 */
#include <limits>

#include <gtest/gtest.h>

#include "backend/Backend.h"
#include "backend/Sockets.h"
#include "engine/core/DateTime.h"
#include "engine/json/Json.h"
#include "engine/store/Sql.h"
#include "support/InProcessBackendTest.h"

using namespace engine;
using namespace engine::http;

namespace {

/// Players u1 to u4, each fetched once, acting on the teams through the backend's routes.
class TeamRoutesTest : public InProcessBackendTest {
protected:
    // The backend starts at a fixed time, noon UTC. Fetching each player here gives the social ids
    // by which the routes name a target, while the acting player is named by user id.
    TeamRoutesTest() : InProcessBackendTest(DateTime::Utc(2026, 3, 10, 12).Ticks()) {
        for (const char* user : {"u1", "u2", "u3", "u4"}) {
            social[user] = Json::Parse(Post("/player", Body(user)).body)["social_id"].AsText();
        }
    }
    static Json Body(const std::string& userId) { return Json::Object().Set("user_id", userId); }

    // Hands back the whole response without checking it, so that Ok can demand success and Code
    // can read a refusal.
    Response Post(const std::string& path, const Json& body) { return Signed("/proxy/api/v1" + path, body.Dump()); }

    /// The reply of a request that must succeed.
    Json Ok(const std::string& path, const Json& body) {
        const Response response = Post(path, body);
        EXPECT_EQ(response.status, 200) << path << " " << response.body;
        return Json::Parse(response.body);
    }

    int64_t Code(const std::string& path, const Json& body) {
        // A reply without an error code reads as 0, so a request that is wrongly accepted fails
        // the comparison with the expected code.
        return Json::Parse(Post(path, body).body)["error_code"].AsLong().value_or(0);
    }

    // The user is part of the name, so teams of different leaders can be told apart. Type 0 lets
    // players in at once and type 1 makes them ask first.
    std::string Create(const std::string& user, int type, int capacity = 0) {
        return Ok("/team/create", Body(user)
                                      .Set("badge", 3)
                                      .Set("capacity", capacity)
                                      .Set("name", "Purl Jam " + user)
                                      .Set("required_level", 0)
                                      .Set("team_type", type)
                                      .Set("description", Json()))["team_id"]
            .AsText();
    }

    Json Target(const std::string& actor, const std::string& target) {
        return Body(actor).Set("target_social_id", social[target]);
    }

    /// The team's members as "social id:role", in the record's order.
    std::vector<std::string> Roles(const std::string& teamId) {
        std::vector<std::string> roles;
        // The detail is asked for as u1 whether or not u1 is in the team, as any known player may
        // read it. The team must still exist, or Ok reports a failure.
        const Json team = Ok("/team/detail", Body("u1").Set("team_id", teamId));
        for (const Json& member : team["team_members"].Items()) {
            // Turns the social id back into the short user name, so that expectations stay
            // readable. A stranger shows as "?" and a missing role as -1, and neither matches an
            // expected entry.
            const auto who = std::ranges::find_if(
                social, [&](const auto& entry) { return entry.second == member["social_id"].AsText(); });
            roles.push_back((who == social.end() ? "?" : who->first) + ":" +
                            std::to_string(member["role"].AsInt().value_or(-1)));
        }
        return roles;
    }

    /// The payload types told on a channel, in order.
    std::vector<std::string> Told(const std::string& channel) {
        std::vector<std::string> told;
        // Goes through the server's own access to its store, and so sees what was kept and not
        // only what was sent to sockets.
        server->WithStore([&](Sql::Database& store) {
            for (const Sql::Row& row :
                 store.Query("SELECT payload_type FROM chat_messages WHERE channel = ? ORDER BY seq", {channel})) {
                told.push_back(Sql::AsText(row.at(0)));
            }
        });
        return told;
    }

    std::map<std::string, std::string> social;
};

}  // namespace

TEST_F(TeamRoutesTest, AnOpenTeamTakesAPlayerAtOnceAndTheirRecordsShowTheTeam) {
    const std::string team = Create("u1", 0);
    const Json created = Ok("/team/detail", Body("u2").Set("team_id", team));
    EXPECT_EQ(created["name"].AsText(), "Purl Jam u1");
    EXPECT_EQ(created["capacity"].AsInt(), 50) << "no capacity is the largest";
    EXPECT_TRUE(created["description"].IsNull());
    EXPECT_EQ(created["size"].AsInt(), 1);

    const Json joined = Ok("/team/join", Body("u2").Set("team_id", team));
    EXPECT_EQ(joined["team_type"].AsInt(), 0);
    EXPECT_EQ(joined["size"].AsInt(), 2);
    EXPECT_EQ(Roles(team), (std::vector<std::string>{"u1:3", "u2:1"}));
    // Joining an open team is told as an accepted request, though nobody had to accept it.
    EXPECT_EQ(Told("team_" + team), std::vector<std::string>{"join_accept"});

    const Json player = Ok("/player", Body("u2"));
    EXPECT_EQ(player["team"]["team_id"].AsText(), team);
    EXPECT_EQ(Ok("/player", Body("u3"))["team"].IsNull(), true);
    EXPECT_EQ(Code("/team/join", Body("u2").Set("team_id", team)), 2202) << "a player is in one team at most";
    // The settings are valid in themselves, so the refusal comes from u2 being in a team already.
    EXPECT_EQ(Code("/team/create", Body("u2")
                                       .Set("badge", 0)
                                       .Set("capacity", 0)
                                       .Set("name", "Two")
                                       .Set("required_level", 0)
                                       .Set("team_type", 0)
                                       .Set("description", "")),
              2202);
}

TEST_F(TeamRoutesTest, AClosedTeamsRequestsAreAnsweredByItsLeadersAloneAndRolesAreCheckedOnTheServer) {
    const std::string team = Create("u1", 1);
    Ok("/team/join", Body("u2").Set("team_id", team));
    Ok("/team/join", Body("u3").Set("team_id", team));
    // Asking again succeeds without a second entry, and the list of messages below shows that it
    // is not told again either.
    Ok("/team/join", Body("u3").Set("team_id", team));
    EXPECT_EQ(Roles(team), (std::vector<std::string>{"u1:3", "u2:0", "u3:0"})) << "asked twice, listed once";
    // The same request seen from both sides: u2 lists the teams asked, and the leader lists the
    // players asking.
    EXPECT_EQ(Ok("/team/player_join_requests", Body("u2")).Items()[0]["team_id"].AsText(), team);
    EXPECT_EQ(Ok("/team/join_requests", Body("u1")).Items().size(), 2u);
    EXPECT_EQ(Code("/team/join_requests", Body("u2")), 2203) << "an applicant is not a member";

    Ok("/team/accept", Target("u1", "u2"));
    // u2 now has role 1 and u3 is still waiting, so these four refusals rest on u2's role and not
    // on a missing target.
    EXPECT_EQ(Code("/team/accept", Target("u2", "u3")), 2204) << "a member may not accept";
    EXPECT_EQ(Code("/team/reject", Target("u2", "u3")), 2204);
    EXPECT_EQ(Code("/team/promote_member", Target("u2", "u2")), 2204);
    EXPECT_EQ(Code("/team/kick_member", Target("u2", "u1")), 2204);
    // Raises u2 from 1 to 2. A co-leader may answer requests, as the reject below shows, but may
    // not change roles.
    Ok("/team/promote_member", Target("u1", "u2"));
    EXPECT_EQ(Code("/team/promote_member", Target("u2", "u3")), 2204) << "a co-leader may not promote";
    Ok("/team/reject", Target("u2", "u3"));
    // u2 has the right to accept by now, so the code tells of the missing request and not of the
    // role.
    EXPECT_EQ(Code("/team/accept", Target("u2", "u3")), 2208) << "a rejected request is gone";
    EXPECT_EQ(Roles(team), (std::vector<std::string>{"u1:3", "u2:2"}));

    EXPECT_EQ(Code("/team/kick_member", Target("u2", "u1")), 2204) << "a co-leader may not remove the leader";
    Ok("/team/demote_member", Target("u1", "u2"));
    EXPECT_EQ(Code("/team/demote_member", Target("u1", "u2")), 2204) << "a member is demoted no further";
    // u4 never asked to join, so even the leader gets the code for a target outside the team.
    EXPECT_EQ(Code("/team/kick_member", Target("u1", "u4")), 2207) << "only a teammate is removed";
    Ok("/team/kick_member", Target("u1", "u2"));
    EXPECT_EQ(Roles(team), std::vector<std::string>{"u1:3"});
    // Two requests, u2's acceptance, the promotion, u3's rejection, the demotion and the kick. The
    // repeated request and the refused actions leave no message.
    EXPECT_EQ(Told("team_" + team),
              (std::vector<std::string>{"join_request", "join_request", "join_accept", "member_role_updated",
                                        "join_reject", "member_role_updated", "kick"}));
    // A player's own channel gets what decides their membership, while the role changes are told
    // to the team alone.
    EXPECT_EQ(Told("player_" + social["u2"]), (std::vector<std::string>{"join_accept", "kick"}));
}

TEST_F(TeamRoutesTest, ALeaderHandsOverTheLeadAndTheLastToLeaveEndsTheTeam) {
    const std::string team = Create("u1", 0);
    Ok("/team/join", Body("u2").Set("team_id", team));
    Ok("/team/join", Body("u3").Set("team_id", team));
    // The first promotion takes u3 from 1 to 2. The second takes u3 to 3 and moves u1 down to 2,
    // so the team keeps a single leader.
    Ok("/team/promote_member", Target("u1", "u3"));
    Ok("/team/promote_member", Target("u1", "u3"));
    // Members are listed by role from the highest, so u3 now stands before u1, who made the team.
    EXPECT_EQ(Roles(team), (std::vector<std::string>{"u3:3", "u1:2", "u2:1"}));

    Ok("/team/leave", Body("u3"));
    EXPECT_EQ(Roles(team), (std::vector<std::string>{"u1:3", "u2:1"})) << "the co-leader takes the lead";
    // No co-leader is left this time, so the lead falls to a plain member.
    Ok("/team/leave", Body("u1"));
    // u1 has just left, yet still reads the team as an outsider.
    EXPECT_EQ(Roles(team), std::vector<std::string>{"u2:3"});
    Ok("/team/leave", Body("u2"));
    // The team itself is gone with its last member, so its id is unknown, and u2 is left without a
    // team.
    EXPECT_EQ(Code("/team/detail", Body("u2").Set("team_id", team)), 2201);
    EXPECT_EQ(Code("/team/leave", Body("u2")), 2203);
}

TEST_F(TeamRoutesTest, AFullTeamAHighLevelAndBadSettingsAreRefused) {
    const std::string team = Create("u1", 0, 2);
    Ok("/team/join", Body("u2").Set("team_id", team));
    // The leader and u2 fill both places.
    EXPECT_EQ(Code("/team/join", Body("u3").Set("team_id", team)), 2205);
    // Room for a third player is made in the same update that sets the level, so the next refusal
    // can come only from the required level.
    Ok("/team/update", Body("u1")
                           .Set("badge", 1)
                           .Set("capacity", 3)
                           .Set("description", "We knit")
                           .Set("name", "Purl Jam")
                           .Set("required_level", 5)
                           .Set("team_type", 0));
    EXPECT_EQ(Code("/team/join", Body("u3").Set("team_id", team)), 2206);
    // u2 is a member with role 1, and the settings are ones a leader could save. Only the role
    // stands in the way.
    EXPECT_EQ(Code("/team/update", Body("u2")
                                       .Set("badge", 1)
                                       .Set("capacity", 3)
                                       .Set("description", "Ours now")
                                       .Set("name", "Mine")
                                       .Set("required_level", 0)
                                       .Set("team_type", 0)),
              2204);
    // Valid settings for u1 except where a case says otherwise, so each refusal has one cause.
    const auto settings = [](int capacity, int type, const char* name) {
        return Body("u1")
            .Set("badge", 0)
            .Set("capacity", capacity)
            .Set("description", Json())
            .Set("name", name)
            .Set("required_level", 0)
            .Set("team_type", type);
    };
    // The team has two members, so a capacity of 1 would leave one without a place.
    EXPECT_EQ(Code("/team/update", settings(1, 0, "Small")), 2209) << "below the team's size";
    // One past 50, the largest capacity, which is also what a capacity of 0 stands for.
    EXPECT_EQ(Code("/team/update", settings(51, 0, "Big")), 2209);
    EXPECT_EQ(Code("/team/update", settings(3, 2, "Odd")), 2209);
    EXPECT_EQ(Code("/team/update", settings(3, 0, "")), 2209);
    // Setting user_id again replaces u1 with a user the backend has not met. The settings are
    // good, so the unknown player is what is refused.
    EXPECT_EQ(Code("/team/create", settings(3, 0, "Fine").Set("user_id", "nobody")), 2200);
    // The search ignores case, as "purl" finds "Purl Jam". The description is still the one from
    // the accepted update, so the refused ones changed nothing.
    const Json found = Ok("/team/search", Body("u4").Set("search", "purl"));
    ASSERT_EQ(found.Items().size(), 1u);
    EXPECT_EQ(found.Items()[0]["description"].AsText(), "We knit");
    // In an SQL LIKE pattern a bare % would match every name, so the backend has to take it
    // literally.
    EXPECT_TRUE(Ok("/team/search", Body("u4").Set("search", "%")).Items().empty()) << "a wildcard is a letter";
    EXPECT_TRUE(Ok("/team/suggest", Body("u4").Set("level", 4)).Items().empty()) << "below the required level";
    // The required level is itself enough: 4 is too low for 5, and 5 is not.
    EXPECT_EQ(Ok("/team/suggest", Body("u4").Set("level", 5)).Items().size(), 1u);
}

TEST_F(TeamRoutesTest, StatisticsAddUpForTheTeamAndThePlayerAndRankTheTopLists) {
    const std::string first = Create("u1", 0);
    const std::string second = Create("u2", 0);
    // Two routes add to one statistic: 5 here and 2 by the next request make the 7 checked below.
    Ok("/team/stat/increment", Body("u1").Set("incr_val", 5).Set("stat_meta_id", "helps"));
    Ok("/team/update_stat", Body("u1").Set("stat_meta_id", "helps").Set("op", "incr").Set("val", 2));
    Ok("/team/update_stat", Body("u2").Set("stat_meta_id", "helps").Set("op", "set").Set("val", 4));
    // 9 less 20 would be -11, which is held at 0. That puts u3 behind u4's 3 in the list of
    // players.
    Ok("/player/update_stat", Body("u3").Set("stat_meta_id", "wins").Set("op", "set").Set("val", 9));
    Ok("/player/update_stat", Body("u3").Set("stat_meta_id", "wins").Set("op", "incr").Set("val", -20));
    Ok("/player/update_stat", Body("u4").Set("stat_meta_id", "wins").Set("op", "incr").Set("val", 3));
    // A sum past the largest stops there, rather than wrapping below 0.
    Ok("/team/update_stat", Body("u2").Set("stat_meta_id", "stitches").Set("op", "set").Set("val", 9));
    // 9 plus the largest 64-bit number does not fit in 64 bits, so the backend must limit the sum
    // without first overflowing.
    Ok("/team/update_stat",
       Body("u2").Set("stat_meta_id", "stitches").Set("op", "incr").Set("val", std::numeric_limits<int64_t>::max()));
    EXPECT_EQ(Code("/player/update_stat", Body("u4").Set("stat_meta_id", "wins").Set("op", "double").Set("val", 3)),
              2209);
    // u3 is in no team, so there is nothing to add the help to.
    EXPECT_EQ(Code("/team/stat/increment", Body("u3").Set("incr_val", 5).Set("stat_meta_id", "helps")), 2203);

    // The list is ranked from the highest value, 7 before 4, and may be read by a player without a
    // team.
    const Json teams = Ok("/team/top_stat", Body("u3").Set("stat_meta_id", "helps").Set("limit", 10));
    ASSERT_EQ(teams.Items().size(), 2u);
    EXPECT_EQ(teams.Items()[0]["team"]["team_id"].AsText(), first);
    EXPECT_EQ(teams.Items()[0]["value"].AsLong(), 7);
    EXPECT_EQ(teams.Items()[1]["value"].AsLong(), 4);
    // The team's own record shows the same value as the list. "helps" was set before "stitches"
    // and comes first.
    EXPECT_EQ(Ok("/team/detail", Body("u3").Set("team_id", second))["team_stat"]["current_stats"]
                  .Items()[0]["value"]
                  .AsLong(),
              4);
    // With a limit of 1 only the best is returned, so this checks the ranking and the limit
    // together.
    const Json players = Ok("/player/top_stat", Body("u1").Set("stat_meta_id", "wins").Set("limit", 1));
    ASSERT_EQ(players.Items().size(), 1u);
    EXPECT_EQ(players.Items()[0]["player"]["social_id"].AsText(), social["u4"]) << "u3 fell to 0, not below";
    EXPECT_EQ(Ok("/player", Body("u4"))["stats"].Items()[0]["value"].AsLong(), 3);
    EXPECT_EQ(Code("/player/top_stat", Body("u1").Set("stat_meta_id", "wins").Set("limit", 0)), 2209);
    const Json stitches = Ok("/team/top_stat", Body("u1").Set("stat_meta_id", "stitches").Set("limit", 1));
    ASSERT_EQ(stitches.Items().size(), 1u);
    // The limit is the largest 32-bit signed number, though the amount sent was a 64-bit one.
    EXPECT_EQ(stitches.Items()[0]["value"].AsLong(), 2'147'483'647);
}

TEST_F(TeamRoutesTest, BadBodiesAreRefusedWithAClearErrorAndTheTeamIsUnchanged) {
    // The team is closed, so even a join that slipped through would show in the final check, as an
    // entry with role 0.
    const std::string team = Create("u1", 1);
    // The status tells the kind of failure and the code its cause: four of the cases share status
    // 400 and differ by code.
    struct Case {
        const char* name;
        std::string path;
        std::string body;
        int status;
        int64_t code;
    };
    const std::vector<Case> cases{
        {"bad JSON", "/team/join", R"({"user_id":"u2","team_id":)", 400, 1001},
        {"a missing member", "/team/update_stat", R"({"user_id":"u1","stat_meta_id":"x","op":"set"})", 400, 1003},
        {"a wrong type", "/team/create",
         R"({"user_id":"u2","badge":"one","capacity":0,"name":"N","required_level":0,"team_type":0,"description":null})",
         400, 1002},
        {"a missing target", "/team/kick_member", R"({"user_id":"u1","target_social_id":null})", 400, 2209},
        {"a team that does not exist", "/team/join", R"({"user_id":"u2","team_id":"nothing"})", 404, 2201},
    };
    for (const Case& each : cases) {
        // Adds the case's name to each failure below, as all cases share the same checks.
        SCOPED_TRACE(each.name);
        const Response response = Signed("/proxy/api/v1" + each.path, each.body);
        EXPECT_EQ(response.status, each.status) << response.body;
        EXPECT_EQ(Json::Parse(response.body)["error_code"].AsLong(), each.code) << response.body;
    }
    const std::string forged = Body("u2").Set("target_social_id", social["u1"]).Dump();
    // Calls the handler directly because Signed would add the signature. The game's id alone must
    // not be enough.
    const Response unsigned_ = server->Handle({.method = Method::Post,
                                               .url = "/proxy/api/v1/team/kick_member",
                                               .headers = {{"GameID", GameId}},
                                               .body = forged});
    EXPECT_EQ(unsigned_.status, 401);
    EXPECT_EQ(Roles(team), std::vector<std::string>{"u1:3"});
}

TEST_F(TeamRoutesTest, AKickedPlayerHearsItOnTheirOwnChannelOnlyOnceTheKickIsKept) {
    const std::string team = Create("u1", 0);
    Ok("/team/join", Body("u2").Set("team_id", team));
    // Declared before the socket is opened, because the send callback writes into it by reference.
    std::vector<std::string> heard;
    backend::SocketHub& hub = server->Sockets();
    // The callbacks stand in for a network connection: what the hub would send to u2 is kept as
    // text, and a close does nothing.
    const uint64_t socket = hub.Open({.userId = "u2", .socialId = social["u2"]},
                                     {.send = [&](std::string text) { heard.push_back(text); }, .close = [](auto) {}});
    // An open socket hears a channel only after connecting to it, so u2 first connects to the
    // channel named by their social id.
    hub.Receive(socket, Json::Object()
                            .Set("id", "c1")
                            .Set("type", "connect")
                            .Set("channel", "player_" + social["u2"])
                            .Set("payload", Json::Object())
                            .Dump());
    // Drops the answer to the connect, so that what follows counts only the kick.
    heard.clear();
    // u3 is in no team, so the kick is refused before anything changes, and nothing may be told of
    // it.
    EXPECT_EQ(Code("/team/kick_member", Target("u3", "u2")), 2203);
    EXPECT_TRUE(heard.empty()) << "a refused kick tells nobody";
    Ok("/team/kick_member", Target("u1", "u2"));
    // The frame has arrived by the time the request returns, so no waiting is needed.
    ASSERT_EQ(heard.size(), 1u);
    const Json frame = Json::Parse(heard[0]);
    EXPECT_EQ(frame["type"].AsText(), "message_created");
    EXPECT_EQ(frame["payload"]["payload_type"].AsText(), "kick");
    // The outer payload is the message and the inner one its content, held under the name of its
    // type.
    EXPECT_EQ(frame["payload"]["payload"]["kick"]["target_social_id"].AsText(), social["u2"]);
    EXPECT_EQ(frame["payload"]["sender"].AsText(), social["u1"]);
    // Closed while the list of frames still exists, since the send callback refers to it.
    hub.Closed(socket);
}

TEST_F(TeamRoutesTest, APlayerKickedOrGoneHearsTheTeamsChannelNoMoreAndMayNotSendThere) {
    const std::string team = Create("u1", 0);
    for (const char* user : {"u2", "u3"}) Ok("/team/join", Body(user).Set("team_id", team));
    backend::SocketHub& hub = server->Sockets();
    std::map<std::string, std::vector<Json>> heard;
    std::map<std::string, uint64_t> sockets;
    // Sends a frame on the team's channel as if it came from the user's socket. The id marks the
    // frame, and the socket must have been opened first.
    const auto send = [&](const std::string& user, const std::string& id, const std::string& type,
                          const Json& payload) {
        hub.Receive(sockets[user], Json::Object()
                                       .Set("id", id)
                                       .Set("type", type)
                                       .Set("channel", "team_" + team)
                                       .Set("payload", payload)
                                       .Dump());
    };
    for (const char* user : {"u1", "u2", "u3"}) {
        sockets[user] =
            hub.Open({.userId = user, .socialId = social[user]},
                     {.send = [&heard, user](std::string text) { heard[user].push_back(Json::Parse(text)); },
                      .close = [](auto) {}});
        send(user, "c1", "connect", Json::Object());
        // Each player must really be on the channel first, or the silence checked later would
        // prove nothing.
        ASSERT_EQ(heard[user].back()["type"].AsText(), "acked") << user;
    }

    // Two ways out of the team, removed and leaving by choice, and both must end the hearing.
    Ok("/team/kick_member", Target("u1", "u2"));
    Ok("/team/leave", Body("u3"));
    // Forgets the connects and the news of the kick and the leave, so only frames after both are
    // out are counted.
    for (auto& [user, frames] : heard) frames.clear();
    // Told on the team's channel: a new member, then a line of the leader's.
    Ok("/team/join", Body("u4").Set("team_id", team));
    send("u1", "t1", "new_message", Json::Object().Set("body", "Welcome"));
    // The leader does hear what follows, so silence for the other two is not just a quiet channel.
    EXPECT_EQ(heard["u1"].size(), 3u);
    for (const char* gone : {"u2", "u3"}) {
        EXPECT_TRUE(heard[gone].empty()) << gone << " still hears the team";
        // The sockets stay open, so each can still send. The one frame that comes back is the
        // refusal, told to the sender.
        send(gone, "t2", "new_message", Json::Object().Set("body", "still here"));
        ASSERT_EQ(heard[gone].size(), 1u);
        EXPECT_EQ(heard[gone][0]["type"].AsText(), "denied") << gone;
    }
    // There is a single "text", the leader's, so the refused lines were not kept either.
    EXPECT_EQ(Told("team_" + team),
              (std::vector<std::string>{"join_accept", "join_accept", "kick", "member_left", "join_accept", "text"}));
    for (const auto& [user, socket] : sockets) hub.Closed(socket);
}
