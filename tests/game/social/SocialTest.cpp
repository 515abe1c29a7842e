/*
 * Drives the social client through its whole life: first start, saving, restarts without a
 * network, broken replies and a backend that is killed and started again. Most tests use a fixture
 * that runs the client against a backend inside the process, swap the hosts to reach a misbehaving
 * handler, and step the app until a callback has written its outcome. Smaller tests cover reply
 * sorting, player records and the cache without that app. The order within a test matters, because
 * the held player, the stored player and the clock carry over from one step to the next.
 */
#include <chrono>
#include <csignal>
#include <thread>

#include <gtest/gtest.h>

#include "backend/Backend.h"
#include "engine/core/Calendar.h"
#include "engine/core/Paths.h"
#include "engine/net/Http.h"
#include "engine/net/Signature.h"
#include "engine/scene/Node.h"
#include "engine/store/Store.h"
#include "game/social/GenericCachingSystem.h"
#include "game/social/HonorWall.h"
#include "game/social/Inbox.h"
#include "game/social/ReportManager.h"
#include "game/social/Social.h"
#include "services/device/Links.h"
#include "services/publisher/OlvendCore.h"
#include "support/AppTest.h"
#include "support/BackendProcess.h"
#include "support/InProcessBackendTest.h"
#include "support/SocialAppTest.h"

using namespace engine;
using namespace vintral;
using OlvendSDK::OlvendCore;
using OlvendSDK::OlvendEnvironment;

namespace {

class SocialTest : public SocialAppTest {
protected:
    /// The outcome of an update, as "saved", "refused ..." or "error ...".
    std::string Update(const std::string& name) {
        // The change is made on a copy, so the player held by the client gets the new name only if
        // the update goes through. Tests compare the two after a refusal.
        Player player = Social::Instance().GetPlayer();
        player.playerName = name;
        std::string outcome = "nothing";
        Social::Instance().UpdatePlayer(
            player, [&] { outcome = "saved"; }, [&](const std::string& text) { outcome = "refused " + text; },
            [&](const std::string& text) { outcome = "error " + text; });
        // "nothing" marks that no callback has run yet. The callbacks write to a local of this
        // method, so it has to wait for one of them before it returns.
        Settle([&] { return outcome != "nothing"; });
        return outcome;
    }

    /// Another player's record, as the backend makes it for a user id of its own.
    std::string OtherPlayer(const std::string& userId, const std::string& name) {
        // These requests are signed and posted straight to the server, past the client under test.
        // The client's own player and what it holds about others stay untouched.
        const auto post = [&](const std::string& path, const Json& body) {
            return Json::Parse(SignedPost(*server, path, body.Dump(), GameId, Secret).body);
        };
        // The first request yields the social id of the user id, and the second gives that same
        // record its name.
        const std::string socialId =
            post("/proxy/api/v1/player", Json::Object().Set("user_id", userId))["social_id"].AsText();
        post("/proxy/api/v1/player/save", Json::Object()
                                              .Set("user_id", userId)
                                              .Set("player_name", name)
                                              .Set("profile_picture", "")
                                              .Set("content", "")
                                              .Set("status", 0)
                                              .Set("badge", 0)
                                              .Set("level", 0));
        return socialId;
    }
};

}  // namespace

TEST_F(SocialTest, TheFirstStartGetsASocialIdAndALaterOneWithoutANetworkStartsFromTheStoredPlayer) {
    Init();
    EXPECT_EQ(heard, std::vector<std::string>{"initialized"});
    EXPECT_TRUE(Social::Instance().IsInitialized());
    const std::string socialId = Social::Instance().GetPlayer().socialId;
    EXPECT_EQ(socialId.size(), 16u);
    EXPECT_EQ(Update("Purl"), "saved");
    EXPECT_NE(Store::GetString("SocialDataStorePlayerDataStoreKey").find("\"player_name\":\"Purl\""),
              std::string::npos);
    const std::string log = Paths::ReadFile(dataDir / "reports" / "breadcrumbs.jsonl").value_or("");
    // Finding the path proves that the request was logged at all. Without this check, the missing
    // user id in the next one would prove nothing.
    EXPECT_NE(log.find("/proxy/api/v1/player/save"), std::string::npos);
    EXPECT_EQ(log.find(OlvendCore::Instance()->userId), std::string::npos) << "the log masks the player's ids";

    Init();
    // A second Init on a client that is already initialized only reports a failure and leaves the
    // held player alone.
    EXPECT_EQ(LastHeard(), "failed Multiple init requested");
    EXPECT_EQ(Social::Instance().GetPlayer().playerName, "Purl");

    Relaunch();
    http::SimulateOutage(true);
    Init();
    EXPECT_EQ(heard, std::vector<std::string>{"initialized"});
    // The callback reports success because the stored player is enough to start with, yet the
    // client does not count as initialized. That difference is what lets the later Init try again
    // where a finished one is turned away.
    EXPECT_FALSE(Social::Instance().IsInitialized());
    EXPECT_EQ(Social::Instance().GetPlayer().socialId, socialId);
    EXPECT_EQ(Social::Instance().GetPlayer().playerName, "Purl");
    EXPECT_TRUE(Update("Knit").starts_with("error ")) << "the held player stays as it was";
    EXPECT_EQ(Social::Instance().GetPlayer().playerName, "Purl");

    http::SimulateOutage(false);
    Init();
    EXPECT_TRUE(Social::Instance().IsInitialized()) << "a start without a network is tried again";
    EXPECT_EQ(Social::Instance().GetPlayer().socialId, socialId);
}

TEST_F(SocialTest, AFirstStartWithoutANetworkFailsAndAProfaneNameIsRefused) {
    http::SimulateOutage(true);
    Init();
    ASSERT_EQ(heard.size(), 1u);
    // With no stored player to fall back on, the same outage that a later start survives is a
    // failure here.
    EXPECT_TRUE(LastHeard().starts_with("failed ")) << LastHeard();
    EXPECT_FALSE(Social::Instance().IsInitialized());

    http::SimulateOutage(false);
    Init();
    EXPECT_EQ(LastHeard(), "initialized");
    EXPECT_EQ(Update("Yarn Bitch"), "refused playername is profane");
    // The refused name was never taken over, so the name is still the empty one of a new player.
    EXPECT_EQ(Social::Instance().GetPlayer().playerName, "");
}

TEST_F(SocialTest, AnotherPlayerIsFetchedByASocialIdThatStaysOneSegmentOfThePath) {
    Init();
    const std::string other = OtherPlayer("u2", "Bobbi");
    std::string outcome;
    // Resets the outcome before each request and does not wait, so a test can tell an answer given
    // inside the call from one that needs further steps.
    const auto ask = [&](const std::string& socialId, bool forceRefresh) {
        outcome = "nothing";
        Social::Instance().GetPlayer(
            socialId, [&](const Player& player) { outcome = "player " + player.playerName; },
            [&](const std::string& text) { outcome = "refused " + text; },
            [&](const std::string& text) { outcome = "error " + text; }, forceRefresh);
    };
    ask(other, true);
    EXPECT_EQ(outcome, "nothing") << "a fetch answers in a later step";
    Step(3);
    EXPECT_EQ(outcome, "player Bobbi");
    ask(other, false);
    // No step runs between the request and this check, so the answer must have come within the
    // call itself.
    EXPECT_EQ(outcome, "player Bobbi") << "what is held answers at once";

    // Put into the path unescaped, these ids would add a segment, start a query or climb to
    // another path. The expected refusal is the backend's answer to an unknown id, so each one
    // arrived as a single id.
    for (const std::string socialId : {"a/b", "x?y=1", "../player"}) {
        SCOPED_TRACE(socialId);
        ask(socialId, true);
        Step(3);
        EXPECT_EQ(outcome, "refused There is no player with this social id");
    }
}

TEST_F(SocialTest, TheDevelopmentEnvironmentTakesEveryAddressFromItsOwnTable) {
    // The first table's API host leads nowhere, so the Init below can succeed only if the
    // development environment uses the second table.
    SetSocialHosts({.api = "https://nowhere.invalid"}, {.api = Url, .chat = Url, .liveOps = "https://ops.invalid"});
    // The chat address is derived from its https host: the scheme becomes wss and the path is
    // appended.
    EXPECT_EQ(SocialConstDev().ChatEp, "wss://social.test.invalid/chat_server/api/v1");
    EXPECT_EQ(SocialConstDev().HealthCheckEp, Url);
    EXPECT_EQ(SocialConstDev().ReportURL, "https://ops.invalid/social");
    EXPECT_EQ(SocialConst().GetPlayerWithSocialIDEp, "https://nowhere.invalid/proxy/api/v1/player/{socialId}/detail");
    Init(OlvendEnvironment::Development);
    EXPECT_EQ(LastHeard(), "initialized");

    bool healthy = false;
    OlvendCore::Instance()->StartRoutine(GenericResponseOps::HealthCheck(
        SocialConstDev().HealthCheckEp, 5, [&](bool isUp, const std::string&) { healthy = isUp; }));
    Step(3);
    EXPECT_TRUE(healthy);
}

TEST_F(SocialTest, RepliesOfEveryBadShapeLeaveTheHeldPlayerAsItWas) {
    Init();
    ASSERT_EQ(Update("Purl"), "saved");
    const Player held = Social::Instance().GetPlayer();

    constexpr const char* Garbage = "https://garbage.invalid";
    http::Response answer;
    // The handler refers to the variable, so assigning a new answer is enough to change what the
    // following requests get.
    http::Embed(Garbage, [&](const http::Request&) { return answer; });
    // The hosts change only after a good start and a saved name, so there is a real player to
    // lose.
    SetSocialHosts(Garbage);
    const std::vector<http::Response> shapes{
        {200, "null"},
        {200, ""},
        {200, "[1,2]"},
        {200, "not json"},
        {200, R"({"social_id":7,"player_name":["x"]})"},
        {200, R"({"team":5,"stats":"many","level":"high"})"},
        {201, ""},
        {204, ""},
        {500, "<html>"},
        {400, ""},
        {400, R"({"error_code":"x"})"},
        {4002, R"({"error_code":4002,"msg":"ended"})"},
    };
    for (const http::Response& shape : shapes) {
        SCOPED_TRACE(std::to_string(shape.status) + " " + shape.body);
        answer = shape;
        const std::string outcome = Update("Garbage");
        // The kind of outcome is left open for each shape. The rule is that a callback runs for
        // every reply, since a caller would otherwise wait for ever.
        EXPECT_NE(outcome, "nothing");
        EXPECT_EQ(Social::Instance().GetPlayer().socialId, held.socialId);
        EXPECT_EQ(Social::Instance().GetPlayer().playerName, shape.status == 201 ? "Purl" : held.playerName);
        std::string fetched = "nothing";
        // The forced refresh sends this to the handler, so each shape goes through the path that
        // reads a player as well as the one that saves.
        Social::Instance().GetPlayer(
            "someone", [&](const Player&) { fetched = "player"; }, [&](const std::string&) { fetched = "refused"; },
            [&](const std::string&) { fetched = "error"; }, true);
        Step(3);
        EXPECT_NE(fetched, "nothing");
    }

    // A later start whose fetch is answered with garbage starts from the stored player.
    answer = {200, "null"};
    Relaunch(Garbage);
    // The handler has to be in place before Init, which already asks for the player.
    http::Embed(Garbage, [&](const http::Request&) { return answer; });
    Init();
    EXPECT_EQ(LastHeard(), "initialized");
    EXPECT_EQ(Social::Instance().GetPlayer().playerName, "Purl");
}

TEST(SocialRepliesTest, ErrorBodiesAndStatusesAreSortedAsTheClientExpects) {
    struct Case {
        std::string body;
        int64_t code;
        std::string message;
    };
    // A body that is empty or null has no code and gives 0, while one that cannot be parsed gives
    // -1. The message is compared by its beginning only, because the parse error has more text
    // after it.
    for (const Case& each : std::vector<Case>{{R"({"error_code":4002,"msg":"ended"})", 4002, "ended"},
                                              {"", 0, "Error code is null"},
                                              {"null", 0, "Error code is null"},
                                              {"oops", -1, "Error parsing response, error: "}}) {
        SCOPED_TRACE(each.body);
        const TournamentErrorResponse parsed = SocialUtils::GetTournamentErrorResponse({400, each.body});
        EXPECT_EQ(parsed.error_code, each.code);
        EXPECT_TRUE(parsed.msg.starts_with(each.message)) << parsed.msg;
    }

    std::vector<std::string> heard;
    const auto sort = [&](const OlvendSDK::GenericResponse<Player>* reply) {
        GenericResponseOps::HandleResponse<Player>(
            reply, [&](std::optional<Player> player) { heard.push_back(player ? "record" : "empty"); },
            [&](const std::string& error) { heard.push_back("error " + error); });
    };
    Player record;
    sort(nullptr);
    // The record stays in the reply for all three statuses, so only the status decides: 200 hands
    // it over, 201 reports success without a record, and 204 ends as an error with an empty text.
    OlvendSDK::GenericResponse<Player> reply{.responseCode = 200, .data = record};
    sort(&reply);
    reply.responseCode = 201;
    sort(&reply);
    reply.responseCode = 204;
    sort(&reply);
    EXPECT_EQ(heard, (std::vector<std::string>{"error Response is null", "record", "empty", "error "}));
}

TEST(SocialRecordsTest, APlayerCopiesWhatItShowsAndReadsItsStatistics) {
    const Player player =
        engine::FromJson<Player>(
            R"({"player_name":"Purl","social_id":"s1","stats":[null,{"stat_meta_id":"wins","value":3},)"
            R"({"stat_meta_id":"wins","value":9},{"stat_meta_id":"Wins","value":1}]})")
            .value();
    // The first match wins, so 3 is found and not the 9 after it. The null entry is skipped,
    // "Wins" counts as another name, and an unknown or empty name gives 0.
    EXPECT_EQ(player.GetStatValue("wins"), 3);
    EXPECT_EQ(player.GetStatValue("loss"), 0);
    EXPECT_EQ(player.GetStatValue(""), 0);
    Player copy = player.Clone();
    copy.playerName = "Knit";
    EXPECT_EQ(player.playerName, "Purl");
    EXPECT_EQ(copy.GetStatValue("wins"), 3);

    const Json sent = engine::ToJsonValue(PlayerUpdateRequest(player));
    EXPECT_EQ(sent["player_name"].AsText(), "Purl");
    // An update must not send these members, although the player it is made from may hold them.
    for (const char* member : {"social_id", "country", "server_id", "team", "stats"}) {
        EXPECT_EQ(sent.Find(member), nullptr) << member;
    }
    EXPECT_GT(sent["request_id"].AsLong().value_or(0), 0);

    BoardPlayer entry = engine::FromJson<BoardPlayer>(R"({"score":40,"player_name":"Rival"})").value();
    // The entry was read without a team, and asking for it still gives a record with an empty id.
    EXPECT_EQ(entry.GetTeamInfo().teamId, "");
    entry.FillBaseData(player);
    EXPECT_EQ(entry.playerName, "Purl");
    // Filling in the player's data replaced the name but left the score of 40 as it was.
    EXPECT_EQ(entry.Clone().score, 40);
}

TEST_F(SocialTest, OverHttpTheBackendKilledAndStartedAgainWhileTheGameRunsLosesNothing) {
    auto served = std::make_unique<BackendProcess>(dataDir / "served.db");
    SetSocialHosts(served->url);
    Init();
    ASSERT_EQ(LastHeard(), "initialized");
    const std::string socialId = Social::Instance().GetPlayer().socialId;
    ASSERT_EQ(Update("Purl"), "saved");

    // A process ended by a signal is reported as 128 plus the signal number, here 128 + 9 = 137.
    // SIGKILL cannot be caught, so the backend gets no chance to save anything on its way out.
    EXPECT_EQ(served->Stop(SIGKILL), 128 + SIGKILL);
    EXPECT_TRUE(Update("Knit").starts_with("error ")) << "no backend answers";
    EXPECT_EQ(Social::Instance().GetPlayer().playerName, "Purl");

    // The new process opens the same database file, so whatever it knows must have been written
    // before the kill.
    served = std::make_unique<BackendProcess>(dataDir / "served.db");
    // The address is taken from the new process, and the client has to be told it before the next
    // update.
    SetSocialHosts(served->url);
    EXPECT_EQ(Update("Knit"), "saved");
    EXPECT_EQ(Social::Instance().GetPlayer().socialId, socialId);
    std::string seen;
    // The forced refresh makes this a read from the backend. Without it, the held player could
    // answer, which would say nothing about what was stored.
    Social::Instance().GetPlayer(
        socialId, [&](const Player& player) { seen = player.playerName; }, {}, {}, true);
    Settle([&] { return !seen.empty(); });
    EXPECT_EQ(seen, "Knit");
}

TEST_F(SocialTest, TheInboxAndTheHonourWallAreEmptyAndTheirFailuresEndQuietly) {
    Init();
    // All four requests are started before the one wait below, so they are under way together and
    // none may disturb another.
    Task<std::vector<InboxItem>> inbox = InboxManager::GetInbox();
    Task<bool> marked = InboxManager::MarkAsRead(5);
    std::string honours = "nothing";
    // An absent list and an empty one get different texts, so the "0" expected below also proves
    // that a list arrived.
    HonorWall::Instance().GetHonors(
        [&](std::optional<HonorWallResponse> list) { honours = list ? std::to_string(list->size()) : "null"; },
        [&](const std::string& error) { honours = "error " + error; });
    std::string granted = "nothing";
    HonorWall::Instance().GrantHonor(
        3, [&] { granted = "granted"; }, [&](const std::string& error) { granted = "error " + error; });
    Settle([&] { return inbox.IsDone() && marked.IsDone() && honours != "nothing" && granted != "nothing"; });
    ASSERT_TRUE(inbox.IsSucceeded());
    EXPECT_TRUE(inbox.Result().empty());
    EXPECT_FALSE(marked.Result()) << "the backend knows no such item";
    EXPECT_EQ(honours, "0");
    EXPECT_EQ(granted, "error There is no honour with this id");

    constexpr const char* Garbage = "https://garbage.invalid";
    http::Response answer;
    http::Embed(Garbage, [&](const http::Request&) { return answer; });
    SetSocialHosts(Garbage);
    struct Case {
        http::Response reply;
        std::string failure;
    };
    // An empty failure text means that the reply counts as an empty inbox. "wrong" means that
    // reading must fail without its inner message being compared, and other texts are that inner
    // message, so code 12 with "busy" becomes "Error 12: busy".
    for (const Case& each : std::vector<Case>{{{200, "{}"}, ""},
                                              {{200, R"({"items":null})"}, ""},
                                              {{201, ""}, ""},
                                              {{500, R"({"error_code":12,"msg":"busy"})"}, "Error 12: busy"},
                                              {{200, R"({"items":7})"}, "wrong"},
                                              {{200, "not json"}, "wrong"}}) {
        SCOPED_TRACE(each.reply.body);
        answer = each.reply;
        // The same reply is read in two ways: the service passes a failure on as an exception,
        // while the manager turns it into an empty list.
        Task<std::vector<InboxItem>> items = InboxService::GetInboxAsync();
        Task<std::vector<InboxItem>> quiet = InboxManager::GetInbox();
        Settle([&] { return items.IsDone() && quiet.IsDone(); });
        EXPECT_TRUE(quiet.IsSucceeded() && quiet.Result().empty());
        if (each.failure.empty()) {
            EXPECT_TRUE(items.IsSucceeded() && items.Result().empty());
            continue;
        }
        try {
            // Result throws the exception of a failed task, so the line after it is reached only
            // if the read wrongly succeeded.
            items.Result();
            ADD_FAILURE() << "the read did not fail";
        } catch (const InboxOperationException& error) {
            EXPECT_STREQ(error.what(), "Failed to retrieve inbox");
            if (each.failure != "wrong") {
                EXPECT_EQ(error.innerMessage, each.failure);
            }
        }
    }
}

TEST_F(SocialTest, AReportOpensThePageWithItsEscapedTargetAndASignedTokenOfThePlayer) {
    Init();
    ReportManager::SetReportHosts("https://report.invalid", "https://report-dev.invalid");
    std::vector<std::string> opened;
    device::Links::OnOpened.Subscribe(AppOwner(), [&](const std::string& url) { opened.push_back(url); });

    ReportManager::ReportMessage("m 1&2", "");
    ReportManager::ReportPlayer("");
    // Two reports were made and one page opened, so the report with the empty id was dropped.
    ASSERT_EQ(opened.size(), 1u) << "a report without its target opens nothing";
    // In the query, the space of "m 1&2" becomes "+" and its "&" becomes "%26". A bare "&" would
    // end the message id and start a new parameter. The empty channel is still sent.
    const std::string prefix =
        "https://report.invalid/report_server/report?message_id=m+1%262&channel=&type=message&token=";
    ASSERT_TRUE(opened[0].starts_with(prefix)) << opened[0];
    // The token is the last parameter, so everything after the prefix belongs to it. It is read
    // with the game's secret, and its claims are used only after that has succeeded.
    const TokenReading token = ReadHs256Token(opened[0].substr(prefix.size()), Secret);
    ASSERT_TRUE(token) << token.error;
    const Json claims = Json::Parse(*token.claims);
    EXPECT_EQ(claims["sub"].AsText(), OlvendCore::Instance()->userId);
    EXPECT_EQ(claims["social_id"].AsText(), Social::Instance().GetPlayer().socialId);
    EXPECT_EQ(claims["exp"].AsLong().value_or(0) - claims["iat"].AsLong().value_or(0), 31104000);

    const std::string log = Paths::ReadFile(dataDir / "reports" / "breadcrumbs.jsonl").value_or("");
    EXPECT_EQ(log.find(opened[0].substr(prefix.size())), std::string::npos) << "the token is never logged";
    // The dropped report leaves its reason in the log, which also shows that the log searched for
    // the token was being written.
    EXPECT_NE(log.find("targetSocialId is null or empty"), std::string::npos);
}

TEST(GenericCachingSystemTest, OneRequestAnswersEveryoneWhoAskedAndAnAnswerStaysFreshForItsInterval) {
    int64_t now = DateTime::Utc(2026, 3, 10).Ticks();
    Calendar::PinDevice(now);
    std::vector<GenericCachingSystem<int>::OnData> answers;
    std::vector<GenericCachingSystem<int>::OnError> failures;
    // The fetch function only stores its callbacks, so the test decides when and how each request
    // ends. The index in answers and failures is the number of the request.
    GenericCachingSystem<int> cache(
        [&](auto answer, auto failure) {
            answers.push_back(std::move(answer));
            failures.push_back(std::move(failure));
        },
        30);
    std::vector<std::string> heard;
    const auto ask = [&](const std::string& who) {
        // The name is captured by value because these callbacks run long after the call, when the
        // argument is gone.
        cache.GetData(
            [&heard, who](const std::optional<int>& value) {
                heard.push_back(who + " " + std::to_string(value.value_or(-1)));
            },
            [&heard, who](const std::string& error) { heard.push_back(who + " " + error); });
    };
    ask("a");
    ask("b");
    ask("c");
    ASSERT_EQ(answers.size(), 1u);
    answers[0](7);
    EXPECT_EQ(heard, (std::vector<std::string>{"a 7", "b 7", "c 7"}));

    heard.clear();
    // Exactly 30 seconds after the answer the value is still fresh, and at 31 seconds it is stale.
    // "fresh" is therefore answered from the cache, "stale" starts the second request and
    // "waiting" joins it.
    Calendar::PinDevice(now += 30 * Calendar::TicksPerSecond);
    ask("fresh");
    Calendar::PinDevice(now += Calendar::TicksPerSecond);
    ask("stale");
    ask("waiting");
    ASSERT_EQ(answers.size(), 2u);
    // A failure goes to the error callback of the asker who started the request, but it does not
    // empty the queue. That is why "stale" and "waiting" are both still there when the third
    // request, started by "again", brings its answer.
    failures[1]("down");
    EXPECT_EQ(heard, (std::vector<std::string>{"fresh 7", "stale down"})) << "only the one who asked hears of it";
    ask("again");
    ASSERT_EQ(answers.size(), 3u);
    // An empty answer serves all who wait, shown here as -1, but it is not kept, so the next ask
    // sends a fourth request.
    answers[2](std::nullopt);
    EXPECT_EQ(heard, (std::vector<std::string>{"fresh 7", "stale down", "stale -1", "waiting -1", "again -1"}));
    ask("after an empty answer");
    EXPECT_EQ(answers.size(), 4u) << "an empty answer is asked for again";

    cache.ClearCache();
    // The fourth request was still open when the cache was cleared. Clearing does not cut it off,
    // so its 9 is kept and answers the next ask.
    answers[3](9);
    ask("cleared");
    EXPECT_EQ(heard.back(), "cleared 9") << "an answer of a request made before the clearing still fills it";
    // This test has no fixture, so it has to release the pinned clock itself, or later tests in
    // the same process would run at its date.
    Calendar::Unpin();
}
