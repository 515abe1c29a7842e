/*
 * Tests the chat web sockets over a loopback server in the test's own process, through the hub
 * without a network, and against the backend run as a separate program. A connection starts as an
 * upgrade request with a signed token and a social id, and then exchanges JSON envelopes that the
 * hub acknowledges, denies or passes on to a channel. The fixture's own server and the extra ones
 * made by Other share one backend, and so one hub. Lifetimes, grace periods and connection limits
 * are observed from the client's side, so many steps wait or poll before they check.
 */
#include <algorithm>
#include <fstream>
#include <sstream>
#include <thread>

#include <fmt/format.h>
#include <gtest/gtest.h>

#include "backend/Backend.h"
#include "backend/HttpServer.h"
#include "backend/Sockets.h"
#include "engine/core/Calendar.h"
#include "engine/core/DateTime.h"
#include "engine/host/Folders.h"
#include "engine/json/Json.h"
#include "engine/net/Signature.h"
#include "support/BackendProcess.h"
#include "support/InProcessBackendTest.h"
#include "support/Players.h"
#include "support/SocketClient.h"
#include "support/Wire.h"

using namespace engine;
using namespace engine::http;

namespace {

const int64_t Today = DateTime::Utc(2026, 3, 10).Ticks();
// The same moment in Unix seconds, as the tokens need it. Tokens for the in-process backend must
// be dated by this and not by the system's clock, whereas those for the separate program use
// std::time.
const int64_t TodaySeconds = (Today - Calendar::UnixEpochTicks) / Calendar::TicksPerSecond;

// The payload goes in unquoted, so it must be JSON itself, while id, type and channel are put
// between quotes without escaping and so may hold no quotes or backslashes. The doubled braces are
// how fmt writes single ones.
std::string Frame(const std::string& id, const std::string& type, const std::string& channel,
                  const std::string& payload = "{}") {
    return fmt::format(R"({{"id":"{}","type":"{}","channel":"{}","payload":{}}})", id, type, channel, payload);
}

/// The member of a received envelope, or of its payload when `inPayload`.
std::string Member(const std::string& text, const char* name, bool inPayload = false) {
    // Text that does not parse is replaced by a default Json, so that the optional is not read
    // without a value.
    const Json envelope = Json::TryParse(text).value_or(Json());
    return (inPayload ? envelope["payload"][name] : envelope[name]).AsText();
}

/// The connections that a server of the loopback holds on the port, as the system lists them: open, or ended by the
/// client and not yet by the server, less those that wait to be taken.
size_t ServedConnections(uint16_t port) {
    std::ifstream table("/proc/net/tcp");
    std::string line;
    // The first line holds the column titles.
    std::getline(table, line);
    size_t held = 0, waiting = 0;
    while (std::getline(table, line)) {
        std::istringstream fields(line);
        std::string number, local, remote, state, queues;
        fields >> number >> local >> remote >> state >> queues;
        // The port is the hexadecimal text after the colon: "1F90" is 8080. Both ends of a
        // loopback connection are in the table, but the client's row has the server's port in its
        // remote column, so matching the local one counts a connection once.
        if (std::stoul(local.substr(local.find(':') + 1), nullptr, 16) != port) continue;
        // Of a listening socket, the second is how many connections wait to be taken.
        if (state == "0A") waiting += std::stoul(queues.substr(queues.find(':') + 1), nullptr, 16);
        // 01 is an established connection, 08 one that the other end has closed and this end has
        // not.
        if (state == "01" || state == "08") ++held;
    }
    // A connection that waits to be taken is already listed as established, so 50 held with 2
    // waiting means that the server has 48. The rows need not show one instant, so the smaller of
    // the two is subtracted, or the unsigned result could wrap round.
    return held - std::min(held, waiting);
}

class SocketTest : public InProcessBackendTest {
protected:
    // The base class is constructed first, so server exists when the address of its hub is taken
    // here. The players are seeded because a good token for someone who is no player is refused
    // with 403.
    SocketTest()
        : InProcessBackendTest(Today),
          http(
              {}, [this](const Request& request) { return server->Handle(request); }, &server->Sockets()) {
        // The port is what follows the last colon of the URL: one that ends in ":40123" gives
        // 40123.
        const std::string url = http.Url();
        port = static_cast<uint16_t>(std::stoi(url.substr(url.rfind(':') + 1)));
        SeedPlayer(*server, "u1", "S1");
        SeedPlayer(*server, "u2", "S2");
        SeedPlayer(*server, "u9", "S9");
    }
    // Token and social id are passed separately, so a test must match them itself. The client
    // comes back even if the server refused it, so check IsOpen before using it.
    std::unique_ptr<SocketClient> Open(const std::string& token, const std::string& socialId = "S1") {
        return std::make_unique<SocketClient>(port, std::string(backend::ChatSocketPath) + "?social_id=" + socialId,
                                              std::map<std::string, std::string>{{"Authorization", "Bearer " + token}});
    }

    /// A server of the same backend with options of its own, and a way to open a player's socket there from a
    /// loopback address.
    struct Other {
        Other(SocketTest& test, const backend::HttpServer::Options& options)
            : http(
                  options, [&test](const Request& request) { return test.server->Handle(request); },
                  &test.server->Sockets()),
              port(static_cast<uint16_t>(std::stoi(http.Url().substr(http.Url().rfind(':') + 1)))) {}
        std::unique_ptr<SocketClient> Open(const std::string& user, const std::string& socialId,
                                           const std::string& from = "127.0.0.1") const {
            return std::make_unique<SocketClient>(
                port, std::string(backend::ChatSocketPath) + "?social_id=" + socialId,
                std::map<std::string, std::string>{
                    {"Authorization", "Bearer " + ChatToken(user, GameId, Secret, TodaySeconds)}},
                from);
        }

        // Must stay declared before port: members are initialised in this order, and port is read
        // from the URL of this server.
        backend::HttpServer http;
        uint16_t port;
    };

    backend::HttpServer http;
    uint16_t port = 0;
};

}  // namespace

TEST_F(SocketTest, AnUpgradeWithoutAGoodTokenIsRefusedBeforeTheSocketIsTaken) {
    const std::string good = ChatToken("u1", GameId, Secret, TodaySeconds);
    // Signs the given claims with the right secret, so that the cases built with it are refused
    // for the type of a claim and not for the signature.
    const auto Claimed = [](const std::string& claims) {
        return SignHs256Token(R"({"alg":"HS256","typ":"JWT"})", claims, Secret);
    };
    struct Case {
        const char* name;
        std::string target;
        std::map<std::string, std::string> headers;
        int status;
    };
    const std::string path = backend::ChatSocketPath;
    // The cases differ from a good request in one respect, so the status tells which check refused
    // it: 401 for the token, 400 for the absent social id, 403 for a subject that is no player and
    // 404 for the path. The claims with a wrong type expire an hour ahead, so that expiry cannot
    // be the reason.
    const std::vector<Case> cases{
        {"no token", path + "?social_id=S1", {}, 401},
        {"not a token", path + "?social_id=S1", {{"Authorization", "Bearer abc"}}, 401},
        {"another secret",
         path + "?social_id=S1",
         {{"Authorization", "Bearer " + ChatToken("u1", GameId, "guess", TodaySeconds)}},
         401},
        {"another issuer",
         path + "?social_id=S1",
         {{"Authorization", "Bearer " + ChatToken("u1", "other-game", Secret, TodaySeconds)}},
         401},
        {"expired",
         path + "?social_id=S1",
         {{"Authorization", "Bearer " + ChatToken("u1", GameId, Secret, TodaySeconds - 31104000)}},
         401},
        {"no subject",
         path + "?social_id=S1",
         {{"Authorization", "Bearer " + ChatToken("", GameId, Secret, TodaySeconds)}},
         401},
        {"expiry as a text",
         path + "?social_id=S1",
         {{"Authorization",
           "Bearer " + Claimed(fmt::format(R"({{"sub":"u1","iss":"{}","exp":"{}"}})", GameId, TodaySeconds + 3600))}},
         401},
        {"subject as a number",
         path + "?social_id=S1",
         {{"Authorization",
           "Bearer " + Claimed(fmt::format(R"({{"sub":5,"iss":"{}","exp":{}}})", GameId, TodaySeconds + 3600))}},
         401},
        {"issuer as a number",
         path + "?social_id=S1",
         {{"Authorization",
           "Bearer " + Claimed(fmt::format(R"({{"sub":"u1","iss":7,"exp":{}}})", TodaySeconds + 3600))}},
         401},
        {"no social id", path, {{"Authorization", "Bearer " + good}}, 400},
        {"a subject that is no player",
         path + "?social_id=S1",
         {{"Authorization", "Bearer " + ChatToken("made-up", GameId, Secret, TodaySeconds)}},
         403},
        {"another path", "/chat_server/api/v1/ws/other?social_id=S1", {{"Authorization", "Bearer " + good}}, 404},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.name);
        const SocketClient client(port, each.target, each.headers);
        EXPECT_FALSE(client.IsOpen());
        EXPECT_EQ(client.refusedStatus, each.status);
        // A refusal has a JSON body with an error code other than zero; zero would count as false
        // here.
        EXPECT_TRUE(Json::TryParse(client.refusedBody).value_or(Json())["error_code"].AsInt()) << client.refusedBody;
    }
    // The token is also accepted as a query parameter, without the header.
    const SocketClient inQuery(port, path + "?social_id=S1&token=" + good);
    EXPECT_TRUE(inQuery.IsOpen());
}

TEST_F(SocketTest, AMemberExchangesFramesOnlyInTheChannelsItMayJoin) {
    const auto first = Open(ChatToken("u1", GameId, Secret, TodaySeconds), "S1");
    const auto second = Open(ChatToken("u2", GameId, Secret, TodaySeconds), "S2");
    ASSERT_TRUE(first->IsOpen() && second->IsOpen());

    // A player may join the channel named after its own social id, but not that of another player.
    // The reply names the frame that it answers in source_event_id, so a client can match the two.
    first->Send(Frame("a1", "connect", "player_S1"));
    const std::string joined = first->Receive();
    EXPECT_EQ(Member(joined, "type"), "acked") << joined;
    EXPECT_EQ(Member(joined, "source_event_id", true), "a1") << joined;
    first->Send(Frame("a2", "connect", "player_S2"));
    EXPECT_EQ(Member(first->Receive(), "type"), "denied");
    // Sent before joining the room. The check is that a reply names this frame, not of which type
    // it is.
    first->Send(Frame("a3", "new_message", "probe_room", R"({"body":"not a member yet"})"));
    EXPECT_EQ(Member(first->Receive(), "source_event_id", true), "a3");

    first->Send(Frame("a4", "connect", "probe_room"));
    second->Send(Frame("b1", "connect", "probe_room"));
    EXPECT_EQ(Member(first->Receive(), "type"), "acked");
    EXPECT_EQ(Member(second->Receive(), "type"), "acked");
    // The sender gets its own message as well, and both copies name it by the social id S1 rather
    // than by the user u1. In the sender's stream the message comes before the acknowledgement, so
    // the reads below must keep that order.
    first->Send(Frame("a5", "new_message", "probe_room", R"({"body":"hello"})"));
    for (SocketClient* member : {first.get(), second.get()}) {
        const std::string created = member->Receive();
        EXPECT_EQ(Member(created, "type"), "message_created") << created;
        EXPECT_EQ(Member(created, "sender", true), "S1") << created;
    }
    EXPECT_EQ(Member(first->Receive(), "source_event_id", true), "a5");

    // Publish returns how many connections it reached, here both members of the room.
    EXPECT_EQ(server->Sockets().Publish("probe_room", "message_deleted", Json::Object().Set("id", "a5")), 2u);
    EXPECT_EQ(Member(first->Receive(), "type"), "message_deleted");
    EXPECT_EQ(Member(second->Receive(), "type"), "message_deleted");

    // Text that is no JSON, an array instead of an object, an empty type and a payload that is an
    // array are denied one by one. The socket survives them, as the next round uses it again.
    for (const std::string& garbage : {std::string("not json"), std::string("[]"), Frame("a6", "", "probe_room"),
                                       std::string(R"({"type":"connect","channel":"probe_x","payload":[1]})")}) {
        first->Send(garbage);
        EXPECT_EQ(Member(first->Receive(), "type"), "denied") << garbage;
    }
    // A frame of 20000 characters ends the connection instead of being denied. An empty Receive is
    // how the client shows that nothing more came. The other member of the room must not notice.
    first->Send(std::string(20000, 'x'));
    EXPECT_EQ(first->Receive(), "");
    EXPECT_FALSE(first->IsOpen());
    second->Send(Frame("b2", "new_message", "probe_room", R"({"body":"still here"})"));
    EXPECT_EQ(Member(second->Receive(), "type"), "message_created");
    EXPECT_EQ(Member(second->Receive(), "source_event_id", true), "b2");

    server->Sockets().CloseAll("The server goes away");
    EXPECT_EQ(second->Receive(), "");
}

TEST_F(SocketTest, ASocketThatSendsNothingButPingsIsClosedAfterItsLifetimeAndOneThatTalksStays) {
    // Twelve rounds with pauses of 100 ms last at least 1200 ms, three times this lifetime, while
    // the talking socket pauses for about a quarter of it between frames.
    const Other quiet(*this, {.quietSocketLifetime = std::chrono::milliseconds(400)});
    const auto pinging = quiet.Open("u1", "S1");
    const auto talking = quiet.Open("u2", "S2");
    const auto denied = quiet.Open("u9", "S9");
    ASSERT_TRUE(pinging->IsOpen() && talking->IsOpen() && denied->IsOpen());
    for (int round = 0; round < 12; ++round) {
        pinging->Ping();
        // Joining a room again is acknowledged like the first time, so one frame can serve as talk
        // in every round.
        talking->Send(Frame(fmt::format("t{}", round), "connect", "probe_room"));
        EXPECT_EQ(Member(talking->Receive(), "type"), "acked") << round;
        // Frames that the hub refuses are no talk.
        denied->Send(Frame(fmt::format("d{}", round), round % 2 ? "connect" : "new_message", "player_S1"));
        (void)denied->Receive(1);
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
    // Reads up to the close, so that the flag checked next is set.
    EXPECT_EQ(pinging->Receive(2), "");
    EXPECT_TRUE(pinging->isClosedByServer);
    EXPECT_TRUE(denied->isClosedByServer);
    talking->Send(Frame("last", "connect", "probe_room"));
    EXPECT_EQ(Member(talking->Receive(), "source_event_id", true), "last");
}

TEST_F(SocketTest, AClientInTheSameProcessExchangesTheSameFrames) {
    std::vector<std::string> received;
    std::string closedWith;
    const Request upgrade{.url = std::string(backend::ChatSocketPath) + "?social_id=S9",
                          .headers = {{"Authorization", "Bearer " + ChatToken("u9", GameId, Secret, TodaySeconds)}}};
    // The callbacks refer to the two locals above, so the connection has to be ended before these
    // go out of scope. The result holds either the number of the connection or the response that
    // refuses it.
    const auto connected =
        server->Sockets().Connect(upgrade, {.send = [&](std::string text) { received.push_back(std::move(text)); },
                                            .close = [&](std::string reason) { closedWith = std::move(reason); }});
    ASSERT_TRUE(std::holds_alternative<uint64_t>(connected));
    const uint64_t connection = std::get<uint64_t>(connected);

    server->Sockets().Receive(connection, Frame("c1", "connect", "player_S9"));
    // Checked straight after Receive, so the hub must have called send before it returned.
    ASSERT_EQ(received.size(), 1u);
    EXPECT_EQ(Member(received[0], "type"), "acked");
    server->Sockets().CloseAll("bye");
    EXPECT_EQ(closedWith, "bye");
    // The close callback just passes on the reason. The owner of the connection then has to report
    // its end with Closed, and after that the hub counts none.
    server->Sockets().Closed(connection);
    EXPECT_EQ(server->Sockets().CountOpen(), 0u);

    // The address lacks both token and social id, and the answer is 401 rather than 400, so the
    // token is checked first. The empty callbacks are enough for a connection that is refused.
    const auto refused = server->Sockets().Connect({.url = backend::ChatSocketPath}, {});
    ASSERT_TRUE(std::holds_alternative<Response>(refused));
    EXPECT_EQ(std::get<Response>(refused).status, 401);
}

TEST(SocketProgramTest, TheProgramRefusesASocketWithoutATokenAndExchangesAFrameWithOne) {
    // The inner block ends the process before its folder, with the database in it, is removed.
    const std::filesystem::path folder = Folders::MakeTemporary();
    {
        BackendProcess process(folder / "served.db");
        // Registers the player through a signed request. The program hands out the social id,
        // which the target and the name of the player's channel below are built from.
        const std::string body = R"({"user_id":"u1"})";
        const std::string socialId =
            Json::Parse(wire::Send(process.port, wire::SignedPost("/proxy/api/v1/player", body, "vintral-local",
                                                                  "local-development-only"))
                            .body)["social_id"]
                .AsText();
        ASSERT_FALSE(socialId.empty());
        const std::string target = std::string(backend::ChatSocketPath) + "?social_id=" + socialId;
        EXPECT_EQ(SocketClient(process.port, target).refusedStatus, 401);
        // The signature is good but nobody registered this subject, hence 403 and not 401.
        EXPECT_EQ(SocketClient(process.port,
                               target + "&token=" +
                                   ChatToken("made-up", "vintral-local", "local-development-only", std::time(nullptr)))
                      .refusedStatus,
                  403);
        const int64_t now = std::time(nullptr);
        // An expiry given as text and a subject given as a number are refused by the program too,
        // though the secret is right and the expiry is a minute ahead.
        for (const std::string& claims : {fmt::format(R"({{"sub":"u1","iss":"vintral-local","exp":"{}"}})", now + 60),
                                          fmt::format(R"({{"sub":1,"iss":"vintral-local","exp":{}}})", now + 60)}) {
            const std::string token =
                SignHs256Token(R"({"alg":"HS256","typ":"JWT"})", claims, "local-development-only");
            EXPECT_EQ(SocketClient(process.port, target + "&token=" + token).refusedStatus, 401) << claims;
        }

        SocketClient client(process.port,
                            target + "&token=" + ChatToken("u1", "vintral-local", "local-development-only", now));
        ASSERT_TRUE(client.IsOpen());
        client.Send(Frame("p1", "connect", "player_" + socialId));
        EXPECT_EQ(Member(client.Receive(), "source_event_id", true), "p1");
        // The tokens above travelled in the query, so a log of full addresses would have kept
        // them.
        EXPECT_EQ(process.Log().find("token="), std::string::npos) << process.Log();
    }
    std::filesystem::remove_all(folder);
}

TEST(SocketProgramTest, SocketsCountAgainstTheConnectionsAndAPlayerKeepsFewSoRequestsAlwaysFindRoom) {
    const std::filesystem::path folder = Folders::MakeTemporary();
    {
        // 64 descriptors give 32 connections, of which 24 may be web sockets.
        BackendProcess process(folder / "served.db", "ulimit -n 64");
        // Registers the player first, since a token for an unknown one would be refused with 403.
        // Registering the same user again is fine, as the ten sockets of one player below do.
        const auto open = [&](const std::string& user, int number) {
            wire::Send(process.port, wire::SignedPost("/proxy/api/v1/player", R"({"user_id":")" + user + R"("})",
                                                      "vintral-local", "local-development-only"));
            const int64_t now = std::time(nullptr);
            return std::make_unique<SocketClient>(
                process.port, fmt::format("{}?social_id=s{}&token={}", backend::ChatSocketPath, number,
                                          ChatToken(user, "vintral-local", "local-development-only", now)));
        };
        // Returns the status of a signed plain request. The note makes its body differ from one
        // use to the next.
        const auto answers = [&](const std::string& note) {
            const std::string body = R"({"user_id":"p1","note":")" + note + R"("})";
            return wire::Send(process.port, wire::SignedPost("/probe", body, "vintral-local", "local-development-only"),
                              3)
                .status;
        };

        std::vector<std::unique_ptr<SocketClient>> same;
        for (int number = 0; number < 10; ++number) same.push_back(open("one-player", number));
        for (int number = 0; number < 10; ++number) {
            SCOPED_TRACE(number);
            ASSERT_TRUE(same[number]->IsOpen());
            // A player keeps four sockets, and a new one displaces the oldest: of ten, numbers 0
            // to 5 are closed and 6 to 9 still get their frames acknowledged.
            if (number < 6) {
                EXPECT_EQ(same[number]->Receive(2), "");
                EXPECT_TRUE(same[number]->isClosedByServer);
            } else {
                same[number]->Send(Frame("j", "connect", "probe_room"));
                EXPECT_EQ(Member(same[number]->Receive(), "type"), "acked");
            }
        }
        // Gives the six closed sockets time to leave, so that they do not take up places in the
        // count below.
        std::this_thread::sleep_for(std::chrono::milliseconds(1500));

        std::vector<std::unique_ptr<SocketClient>> many;
        // Of the 24 places four are taken, so 20 of these 40 players get in and the other 20 are
        // refused with 503.
        for (int number = 0; number < 40; ++number) many.push_back(open(fmt::format("player-{}", number), number));
        const auto held = std::ranges::count_if(many, [](const auto& client) { return client->IsOpen(); });
        EXPECT_EQ(held, 20) << "four of one player and twenty others";
        for (const auto& client : many) {
            if (!client->IsOpen()) {
                EXPECT_EQ(client->refusedStatus, 503);
            }
        }
        // With the sockets at their limit, 32 less 24 leaves 8 connections for plain requests, so
        // these must still be answered.
        for (int request = 0; request < 5; ++request) EXPECT_EQ(answers("n"), 200) << request;

        // Destroying the clients ends their connections, and after a pause their places can be
        // taken again.
        many.clear();
        std::this_thread::sleep_for(std::chrono::milliseconds(1500));
        EXPECT_TRUE(open("later", 99)->IsOpen());
        EXPECT_EQ(answers("after"), 200);
    }
    std::filesystem::remove_all(folder);
}

TEST(SocketProgramTest, ManyPlayersBehindOneAddressEachHoldASocketAndTheirRequestsAreAnswered) {
    const std::filesystem::path folder = Folders::MakeTemporary();
    {
        BackendProcess process(folder / "served.db");
        // As behind a carrier's shared address, a campus or an office.
        std::vector<std::unique_ptr<SocketClient>> players;
        // Taken once for all players, so the tokens must stay valid for as long as the loop takes.
        const int64_t now = std::time(nullptr);
        for (int number = 0; number < 120; ++number) {
            const std::string user = fmt::format("player-{}", number);
            const std::string body = R"({"user_id":")" + user + R"("})";
            ASSERT_EQ(wire::Send(process.port, wire::SignedPost("/proxy/api/v1/player", body, "vintral-local",
                                                                "local-development-only"))
                          .status,
                      200);
            players.push_back(std::make_unique<SocketClient>(
                process.port, fmt::format("{}?social_id=s{}&token={}", backend::ChatSocketPath, number,
                                          ChatToken(user, "vintral-local", "local-development-only", now))));
        }
        EXPECT_EQ(std::ranges::count_if(players, [](const auto& player) { return player->IsOpen(); }), 120);
        // Forty of them ask something at once, over links that send the rest a moment later.
        std::vector<std::unique_ptr<wire::Halting>> requests;
        for (int number = 0; number < 40; ++number) {
            // Sends the request line and holds back the rest, so that 40 unfinished requests are
            // open beside the 120 sockets.
            requests.push_back(std::make_unique<wire::Halting>(process.port, "GET /v3/time HTTP/1.1\r\n"));
        }
        // Lets the server meet the requests while they are unfinished; without the pause the rest
        // could arrive together with the first line.
        std::this_thread::sleep_for(std::chrono::milliseconds(300));
        int answered = 0;
        for (const auto& request : requests) {
            // Sends the remaining headers, and the blank line that completes the request, before
            // reading the answer.
            answered += request->Finish("Host: x\r\nConnection: close\r\n\r\n").status == 200 ? 1 : 0;
        }
        EXPECT_EQ(answered, 40);
    }
    std::filesystem::remove_all(folder);
}

TEST_F(SocketTest, ASocketThatNeverAnswersTheCloseIsDroppedAfterItsGrace) {
    const auto silent = Open(ChatToken("u1", GameId, Secret, TodaySeconds), "S1");
    ASSERT_TRUE(silent->IsOpen());
    // The hub hears of the socket just after its client does.
    for (int wait = 0; wait < 50 && server->Sockets().CountOpen() == 0; ++wait) {
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    const auto start = std::chrono::steady_clock::now();
    server->Sockets().CloseAll("The server goes away");
    // The client sees the close but sends none back, so the server has to drop the connection by
    // itself.
    EXPECT_TRUE(silent->AwaitDropUnanswered(5));
    const auto took = std::chrono::steady_clock::now() - start;
    // The bounds leave room on either side: dropped before 800 ms, a slower client would have no
    // chance to answer, and beyond three seconds a silent one would hold its place too long.
    EXPECT_GT(took, std::chrono::milliseconds(800)) << "a client that answers has its moment";
    EXPECT_LT(took, std::chrono::seconds(3));
    // The client may see the drop before the hub hears of it, so this polls as well.
    for (int wait = 0; wait < 50 && server->Sockets().CountOpen() > 0; ++wait) {
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    EXPECT_EQ(server->Sockets().CountOpen(), 0u);
}

TEST_F(SocketTest, SocketsThatMakeWayCountAgainstTheConnectionsTillTheyGo) {
    // 64 connections, of which 48 may be web sockets. The clients of those that make way never answer the close, so
    // that each keeps its descriptor for its grace.
    const Other capped(*this, {.mostConnections = 64});
    // Keeps the clients, also the displaced ones, until the test ends. Destroying one would close
    // its end and free the descriptor that is to be counted.
    std::vector<std::unique_ptr<SocketClient>> held;
    // The first address fills all 48 places, so a socket from the second gets in only if one of
    // the first makes way.
    for (const auto& [from, count] : {std::pair{"127.0.0.1", 48}, std::pair{"127.0.0.2", 24}}) {
        for (int number = 0; number < count; ++number) {
            const std::string user = fmt::format("{}-{}", from, number);
            SeedPlayer(*server, user, user);
            held.push_back(capped.Open(user, user, from));
        }
    }
    // Requests of another address, as many as the server lets stay once it has taken them all.
    const wire::Idle requests(capped.port, 40, "GET / HTTP/1.1\r\n", "127.0.0.3");
    // Waits for up to three seconds until at least 24 of the 40 requests are closed and another
    // look finds no more. That leaves at most 16 of them, which is 64 less the 48 for sockets.
    for (size_t closed = 0, wait = 0; wait < 30 && (closed < 24 || requests.CountClosed() > closed); ++wait) {
        closed = requests.CountClosed();
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
    // Least of a few looks, as the server holds one more for a moment while it decides on one that it has just taken.
    size_t served = ServedConnections(capped.port);
    for (int look = 0; look < 4; ++look) {
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
        served = std::min(served, ServedConnections(capped.port));
    }
    EXPECT_LE(served, 64u);
}

TEST_F(SocketTest, AFullShareOfSocketsMakesRoomFromTheAddressThatHoldsTheMostItsQuietestFirst) {
    // 64 connections, of which 48 may be web sockets.
    const Other capped(*this, {.mostConnections = 64});
    // Seeds the player under one name for user and social id, so that sockets from one address
    // belong to different players and the limit for a single player plays no part.
    const auto open = [&](const std::string& user, const std::string& from) {
        SeedPlayer(*server, user, user);
        return capped.Open(user, user, from);
    };
    const auto openCount = [](const auto& clients) {
        return std::ranges::count_if(clients, [](const auto& client) { return client->IsOpen(); });
    };
    std::vector<std::unique_ptr<SocketClient>> here;
    // All 60 come from one address. The first 48 fill the share and the last 12 are refused,
    // because an address gets no room at its own expense.
    for (int number = 0; number < 60; ++number) here.push_back(open(fmt::format("h{}", number), "127.0.0.1"));
    EXPECT_EQ(openCount(here), 48);
    EXPECT_EQ(here.back()->refusedStatus, 503);
    // The first ten talk now, so that the others have been quiet the longest.
    for (int number = 0; number < 10; ++number) {
        here[number]->Send(Frame("t", "connect", "probe_room"));
        EXPECT_EQ(Member(here[number]->Receive(), "type"), "acked") << number;
    }

    // Those that make way answer no close here, so that each holds its descriptor for its grace: a few make way at
    // once, and the others when those have gone.
    std::vector<std::unique_ptr<SocketClient>> there;
    for (int number = 0; number < 24; ++number) there.push_back(open(fmt::format("t{}", number), "127.0.0.2"));
    // Retries the refused ones every 300 ms, for at most 29 rounds, as places come free after the
    // grace of those that made way. The round is part of the name, so that a retry comes from a
    // new player: "t5" is followed by "t5-1".
    for (int round = 1; round < 30 && openCount(there) < 24; ++round) {
        std::this_thread::sleep_for(std::chrono::milliseconds(300));
        for (size_t number = 0; number < there.size(); ++number) {
            if (!there[number]->IsOpen()) there[number] = open(fmt::format("t{}-{}", number, round), "127.0.0.2");
        }
    }
    // Room is made until both addresses hold 24, half of the 48.
    EXPECT_EQ(openCount(there), 24);
    std::this_thread::sleep_for(std::chrono::milliseconds(1500));
    // With 24 on each side, no address holds more than the one that asks, so nobody makes way and
    // the newcomer is refused.
    EXPECT_EQ(open("t-more", "127.0.0.2")->refusedStatus, 503) << "both addresses hold as many";
    int closed = 0;
    // The first 48 are those that got in. Ten of them talked and must have stayed, so the 24 that
    // made way are among the other 38.
    for (int number = 0; number < 48; ++number) {
        here[number]->Send(Frame("u", "connect", "probe_room"));
        const std::string answer = here[number]->Receive();
        if (number < 10) {
            EXPECT_EQ(Member(answer, "type"), "acked") << number << " had talked";
        }
        // An empty answer alone could mean that nothing came in time, so the flag must confirm
        // that the server closed the socket.
        closed += answer.empty() && here[number]->isClosedByServer ? 1 : 0;
    }
    EXPECT_EQ(closed, 24);
}
