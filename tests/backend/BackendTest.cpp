#include <fstream>

#include <gtest/gtest.h>

#include "backend/Backend.h"
#include "backend/Routes.h"
#include "backend/SocketToken.h"
#include "engine/core/Calendar.h"
#include "engine/core/DateTime.h"
#include "engine/net/Signature.h"
#include "engine/store/Sql.h"
#include "support/InProcessBackendTest.h"

using namespace engine;
using namespace engine::http;
using backend::Access;

namespace {

// Routes of these tests alone, each showing one thing that the frame does.

Response WriteThenFail(backend::Exchange& exchange) {
    exchange.store.Execute("INSERT INTO probe_notes (user_id, note, written) VALUES (?, 'lost', 0)", {exchange.userId});
    throw std::runtime_error("a fault in the handler, with /secret/details");
}

Response RefuseAsEnded(backend::Exchange&) {
    throw backend::Refusal(4003, 2001, "The run has ended");
}

struct Named {
    std::string name;
    JSON_MEMBERS(name)
};

Named EchoSegment(const backend::NoMembers&, backend::Exchange& exchange) {
    return {.name = exchange.path.at("socialId")};
}

[[maybe_unused]] const bool added = backend::AddRoutes({
    {Method::Post, "/test/fault", Access::Signed, WriteThenFail},
    {Method::Post, "/test/ended", Access::Signed, RefuseAsEnded},
    {Method::Get, "/test/player/{socialId}/detail", Access::Open, backend::Typed<EchoSegment>},
});

class BackendTest : public InProcessBackendTest {
protected:
    BackendTest() : InProcessBackendTest(DateTime::Utc(2026, 3, 10).Ticks()) {}

    /// The error's code, after checking that the body is the error record and nothing else.
    static int64_t ErrorCodeOf(const Response& response) {
        const Json body = Json::Parse(response.body);
        EXPECT_EQ(body.Members().size(), 2u) << response.body;
        EXPECT_FALSE(body["msg"].AsText().empty()) << response.body;
        return body["error_code"].AsLong().value_or(0);
    }
};

}  // namespace

TEST_F(BackendTest, ASignedRequestIsAnsweredFromTheStoreAndTheRecordsOutliveARestart) {
    EXPECT_EQ(Signed("/probe", R"({"user_id":"u1","note":"first"})").body,
              R"({"user_id":"u1","count":1,"notes":["first"]})");
    Signed("/probe", R"({"user_id":"u2","note":"other player"})");
    Start();
    EXPECT_EQ(Signed("/probe", R"({"user_id":"u1","note":"second","extra":[1,2]})").body,
              R"({"user_id":"u1","count":2,"notes":["second","first"]})");
}

TEST_F(BackendTest, BadRequestsAreRefusedWithAClearError) {
    struct Case {
        std::string path, body;
        int status;
        backend::ErrorCode code;
    };
    const std::vector<Case> cases{
        {"/probe", "{not json", 400, backend::ErrorCode::BadJson},
        {"/probe", "[1,2]", 400, backend::ErrorCode::WrongType},
        {"/probe", R"({"user_id":7})", 400, backend::ErrorCode::WrongType},
        {"/probe", R"({"user_id":"u1","note":["a"]})", 400, backend::ErrorCode::WrongType},
        {"/probe", R"({"note":"no player"})", 400, backend::ErrorCode::MissingMember},
        {"/probe", R"({"user_id":null})", 400, backend::ErrorCode::MissingMember},
        {"/probe", "", 400, backend::ErrorCode::MissingMember},
        {"/probe", R"({"user_id":"u1","note":")" + std::string(1001, 'x') + "\"}", 400, backend::ErrorCode::TooLong},
        {"/probe", R"({"user_id":"u1","note":"a\u0000b"})", 400, backend::ErrorCode::WrongType},
        {"/probe", "\"" + std::string(300 << 10, 'x') + "\"", 413, backend::ErrorCode::TooLarge},
        {"/probe", std::string(100, '[') + std::string(100, ']'), 400, backend::ErrorCode::BadJson},
        {"/nothing", "{}", 404, backend::ErrorCode::NotFound},
        {"/probe/", "{}", 404, backend::ErrorCode::NotFound},
        {"//probe", "{}", 404, backend::ErrorCode::NotFound},
        {"/x/../probe", "{}", 404, backend::ErrorCode::NotFound},
        {"/%70robe", "{}", 404, backend::ErrorCode::NotFound},
        {"http://elsewhere/probe", "{}", 404, backend::ErrorCode::NotFound},
        {"/v3/time", "{}", 405, backend::ErrorCode::WrongMethod},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.path + " " + each.body.substr(0, 60));
        const Response response = Signed(each.path, each.body);
        EXPECT_EQ(response.status, each.status);
        EXPECT_EQ(ErrorCodeOf(response), static_cast<int>(each.code));
    }
    EXPECT_EQ(Signed("/probe", R"({"user_id":"u1"})").body, R"({"user_id":"u1","count":0,"notes":[]})");
}

TEST_F(BackendTest, OnlyABodySignedWithTheGamesSecretIsTaken) {
    const std::string body = R"({"user_id":"u1","note":"n"})";
    const auto ask = [&](std::map<std::string, std::string> headers) {
        return server->Handle({.method = Method::Post, .url = "/probe", .headers = std::move(headers), .body = body});
    };
    const std::string good = HmacSha256(Secret, body);
    std::string upper = good;
    std::ranges::transform(upper, upper.begin(), [](char c) { return static_cast<char>(std::toupper(c)); });

    EXPECT_EQ(ask({{"gameid", GameId}, {"authorization", upper}}).status, 200);
    for (const auto& headers : std::vector<std::map<std::string, std::string>>{
             {},
             {{"GameID", GameId}},
             {{"GameID", GameId}, {"Authorization", ""}},
             {{"GameID", GameId}, {"Authorization", HmacSha256(Secret, body + " ")}},
             {{"GameID", GameId}, {"Authorization", HmacSha256("local-development-only", body)}},
             {{"GameID", "another-game"}, {"Authorization", good}},
         }) {
        const Response refused = ask(headers);
        EXPECT_EQ(refused.status, 401);
        EXPECT_TRUE(ErrorCodeOf(refused) == static_cast<int>(backend::ErrorCode::Unsigned) ||
                    ErrorCodeOf(refused) == static_cast<int>(backend::ErrorCode::BadSignature));
    }
    EXPECT_EQ(Json::Parse(Signed("/probe", R"({"user_id":"u1"})").body)["count"].AsInt(), 1);
}

TEST_F(BackendTest, WithoutASecretNothingIsTakenAsSigned) {
    // As a publisher file that has lost its secret leaves the settings.
    std::ofstream(folder / "publisher.json") << "{}";
    backend::Settings settings = backend::Settings::FromAccount(folder / "publisher.json");
    settings.storeFile = folder / "backend.db";
    backend::Backend open(std::move(settings));
    const std::string body = R"({"user_id":"u1","note":"forged"})";
    const Response forged = open.Handle({.method = Method::Post,
                                         .url = "/probe",
                                         .headers = {{"GameID", ""}, {"Authorization", HmacSha256("", body)}},
                                         .body = body});
    EXPECT_EQ(forged.status, 401);
    EXPECT_EQ(ErrorCodeOf(forged), static_cast<int>(backend::ErrorCode::BadSignature));
    const int64_t today = (now - Calendar::UnixEpochTicks) / Calendar::TicksPerSecond;
    const std::string token = SignHs256Token(R"({"alg":"HS256","typ":"JWT"})",
                                             R"({"sub":"u1","iss":"","exp":)" + std::to_string(today + 60) + "}", "");
    EXPECT_FALSE(backend::CheckToken(token, "", "", today));
}

TEST_F(BackendTest, AFaultEndsItsRequestAloneAndUndoesItsWrites) {
    const Response failed = Signed("/test/fault", R"({"user_id":"u1"})");
    EXPECT_EQ(failed.status, 500);
    EXPECT_EQ(ErrorCodeOf(failed), static_cast<int>(backend::ErrorCode::Failed));
    EXPECT_EQ(failed.body.find("secret"), std::string::npos);
    EXPECT_EQ(Signed("/probe", R"({"user_id":"u1"})").body, R"({"user_id":"u1","count":0,"notes":[]})");

    const Response ended = Signed("/test/ended", "{}");
    EXPECT_EQ(ended.status, 4003);
    EXPECT_EQ(ErrorCodeOf(ended), 2001);
}

TEST_F(BackendTest, TimeAndPathSegmentsComeAsTheHandlerNeedsThem) {
    EXPECT_EQ(server->Handle({.url = "/v3/time?fresh"}).body, R"({"time":1773100800000})");
    now += Calendar::TicksPerSecond;
    EXPECT_EQ(server->Handle({.url = "/v3/time"}).body, R"({"time":1773100801000})");
    EXPECT_EQ(server->Handle({.url = "/"}).body, R"({"status":"ok"})");

    EXPECT_EQ(server->Handle({.url = "/test/player/a%2Fb%3Fc%20d/detail"}).body, R"({"name":"a/b?c d"})");
    EXPECT_EQ(server->Handle({.url = "/test/player/a%2/detail"}).status, 404);
    EXPECT_EQ(server->Handle({.url = "/test/player//detail"}).status, 404);
}

TEST_F(BackendTest, AStoreThatCannotBeOpenedRefusesWithoutEndingTheProgram) {
    std::filesystem::create_directories(folder / "backend.db");
    Start();
    const Response refused = Signed("/probe", R"({"user_id":"u1"})");
    EXPECT_EQ(refused.status, 500);
    EXPECT_EQ(ErrorCodeOf(refused), static_cast<int>(backend::ErrorCode::Failed));
    EXPECT_EQ(server->Handle({.url = "/"}).status, 500);
}

TEST_F(BackendTest, AStoreWhoseTablesAreOfAnotherShapeIsRefusedAndTheRestOpen) {
    struct Case {
        const char* name;
        const char* sql;
        bool isRefused;
    };
    const std::vector<Case> cases{
        {"a column fewer", "CREATE TABLE players (user_id TEXT PRIMARY KEY, social_id TEXT NOT NULL UNIQUE)", true},
        {"another type",
         "CREATE TABLE probe_notes (id INTEGER PRIMARY KEY, user_id TEXT NOT NULL, note BLOB NOT NULL, written "
         "INTEGER NOT NULL)",
         true},
        {"no key",
         "CREATE TABLE team_requests (team_id TEXT NOT NULL, social_id TEXT NOT NULL, asked INTEGER NOT NULL)", true},
        {"an index of other columns",
         "CREATE TABLE probe_notes (id INTEGER PRIMARY KEY, user_id TEXT NOT NULL, note TEXT NOT NULL, written INTEGER "
         "NOT NULL); CREATE INDEX probe_notes_by_user ON probe_notes (note)",
         true},
        {"without the column that an index needs",
         "CREATE TABLE leaderboard_scores (leaderboard_id INTEGER NOT NULL, user_id TEXT NOT NULL, PRIMARY KEY "
         "(leaderboard_id, user_id))",
         true},
        {"the same, written otherwise",
         "create table probe_notes (id integer primary key, user_id text not null, note text not null, written "
         "integer not null)",
         false},
        {"a table of nobody's beside", "CREATE TABLE kept_by_hand (anything)", false},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.name);
        server.reset();
        std::filesystem::remove_all(folder);
        std::filesystem::create_directories(folder);
        Sql::Database(folder / "backend.db").Script(each.sql);
        Start();
        if (each.isRefused) {
            EXPECT_THROW(server->OpenStore(), backend::DamagedStore);
            EXPECT_EQ(Signed("/probe", R"({"user_id":"u1"})").status, 500);
        } else {
            EXPECT_NO_THROW(server->OpenStore());
            EXPECT_EQ(Signed("/probe", R"({"user_id":"u1"})").status, 200);
        }
    }
}
