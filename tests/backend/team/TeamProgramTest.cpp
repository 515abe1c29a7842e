/*
 * Starts the real backend on a temporary database and drives one closed team through joins, role
 * checks and removals, then sends it bad and unsigned requests. Requests go as signed HTTP text to
 * the port of the process, so signing, parsing and status codes are tested along with the team
 * rules. The steps share one team and depend on their order, since each role change decides what
 * the next request may do. A last read and a stop by signal show that the server kept working.
 */
#include <gtest/gtest.h>

#include "engine/host/Folders.h"
#include "engine/json/Json.h"
#include "support/BackendProcess.h"
#include "support/Wire.h"

using namespace engine;

namespace {

// As assets/config/publisher.json has them, for the game signs with the same.
constexpr const char* GameId = "vintral-local";
constexpr const char* Secret = "local-development-only";

/// vintral-backend over real HTTP, with players u1 to u3 acting on one team.
class TeamProgramTest : public testing::Test {
protected:
    // The folder is declared before the process, so it exists when the database path is built from
    // it. The players are fetched here because Target needs their social ids.
    TeamProgramTest() : folder(Folders::MakeTemporary()), process(folder / "served.db") {
        for (const char* user : {"u1", "u2", "u3"})
            social[user] = Post(user, "/player", Json::Object())["social_id"].AsText();
    }
    ~TeamProgramTest() override { std::filesystem::remove_all(folder); }

    wire::Reply Send(const std::string& path, const std::string& body) {
        return wire::Send(process.port, wire::SignedPost("/proxy/api/v1" + path, body, GameId, Secret));
    }

    // The acting player is written into the body before it is signed, so a caller names the actor
    // once. A reply that is not JSON becomes an empty Json, and the status check still reports it.
    Json Post(const std::string& userId, const std::string& path, Json body, int status = 200) {
        const wire::Reply reply = Send(path, body.Set("user_id", userId).Dump());
        EXPECT_EQ(reply.status, status) << path << " " << reply.body;
        return Json::TryParse(reply.body).value_or(Json());
    }

    Json Target(const std::string& target) { return Json::Object().Set("target_social_id", social[target]); }

    std::filesystem::path folder;
    BackendProcess process;
    std::map<std::string, std::string> social;
};

}  // namespace

TEST_F(TeamProgramTest, TeamActionsAreCheckedAgainstTheSignedPlayersRoleAndBadRequestsLeaveItServing) {
    const std::string team = Post("u1", "/team/create",
                                  Json::Object()
                                      .Set("badge", 0)
                                      .Set("capacity", 0)
                                      .Set("name", "Purl Jam")
                                      .Set("required_level", 0)
                                      .Set("team_type", 1)
                                      .Set("description", Json()))["team_id"]
                                 .AsText();
    ASSERT_FALSE(team.empty());
    Post("u2", "/team/join", Json::Object().Set("team_id", team));
    Post("u3", "/team/join", Json::Object().Set("team_id", team));
    // u2 has only asked to join, so this is a conflict (409). Once u2 is a member, a lacking role
    // gives 403 instead.
    Post("u2", "/team/accept", Target("u3"), 409);
    Post("u1", "/team/accept", Target("u2"));
    Post("u2", "/team/reject", Target("u3"), 403);
    Post("u1", "/team/reject", Target("u3"));
    Post("u2", "/team/kick_member", Target("u1"), 403);
    Post("u1", "/team/promote_member", Target("u2"));
    Post("u2", "/team/promote_member", Target("u2"), 403);
    Post("u1", "/team/kick_member", Target("u2"));
    // The kick has already put u2 out, so there is no team to leave.
    Post("u2", "/team/leave", Json::Object(), 409);

    // Cut-off JSON, a missing team_id, text where a number belongs, and an array in place of an
    // object.
    const std::vector<std::pair<std::string, std::string>> bad{
        {"/team/join", R"({"user_id":"u2","team_id":)"},
        {"/team/join", R"({"user_id":"u2"})"},
        {"/team/update_stat", R"({"user_id":"u1","stat_meta_id":"x","op":"set","val":"five"})"},
        {"/team/create", R"([1,2,3])"},
    };
    for (const auto& [path, body] : bad) {
        const wire::Reply reply = Send(path, body);
        EXPECT_EQ(reply.status, 400) << path << " " << body << " " << reply.body;
        // Checks that a number is present, not which one.
        EXPECT_TRUE(Json::TryParse(reply.body).value_or(Json())["error_code"].AsInt()) << reply.body;
    }
    const std::string forged = R"({"user_id":"u2","target_social_id":")" + social["u1"] + R"("})";
    // Sends the game's id but no signature, so it must stop at 401 before any team rule is asked.
    const wire::Reply unsigned_ = wire::Send(
        process.port,
        "POST /proxy/api/v1/team/kick_member HTTP/1.1\r\nConnection: close\r\nGameID: " + std::string(GameId) +
            "\r\nContent-Length: " + std::to_string(forged.size()) + "\r\n\r\n" + forged);
    EXPECT_EQ(unsigned_.status, 401);

    // u3 was rejected and still may read the team.
    const Json detail = Post("u3", "/team/detail", Json::Object().Set("team_id", team));
    ASSERT_EQ(detail["team_members"].Items().size(), 1u);
    EXPECT_EQ(detail["team_members"].Items()[0]["social_id"].AsText(), social["u1"]);
    EXPECT_EQ(detail["team_members"].Items()[0]["role"].AsInt(), 3);
    EXPECT_EQ(process.Stop(SIGTERM), 0);
}
