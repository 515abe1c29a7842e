/*
 * Sends signed player, tournament and leaderboard requests to a backend in the test process and
 * checks both what is stored and what is refused. A player comes into being with the first fetch,
 * so the tests fetch before they save or score. The user id belongs to the player's own requests,
 * while others reach the player through the social id. Refusals are run from tables of cases,
 * labelled in the failure trace, and after the refused saves the player is read back.
 */
#include <gtest/gtest.h>

#include "backend/Backend.h"
#include "backend/simulated/SimulatedPlayers.h"
#include "engine/core/DateTime.h"
#include "engine/json/Json.h"
#include "support/InProcessBackendTest.h"

using namespace engine;
using namespace engine::http;

namespace {

class PlayerRoutesTest : public InProcessBackendTest {
protected:
    PlayerRoutesTest() : InProcessBackendTest(DateTime::Utc(2026, 3, 10).Ticks()) {}

    Response Post(const std::string& path, const Json& body) { return Signed(path, body.Dump()); }

    // Also creates the player when the user id is new; the locale then decides the country.
    Json Fetch(const std::string& userId, const std::string& locale = "en_US") {
        const Response response =
            Post("/proxy/api/v1/player", Json::Object().Set("user_id", userId).Set("locale", locale));
        EXPECT_EQ(response.status, 200) << response.body;
        return Json::Parse(response.body);
    }

    // A save that the backend accepts; the refusal cases spoil one field of it. profile_picture
    // and content are strings that hold JSON, not nested objects, and the picture is expected back
    // as the same text.
    static Json Save(const std::string& userId, const std::string& name) {
        return Json::Object()
            .Set("user_id", userId)
            .Set("player_name", name)
            .Set("profile_picture", R"({"avatarId":3})")
            .Set("content", R"({"level":12})")
            .Set("status", 0)
            .Set("badge", 2)
            .Set("level", 12);
    }
};

}  // namespace

TEST_F(PlayerRoutesTest, APlayerIsMadeAtTheFirstFetchAndKeepsItsSocialIdAndCountryForGood) {
    const Json first = Fetch("u1", "tr_TR");
    const std::string socialId = first["social_id"].AsText();
    EXPECT_EQ(socialId.size(), 16u);
    EXPECT_EQ(first["country"].AsText(), "TR");
    EXPECT_EQ(first["player_name"].AsText(), "");
    EXPECT_TRUE(first["stats"].IsArray());

    EXPECT_NE(Fetch("u2")["social_id"].AsText(), socialId);
    // Start is called between the fetches, so the id and the country have to come from what was
    // kept. The German locale of the second fetch must not replace TR.
    Start();
    const Json again = Fetch("u1", "de_DE");
    EXPECT_EQ(again["social_id"].AsText(), socialId);
    EXPECT_EQ(again["country"].AsText(), "TR");
    // A locale without a country part falls back to US.
    EXPECT_EQ(Fetch("u3", "nonsense")["country"].AsText(), "US");
}

TEST_F(PlayerRoutesTest, ASaveWritesOnlyTheSignedPlayerAndIsSeenByOthersThroughTheSocialId) {
    const std::string socialId = Fetch("u1")["social_id"].AsText();
    // u2 is the reader below, and the last check uses it to see that u1's save left another
    // player's name alone.
    Fetch("u2");
    const Response saved = Post("/proxy/api/v1/player/save", Save("u1", "Purl Queen"));
    ASSERT_EQ(saved.status, 200) << saved.body;
    EXPECT_EQ(Json::Parse(saved.body)["social_id"].AsText(), socialId);

    const Response seen = Post("/proxy/api/v1/player/" + socialId + "/detail", Json::Object().Set("user_id", "u2"));
    ASSERT_EQ(seen.status, 200) << seen.body;
    const Json other = Json::Parse(seen.body);
    EXPECT_EQ(other["player_name"].AsText(), "Purl Queen");
    EXPECT_EQ(other["profile_picture"].AsText(), R"({"avatarId":3})");
    EXPECT_EQ(other["badge"].AsInt(), 2);
    // The detail answer names the player by the social id; the user id must stay out of it.
    EXPECT_EQ(other.Find("user_id"), nullptr);
    EXPECT_EQ(Fetch("u2")["player_name"].AsText(), "");
}

TEST_F(PlayerRoutesTest, BadSavesAndUnknownPlayersAreRefusedWithAClearError) {
    Fetch("u1");
    struct Case {
        const char* name;
        std::string path;
        Json body;
        int status;
        int64_t code;
    };
    // Starts from a good save, so that the badge given as text is the only thing wrong.
    Json wrongType = Save("u1", "Fine");
    wrongType.Set("badge", "two");
    // The codes tell the causes apart: 2100 for a profane name, also with a dot inside or in
    // capitals, 1004 for 65 characters, 1002 for a control character or a wrong type. An empty
    // user id in a save gives 2102, one missing from a fetch 1003.
    const std::vector<Case> cases{
        {"profane", "/proxy/api/v1/player/save", Save("u1", "Big Sh.it"), 400, 2100},
        {"profane in capitals", "/proxy/api/v1/player/save", Save("u1", "FUCKER"), 400, 2100},
        {"too long", "/proxy/api/v1/player/save", Save("u1", std::string(65, 'a')), 400, 1004},
        {"a control character", "/proxy/api/v1/player/save", Save("u1", "a\nb"), 400, 1002},
        {"a wrong type", "/proxy/api/v1/player/save", wrongType, 400, 1002},
        {"no user id", "/proxy/api/v1/player/save", Save("", "Fine"), 400, 2102},
        {"a fetch without a user id", "/proxy/api/v1/player", Json::Object(), 400, 1003},
        {"an unknown social id", "/proxy/api/v1/player/nobody/detail", Json::Object().Set("user_id", "u1"), 404, 2101},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.name);
        const Response response = Post(each.path, each.body);
        EXPECT_EQ(response.status, each.status) << response.body;
        EXPECT_EQ(Json::Parse(response.body)["error_code"].AsLong(), each.code) << response.body;
    }
    EXPECT_NE(Post("/proxy/api/v1/player/save", Save("u1", "Little Shit")).body.find("playername is profane"),
              std::string::npos);
    // None of the refused saves has changed the name, which is as blank as after the first fetch.
    EXPECT_EQ(Fetch("u1")["player_name"].AsText(), "");

    // Goes to Handle directly, since Post would sign it: the game id alone, without a signature,
    // gives 401.
    const Response unsigned_ = server->Handle({.method = Method::Post,
                                               .url = "/proxy/api/v1/player/save",
                                               .headers = {{"GameID", GameId}},
                                               .body = Save("u1", "Sneaky").Dump()});
    EXPECT_EQ(unsigned_.status, 401);
    EXPECT_EQ(Fetch("u1")["player_name"].AsText(), "");
}

TEST_F(PlayerRoutesTest, TournamentAndLeaderboardWritesOfAnotherPlayerOrOfNoRunAreRefused) {
    Fetch("u1");
    const auto run = [](const std::string& userId, int64_t schedule) {
        return Json::Object().Set("user_id", userId).Set("tournament_id", 1).Set("schedule_id", schedule);
    };
    // The ids of the neighbouring runs are derived from this one: one less has ended, one more is
    // still to come. The 0 for a missing id is caught by the ASSERT below.
    const int64_t current =
        Json::Parse(Post("/proxy/api/v1/tournament/all", Json::Object().Set("user_id", "u1")).body)["tournaments"]
            .Items()[0]["schedule_id"]
            .AsLong()
            .value_or(0);
    ASSERT_GT(current, 0);
    // u1 joins first, so that its score cases fail for the reason named and not for a missing
    // entry; u2 stays out.
    ASSERT_EQ(Post("/proxy/api/v1/tournament/join", run("u1", current).Set("segment_id", 1)).status, 200);
    struct Case {
        const char* name;
        std::string path;
        Json body;
        int status;
    };
    const std::vector<Case> cases{
        {"a score of a player who has not joined", "/proxy/api/v1/tournament/score", run("u2", current).Set("score", 5),
         403},
        {"a score of a run to come", "/proxy/api/v1/tournament/score", run("u1", current + 1).Set("score", 5), 404},
        {"a score out of range", "/proxy/api/v1/tournament/score", run("u1", current).Set("score", -5), 400},
        {"a join of an ended run", "/proxy/api/v1/tournament/join", run("u1", current - 1), 4002},
        {"a claim of a running run", "/proxy/api/v1/tournament/result/claim", run("u1", current), 400},
        {"a tournament that does not exist", "/proxy/api/v1/tournament/get_board",
         Json::Object().Set("user_id", "u1").Set("tournament_id", 99).Set("schedule_id", 1), 404},
        {"a leaderboard operation of neither kind", "/proxy/api/v1/leaderboard/3/score",
         Json::Object().Set("user_id", "u1").Set("leaderboard_id", 3).Set("score", 1).Set("operation", "double"), 400},
        {"a leaderboard of another id than its path", "/proxy/api/v1/leaderboard/3/score",
         Json::Object().Set("user_id", "u1").Set("leaderboard_id", 4).Set("score", 1).Set("operation", "set"), 400},
        {"a board of a user the backend has never seen", "/proxy/api/v1/leaderboard/get_board_ext",
         Json::Object().Set("user_id", "u9").Set("leaderboard_id", 3), 404},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.name);
        const Response response = Post(each.path, each.body);
        EXPECT_EQ(response.status, each.status) << response.body;
        EXPECT_TRUE(Json::Parse(response.body)["error_code"].AsLong()) << response.body;
    }
}

TEST_F(PlayerRoutesTest, ABoardsOtherPlayerIsFoundByTheSocialIdOfItsEntryAndNoOtherSpelling) {
    Fetch("u1");
    for (const std::string_view tag : {backend::simulated::TournamentTag, backend::simulated::LeaderboardTag}) {
        // The test stores nothing for this rival. The backend has to arrive at the same name and
        // picture from the social id alone, which works only while Make gives the same player for
        // the same arguments.
        const backend::simulated::Player rival = backend::simulated::Make(7, 3, tag);
        const Response found =
            Post("/proxy/api/v1/player/" + rival.socialId + "/detail", Json::Object().Set("user_id", "u1"));
        ASSERT_EQ(found.status, 200) << found.body;
        const Json player = Json::Parse(found.body);
        EXPECT_EQ(player["social_id"].AsText(), rival.socialId);
        EXPECT_EQ(player["player_name"].AsText(), rival.name);
        EXPECT_EQ(player["profile_picture"].AsText(), rival.profilePicture);
        EXPECT_GE(Json::Parse(player["content"].AsText())["level"].AsLong(), 20);
    }
    // Near misses of an id: leading zeros, a missing number, a minus, another separator, a
    // trailing space, an unknown prefix. Accepting one would give a player a second id.
    for (const char* nobody : {"tr07x3", "tr7x03", "tr7x", "trx3", "tr7x-3", "sim7y3", "tr7x3 ", "xx7x3"}) {
        SCOPED_TRACE(nobody);
        EXPECT_EQ(
            Post(std::string("/proxy/api/v1/player/") + nobody + "/detail", Json::Object().Set("user_id", "u1")).status,
            404);
    }
}
