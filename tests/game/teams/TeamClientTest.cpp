/*
 * Drives the game's team client through its layers (TeamManager, TeamService, TeamApi and the Team
 * objects they return) and checks results, raised events and the breadcrumb log together. The
 * first fixture talks to an in-process backend: the own player acts through the client, while
 * other players act by signed posts to its routes. The second points the client at a stub that
 * returns whatever reply the test has just set and records each request it gets. The client calls
 * are tasks, so a test hands each one to Await or Failure, which let it settle before anything is
 * asserted. A recurring contrast is that service and API calls throw TeamOperationException, while
 * the facade's reads log the failure and return an empty answer.
 */
#include <gtest/gtest.h>

#include "backend/Backend.h"
#include "engine/core/Paths.h"
#include "engine/net/Http.h"
#include "game/social/Social.h"
#include "game/teams/Team.h"
#include "game/teams/TeamApi.h"
#include "game/teams/TeamManager.h"
#include "game/teams/TeamService.h"
#include "services/publisher/OlvendCore.h"
#include "support/InProcessBackendTest.h"
#include "support/SocialAppTest.h"

using namespace engine;
using namespace vintral;

namespace {

/// The own player through the game's team client, and others through the backend's routes.
class TeamClientTest : public SocialAppTest {
protected:
    // Settles until the task is done, then gives its result or rethrows its error in the test
    // body. A test that awaits a call without a try therefore also asserts that the call did not
    // fail. For a void task the last branch is compiled out and nothing is returned.
    template <class T>
    T Await(Task<T> task) {
        Settle([&] { return task.IsDone(); });
        EXPECT_TRUE(task.IsDone());
        if (task.IsFailed()) std::rethrow_exception(task.Error());
        if constexpr (!std::is_void_v<T>) return task.Result();
    }

    /// The failure of a task that must fail.
    template <class T>
    TeamOperationException Failure(Task<T> task) {
        // Only a TeamOperationException is caught below. An error of another type leaves this
        // method and fails the test, and a task that succeeds falls through to ADD_FAILURE and
        // yields a blank exception, so the caller's later checks still have an object to read.
        Settle([&] { return task.IsDone(); });
        try {
            if (task.IsFailed()) std::rethrow_exception(task.Error());
        } catch (const TeamOperationException& error) {
            return error;
        }
        ADD_FAILURE() << "the task did not fail with a TeamOperationException";
        return TeamOperationException("");
    }

    // The body comes by value and gains user_id before it is dumped, so the text given to
    // SignedPost is already complete. The parsed reply is returned whatever its status, so a
    // refusal has to be noticed from its content.
    Json Post(const std::string& userId, const std::string& path, Json body) {
        const std::string text = body.Set("user_id", userId).Dump();
        return Json::Parse(SignedPost(*server, "/proxy/api/v1" + path, text, GameId, Secret).body);
    }

    /// Another player's social id, with a name.
    std::string Other(const std::string& userId) {
        // The social id comes from the reply to /player, so this post has to come first; the save
        // that follows gives the player the name the member checks look for, such as "Knit u2".
        const std::string socialId = Post(userId, "/player", Json::Object())["social_id"].AsText();
        Post(userId, "/player/save",
             Json::Object()
                 .Set("player_name", "Knit " + userId)
                 .Set("profile_picture", "")
                 .Set("content", "")
                 .Set("status", 0)
                 .Set("badge", 0)
                 .Set("level", 3));
        return socialId;
    }

    // Registers the player through Other first, so the team's creator has a name when the team is
    // fetched. The type goes out as a bare number; with 0 the own player can join at once.
    std::string CreateAs(const std::string& userId, int type) {
        Other(userId);
        return Post(userId, "/team/create",
                    Json::Object()
                        .Set("badge", 1)
                        .Set("capacity", 10)
                        .Set("name", "Cable Club")
                        .Set("required_level", 0)
                        .Set("team_type", type)
                        .Set("description", "Cables only"))["team_id"]
            .AsText();
    }

    // A log that does not exist yet reads as empty text, so a search in it fails an expectation
    // instead of throwing. The log gathers entries over the test, which is why the checks look for
    // a distinct message each.
    std::string Logged() const { return Paths::ReadFile(dataDir / "reports" / "breadcrumbs.jsonl").value_or(""); }

    // Handlers append here in the order they run, so comparing the whole vector checks the order
    // of events as well as their number.
    std::vector<std::string> heardEvents;
};

}  // namespace

TEST_F(TeamClientTest, JoiningAnOpenTeamIsHeardBeforeItsMembersAreAppliedAndLeavingDisposesOnceConfirmed) {
    Init();
    const std::string teamId = CreateAs("u2", 0);
    const std::shared_ptr<Team> team = Await(TeamManager::GetTeam(teamId));
    ASSERT_EQ(team->id, teamId);
    EXPECT_EQ(team->description, "Cables only");
    ASSERT_EQ(team->GetTeamMembers().size(), 1u);
    EXPECT_EQ(team->GetTeamMembers()[0]->name, "Knit u2");
    EXPECT_FALSE(team->IsMember());

    // The size is read while the handler runs. It must be 1, the creator alone, because the joined
    // team's members are applied after the event; once the join has been awaited the size is 2.
    TeamService::OnTeamJoined().Add([&] { heardEvents.push_back("joined " + std::to_string(team->members.size())); });
    TeamManager::OnTeamJoined().Add([&] { heardEvents.push_back("facade joined"); });
    // The facade's forwarder was added at its first use, before the service's handler here.
    TeamService::OnDispose().Add([&] { heardEvents.push_back("dispose"); });
    Await(team->JoinAsync());
    EXPECT_EQ(heardEvents, (std::vector<std::string>{"facade joined", "joined 1"}));
    EXPECT_EQ(team->members.size(), 2u);
    EXPECT_TRUE(team->IsMember());
    EXPECT_EQ(Await(TeamManager::GetMyTeamId()), teamId);
    EXPECT_EQ(Social::Instance().GetPlayer().team, nullptr) << "the held record is the social client's";

    Await(team->LeaveAsync());
    // The player has already left, so this second call is refused. It still completes without
    // throwing: the refusal shows only in the log, and the dispose count stays at 1.
    Await(team->LeaveAsync());
    EXPECT_EQ(heardEvents.back(), "dispose");
    EXPECT_EQ(std::ranges::count(heardEvents, "dispose"), 1) << "a refused leave disposes of nothing";
    EXPECT_NE(Logged().find("Failed to leave team: Failed to leave team"), std::string::npos);
    EXPECT_EQ(Await(TeamManager::GetMyTeamId()), "");
}

TEST_F(TeamClientTest, ALeaderAnswersJoinRequestsAndRolesAndAbsorbsTheBackendsRefusals) {
    Init();
    // The capacity argument is left out here, which gives 50. The closed type matters further
    // down, where the join of u2 has to become a request instead of a membership.
    const std::shared_ptr<Team> team = Await(TeamManager::CreateTeam("Purl Jam", 4, std::nullopt, TeamType::CLOSED, 0));
    EXPECT_EQ(team->capacity, 50);
    EXPECT_EQ(team->type, TeamType::CLOSED);
    EXPECT_EQ(team->GetTeamMembers().at(0)->role, TeamMemberRole::LEADER);
    const std::string asker = Other("u2");
    Post("u2", "/team/join", Json::Object().Set("team_id", team->id));
    EXPECT_EQ(Post("u2", "/team/player_join_requests", Json::Object()).Items().size(), 1u);

    const auto requests = Await(team->GetJoinRequestsAsync());
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0]->id, asker);
    EXPECT_EQ(requests[0]->role, TeamMemberRole::REQUESTED);
    EXPECT_EQ(requests[0]->name, "Knit u2");
    Await(team->AcceptJoinRequestAsync(asker));
    std::shared_ptr<Team> fetched = Await(TeamManager::GetTeam(team->id));
    ASSERT_EQ(fetched->GetTeamMembers().size(), 2u);
    EXPECT_EQ(team->GetTeamMembers().size(), 1u) << "a local team shows the old state until fetched";

    // Taken from the fetched team, since the local one still holds just the leader. Index 1 is the
    // accepted player. One promotion allows one demotion; the second demotion is refused, which
    // comes back as false and a log entry, not as an exception.
    const std::shared_ptr<TeamMember> member = fetched->GetTeamMembers()[1];
    EXPECT_TRUE(Await(member->PromoteMemberAsync()));
    EXPECT_TRUE(Await(member->DemoteMemberAsync()));
    EXPECT_FALSE(Await(member->DemoteMemberAsync())) << "a member is demoted no further";
    EXPECT_NE(Logged().find("Failed to demote member: "), std::string::npos);

    // A member known by nothing but an unknown id is enough for the call to be refused. Await
    // would rethrow an error, so getting past the kick shows that the refusal was absorbed.
    TeamMember stranger;
    stranger.id = "nobody";
    Await(team->KickMemberAsync(stranger));
    EXPECT_NE(Logged().find("Failed to kick member: "), std::string::npos);
    Await(team->KickMemberAsync(*member));
    EXPECT_EQ(Await(TeamManager::GetTeam(team->id))->GetTeamMembers().size(), 1u);

    Await(team->LeaveAsync());
    EXPECT_TRUE(Await(team->GetJoinRequestsAsync()).empty()) << "a player without a team has no requests to see";
    EXPECT_NE(Logged().find("Failed to get join requests: "), std::string::npos);
}

TEST_F(TeamClientTest, AFailedCreationReachesTheCallerWithTheBackendsAnswerAndReadingFailuresLookEmpty) {
    Init();
    Await(TeamManager::CreateTeam("First", 0, "ours", TeamType::OPEN, 0, 20));
    // The own player already leads "First", so the backend refuses a second team. Creation is not
    // absorbed by the facade: status, code and body all reach the caller, besides being logged.
    const TeamOperationException refused = Failure(TeamManager::CreateTeam("Second", 0, "", TeamType::OPEN, 0));
    EXPECT_EQ(refused.HttpStatus(), 409);
    EXPECT_EQ(refused.ErrorCode(), 2202);
    EXPECT_NE(refused.Body().find("\"error_code\":2202"), std::string::npos);
    // In a raw literal the backslashes are real characters. They are expected because each
    // breadcrumb is a JSON line, in which the quotes around the message are escaped.
    EXPECT_NE(Logged().find(R"(Error creating team: http=409 code=2202 msg=\"The player is in a team\" body=)"),
              std::string::npos);

    // A failed join arrives wrapped. The outer exception names the team and has status 0, as it is
    // no reply itself; the backend's 409 is found on the inner one, which has to be rethrown to be
    // read.
    const TeamOperationException wrapped = Failure(TeamService::JoinTeamAsync("elsewhere"));
    EXPECT_STREQ(wrapped.what(), "Failed to join team elsewhere");
    EXPECT_EQ(wrapped.HttpStatus(), 0);
    try {
        std::rethrow_exception(wrapped.Inner());
    } catch (const TeamOperationException& inner) {
        EXPECT_EQ(inner.HttpStatus(), 409);
    }

    // A failed read gives a team object with default values, never a null pointer here, so callers
    // can test for an empty id. A war state has no such blank and comes back as null.
    const std::shared_ptr<Team> blank = Await(TeamManager::GetTeam("nothing"));
    EXPECT_TRUE(blank->id.empty());
    EXPECT_EQ(blank->capacity, 50);
    EXPECT_FALSE(blank->IsMember());
    EXPECT_NE(Logged().find("Error getting team: Failed to retrieve team nothing"), std::string::npos);
    EXPECT_TRUE(Await(TeamManager::GetMyJoinRequests()).empty());
    EXPECT_EQ(Await(TeamManager::GetWarState("")), nullptr) << "a war without an id";
    EXPECT_NE(Logged().find("Error getting team war state: "), std::string::npos);
}

TEST_F(TeamClientTest, AFailingHandlerStopsTheLaterOnesAndFailsTheJoinThatRaisedIt) {
    Init();
    const std::string teamId = CreateAs("u2", 0);
    // The throwing handler must be added before the recording one, since the test shows that
    // handlers run in order and that the first exception keeps the rest from running.
    TeamService::OnTeamJoined().Add([] { throw std::runtime_error("the handler broke"); });
    TeamService::OnTeamJoined().Add([&] { heardEvents.push_back("later"); });
    const TeamOperationException failed = Failure(TeamService::JoinTeamAsync(teamId));
    EXPECT_STREQ(failed.what(), ("Failed to join team " + teamId).c_str());
    EXPECT_TRUE(heardEvents.empty());
    EXPECT_NE(Logged().find("Error joining team " + teamId + ": the handler broke"), std::string::npos);
    // The event is raised after the backend has accepted the join, so a handler's exception fails
    // the task without undoing the membership.
    EXPECT_EQ(Await(TeamManager::GetMyTeamId()), teamId) << "the backend carried the join out";

    // Three triggers follow and only one entry may result: the null message raises nothing, the
    // real message is heard, and the last comes after the handler has been removed by its id.
    const HandlerId removable = TeamService::OnMemberLeft().Add([&](const auto&) { heardEvents.push_back("left"); });
    TeamService::TriggerMemberLeft(nullptr);
    TeamService::TriggerMemberLeft(std::make_shared<MemberLeftMessage>());
    TeamService::OnMemberLeft().Remove(removable);
    TeamService::TriggerMemberLeft(std::make_shared<MemberLeftMessage>());
    EXPECT_EQ(heardEvents, std::vector<std::string>{"left"});
}

namespace {

/// A backend of fixed answers at another host, for what ours never answers.
class TeamRequestTest : public TeamClientTest {
protected:
    static constexpr const char* Stub = "https://stub.test.invalid";

    // The stub reads the answer member at the time of each request, so a test assigns it before a
    // call and it stays in force until replaced. One request adds one entry to both vectors, so
    // equal indexes belong to the same request; an empty body is recorded as a null Json to keep
    // them in step.
    TeamRequestTest() {
        Relaunch(Stub);
        http::Embed(Stub, [this](const http::Request& request) {
            paths.push_back(request.url);
            bodies.push_back(request.body.empty() ? Json() : Json::Parse(request.body));
            return answer;
        });
    }

    http::Response answer;
    std::vector<std::string> paths;
    std::vector<Json> bodies;
};

}  // namespace

TEST_F(TeamRequestTest, RepliesAreSortedByStatusAndARefusalKeepsTheBackendsCodeStatusAndBody) {
    answer = {.status = 201, .body = R"({"team_id":"t1","name":"Purl"})"};
    EXPECT_EQ(Await(TeamApi::Instance().GetTeamAsync("t1"))->Name, "Purl");
    EXPECT_EQ(bodies.back()["team_id"].AsText(), "t1");
    // A success without a body is no error for this call: the optional comes back without a value.
    answer = {.status = 200, .body = ""};
    EXPECT_FALSE(Await(TeamApi::Instance().GetTeamAsync("t1")).has_value());

    struct Case {
        const char* name;
        http::Response answer;
        int64_t code;
        int64_t status;
        std::string message;
    };
    // Code 0 stands with a refusal that has no body and -1 with one that cannot be parsed.
    // Failures under a success status, such as 204 or a 200 with a text for capacity, report
    // status 0, as no refusal took place.
    const std::vector<Case> cases{
        {"an empty refusal", {.status = 404, .body = ""}, 0, 404, "Error code is null"},
        {"a refusal in plain text", {.status = 500, .body = "oops"}, -1, 500, "Error parsing response, error: "},
        {"the backend's refusal", {.status = 409, .body = R"({"error_code":12,"msg":"taken"})"}, 12, 409, "taken"},
        {"another success status", {.status = 204, .body = ""}, 0, 0, ""},
        {"a body of the wrong shape", {.status = 200, .body = R"({"capacity":"all"})"}, 0, 0, "capacity"},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.name);
        answer = each.answer;
        const TeamOperationException error = Failure(TeamApi::Instance().GetTeamAsync("t1"));
        EXPECT_EQ(error.ErrorCode(), each.code);
        EXPECT_EQ(error.HttpStatus(), each.status);
        // The body is kept for refusals alone. The wrong-shape case has a reply text, yet its
        // expected status is 0, so Body() must be empty.
        EXPECT_EQ(error.Body(), each.status ? each.answer.body : "");
        // The 204 case has an empty message, which is found in any text, so for that case this
        // line checks nothing about the wording.
        EXPECT_NE(std::string(error.what()).find(each.message), std::string::npos) << error.what();
    }
    answer = {.status = 200, .body = "{}"};
    Await(TeamApi::Instance().AcceptJoinRequestAsync("s2"));
    // A call without a result still looks at the reply's shape: an object passes, an array fails.
    answer = {.status = 200, .body = "[1]"};
    Failure(TeamApi::Instance().AcceptJoinRequestAsync("s2"));
}

TEST_F(TeamRequestTest, AnEmptyTermAsksForSuggestionsAndAnyOtherASearchWhileTheFacadeShapesTheLists) {
    // The second member has role 0 and no name. It stays in members but is left out by
    // GetTeamMembers, hence 2 against 1 below.
    answer = {.status = 200,
              .body = R"([{"team_id":"t1","team_members":[{"social_id":"s1","role":3,)"
                      R"("player_info":{"player_name":"Ann"}},{"social_id":"s2","role":0,)"
                      R"("player_info":{}}]}])"};
    const auto suggested = Await(TeamManager::SuggestedTeams());
    ASSERT_EQ(suggested.size(), 1u);
    EXPECT_EQ(suggested[0]->members.size(), 2u);
    EXPECT_EQ(suggested[0]->GetTeamMembers().size(), 1u);
    Await(TeamManager::Search(""));
    // Blanks are not trimmed, so two spaces count as a term and go to the search route unchanged.
    // Requests 0 and 1 are suggestions, and request 2 is this one.
    Await(TeamManager::Search("  "));
    EXPECT_EQ(paths, (std::vector<std::string>{"/proxy/api/v1/team/suggest", "/proxy/api/v1/team/suggest",
                                               "/proxy/api/v1/team/search"}));
    EXPECT_NE(bodies[0].Find("level"), nullptr);
    EXPECT_EQ(bodies[2]["search"].AsText(), "  ");

    answer = {.status = 200, .body = ""};
    EXPECT_TRUE(Await(TeamService::GetTeamsAsync("x")).empty()) << "no list is an empty list";
    EXPECT_EQ(Await(TeamService::GetWarStateAsync("w")), nullptr);
    // The same empty reply that reads as no teams and no war is an error for join requests.
    Failure(TeamService::GetJoinRequestsAsync());

    answer = {.status = 200, .body = R"({"team_members":[{"social_id":"s1","role":1}]})"};
    EXPECT_TRUE(Await(TeamManager::GetTeam("t1"))->id.empty()) << "a member without player information";
    // Joining copies the reply into the existing object, with exceptions: the id stays "t9"
    // although the reply says "other", and the country stays because the reply has none. A
    // capacity of 0 is taken over as it stands.
    Team team;
    team.id = "t9";
    team.country = "TR";
    answer = {.status = 200, .body = R"({"team_id":"other","name":"Knit","capacity":0,"team_type":1})"};
    Await(team.JoinAsync());
    EXPECT_EQ(team.id, "t9");
    EXPECT_EQ(team.country, "TR");
    EXPECT_EQ(team.capacity, 0);
    EXPECT_EQ(team.name, "Knit");
    EXPECT_TRUE(team.members.empty());

    answer = {.status = 200, .body = "ok"};
    EXPECT_TRUE(Await(TeamManager::IsUserOnline()));
    EXPECT_NE(Logged().find("Server is healthy: ok"), std::string::npos);
    http::SimulateOutage(true);
    EXPECT_FALSE(Await(TeamManager::IsUserOnline()));
    EXPECT_EQ(Await(TeamManager::GetTeamTopStat("wins")).size(), 0u);
    http::SimulateOutage(false);
    // The last recorded body is still that of the health check before the outage, which has no
    // limit. A top-stat request that got through would have left one here.
    EXPECT_EQ(bodies.back()["limit"].AsInt(), std::nullopt) << "nothing was sent while out";
}

TEST_F(TeamRequestTest, GarbledRepliesOfEveryShapeFailAsTeamErrorsAndTheFacadeGivesItsEmptyAnswers) {
    // The texts mix valid JSON of the wrong shape with numbers too large for their type (1e999
    // exceeds a double, 99999999999 a 32-bit integer), 80 nested arrays, bytes that are not UTF-8
    // and a text cut off after its first brace.
    const std::vector<std::string> garbage{
        "null",
        "[]",
        "{}",
        "\"a text\"",
        "12",
        "{\"team_members\":7}",
        "{\"team_members\":[{\"role\":\"x\"}]}",
        "[{\"team\":{\"team_stat\":{\"current_stats\":[7]}}}]",
        "{\"state\":[],\"ranking\":{\"board\":{}}}",
        "{\"members\":[{\"player_info\":[]}],\"rewards\":null}",
        "[{\"player\":{\"team\":\"t\",\"stats\":{}}}]",
        "{\"level\":1e999,\"capacity\":99999999999}",
        std::string(80, '[') + std::string(80, ']'),
        "{\"name\":\"\xff\xfe\"}",
        "{",
    };
    for (const std::string& body : garbage) {
        SCOPED_TRACE(body);
        answer = {.status = 200, .body = body};
        // Takes tasks of differing result types. Success is accepted too, since a given text may
        // suit some calls; what must not happen is a task that never ends or an error of another
        // type, which would escape and fail the test. The ASSERT leaves just this lambda.
        const auto settled = [&](auto task) {
            Settle([&] { return task.IsDone(); });
            ASSERT_TRUE(task.IsDone());
            if (!task.IsFailed()) return;
            try {
                std::rethrow_exception(task.Error());
            } catch (const TeamOperationException&) {
            }
        };
        settled(TeamService::GetPlayerAsync());
        settled(TeamService::GetTeamsAsync("x"));
        settled(TeamService::GetTeamAsync("t"));
        settled(TeamService::JoinTeamAsync("t"));
        settled(TeamService::GetJoinRequestsAsync());
        settled(TeamService::GetPlayerJoinRequestsAsync());
        settled(TeamService::GetTeamTopStatAsync("s", 5));
        settled(TeamService::GetPlayerTopStatAsync("s", 5));
        settled(TeamService::GetTeamCoopEventAsync(1));
        settled(TeamService::CheckTeamCoopEventRewardsAsync());
        settled(TeamService::GetWarStateAsync("w"));
        settled(TeamService::GetWarRankingAsync("w", std::nullopt));
        settled(TeamService::AcceptJoinRequestAsync("s"));
        settled(TeamService::AddWarScoreAsync("w", 1, 1));
        // From here on the facade is called, and Await rethrows, so reaching the end of the loop
        // body shows that it absorbed each failure. The team is dereferenced without a check
        // because GetTeam gives a blank one on failure.
        EXPECT_EQ(Await(TeamManager::GetMyTeamId()).size() < 1000, true);
        const std::shared_ptr<Team> team = Await(TeamManager::GetTeam("t"));
        EXPECT_FALSE(team->IsMember());
        Await(TeamManager::SuggestedTeams());
        Await(TeamManager::GetWarPhaseRanking("w", 1));
    }
}
