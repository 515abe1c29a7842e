/*
 * Tests the chat's static connection layer against a backend in the same process, mostly over
 * embedded sockets and at the end over the loopback network. An attempt goes from the player's
 * social id to an open socket and then to a join of the channel "player_" plus that id. A
 * connection that was open and is lost gets taken up again after two seconds; one that never
 * opened is given up. Tests step time themselves: Connect steps until the attempt ends, Wait
 * passes a fixed time, and Settle runs until a condition holds.
 */
#include <gtest/gtest.h>

#include "backend/Backend.h"
#include "backend/HttpServer.h"
#include "backend/Sockets.h"
#include "engine/core/Calendar.h"
#include "engine/json/Json.h"
#include "engine/net/EmbeddedWebSocket.h"
#include "game/social/Social.h"
#include "game/social/SocialConst.h"
#include "game/teams/chat/ChatClient.h"
#include "game/teams/chat/OlvendChat.h"
#include "services/publisher/OlvendLog.h"
#include "support/SocialAppTest.h"

using namespace engine;
using namespace vintral;

namespace {

class OlvendChatTest : public SocialAppTest {
protected:
    // The sockets are embedded before Init, so whatever start-up opens already reaches the
    // in-process server. The social id is read last, from the player that Social holds once Init
    // has run.
    OlvendChatTest() {
        OlvendSDK::OlvendLog::SetEnabled(true);
        EmbedSockets("wss://social.test.invalid", backend::InProcess(server));
        Init();
        socialId = Social::Instance().GetPlayer().socialId;
    }

    /// Connects and steps until the attempt has ended.
    bool Connect() {
        Task<bool> connecting = OlvendChat::ConnectAsync();
        // The bound makes an attempt that never ends fail the test instead of hanging it.
        for (int step = 0; step < 2000 && !connecting.IsDone(); ++step) Step();
        // The flag keeps a second Connect from adding the handler again, which would record each
        // acknowledgement twice. The handler is added only once the attempt has ended, so earlier
        // acknowledgements are missed; the three steps below let later ones arrive.
        if (OlvendChat::Client() && !listening) {
            listening = true;
            OlvendChat::Client()->MessageAcknowledged.Add([this](const MessageAcknowledgedEventArgs& args) {
                acks.push_back(args.AckInfo.PayloadType + " " + args.ChannelId);
            });
        }
        Step(3);
        // Success is checked first, because an attempt that failed or ran out of steps has no
        // result to read.
        return connecting.IsSucceeded() && connecting.Result();
    }

    std::string socialId;
    bool listening = false;
    std::vector<std::string> acks;
};

}  // namespace

TEST_F(OlvendChatTest, ConnectsWithTheTokenTheServerTakesAndJoinsThePlayersChannel) {
    ASSERT_FALSE(socialId.empty());
    EXPECT_EQ(OlvendChat::ConnectionState(), WebSocketState::Closed);
    std::vector<bool> statuses;
    OlvendChat::OnConnectionStatusChanged().Add([&](bool isConnected) { statuses.push_back(isConnected); });
    ASSERT_TRUE(Connect());
    EXPECT_EQ(OlvendChat::ConnectionState(), WebSocketState::Open);
    EXPECT_EQ(statuses, std::vector<bool>{true});
    // Publish answers with the number of sockets that took the message, so 1 proves that the join
    // reached the server.
    EXPECT_EQ(server->Sockets().Publish("player_" + socialId, "message_created", Json::Object()), 1u)
        << "the server took the player's own channel";
    EXPECT_TRUE(Connect()) << "an open connection answers true at once";
    EXPECT_FALSE(WasLogged("token=ey")) << "no line holds the token";
    EXPECT_FALSE(WasLogged("social_id=" + socialId)) << "nor the player's id";
}

TEST_F(OlvendChatTest, ALostConnectionIsTakenUpAgainAfterTwoSecondsAndRejoinsThePlayersChannel) {
    ASSERT_TRUE(Connect());
    // Cleared so that the one acknowledgement found at the end can only come from the rejoin. It
    // arrives through the handler added to the first client, so that client outlives the lost
    // connection.
    acks.clear();
    server->Sockets().CloseAll("The server goes away");
    // The checks fall at 1.9 and 2.2 seconds, one on each side of the two-second wait.
    Wait(1.9);
    EXPECT_EQ(OlvendChat::ConnectionState(), WebSocketState::Closed);
    EXPECT_TRUE(OlvendChat::IsAttemptingReconnection());
    Wait(0.3);
    EXPECT_EQ(OlvendChat::ConnectionState(), WebSocketState::Open);
    EXPECT_FALSE(OlvendChat::IsAttemptingReconnection());
    Step(3);
    EXPECT_EQ(acks, std::vector<std::string>{"connected player_" + socialId});
}

TEST_F(OlvendChatTest, ARefusedSocketGivesUpAfterFifteenSecondsWithoutALoop) {
    // Same game id but another secret, so this backend does not accept the token that the first
    // one gave out. The attempt ends between 14.9 and 15.1 seconds, with a result of false and not
    // with a failed task.
    auto other = std::make_shared<backend::Backend>(backend::Settings{.storeFile = dataDir / "other.db",
                                                                      .gameId = GameId,
                                                                      .gameSecret = "another-secret",
                                                                      .clock = Calendar::ServerTicks});
    EmbedSockets("wss://social.test.invalid", backend::InProcess(other));
    Task<bool> connecting = OlvendChat::ConnectAsync();
    Wait(14.9);
    EXPECT_FALSE(connecting.IsDone());
    Wait(0.2);
    ASSERT_TRUE(connecting.IsSucceeded());
    EXPECT_FALSE(connecting.Result());
    EXPECT_TRUE(WasLogged("ConnectAsync: Connection attempt timed out."));
    EXPECT_FALSE(OlvendChat::IsAttemptingReconnection()) << "a socket that never opened starts no loop";
}

TEST_F(OlvendChatTest, AGarbledServerIsMetWithoutACrashOrABusyLoop) {
    int opened = 0;
    // Holds the callback of the latest opening, which the test calls to end the connection from
    // the server's side.
    std::function<void(std::string)> close;
    EmbedSockets(
        "wss://social.test.invalid",
        [&](const http::Request&, std::function<void(std::string)> deliver,
            std::function<void(std::string)> closed) -> std::variant<EmbeddedSocketServer::Session, std::string> {
            // The unusable texts are delivered while the socket is still being opened, before the
            // session is returned. The session ignores what it is sent, so the join is never
            // answered, and the connection still has to count as open.
            ++opened;
            for (const char* text : {"\x01\x02garbage", "{\"type\":", "[]", "{}",
                                     "{\"type\":\"acked\",\"channel\":\"x\",\"payload\":7}"}) {
                deliver(text);
            }
            close = std::move(closed);
            return EmbeddedSocketServer::Session{.send = [](std::string) {}, .close = [] {}};
        });
    (void)OlvendChat::ConnectAsync();
    Wait(1);
    EXPECT_EQ(OlvendChat::ConnectionState(), WebSocketState::Open);
    close("Going");
    Wait(1);
    // One second after the close there is still one opening; at 2.5 seconds, past the two-second
    // wait, there are two.
    EXPECT_EQ(opened, 1) << "no attempt before the first wait";
    Wait(1.5);
    EXPECT_EQ(opened, 2);
    EXPECT_EQ(OlvendChat::ConnectionState(), WebSocketState::Open);
}

// The check comes before any socket is opened: the attempt answers false and the server counts no
// connection.
TEST_F(OlvendChatTest, AnEmptySocialIdConnectsNothing) {
    Player player = Social::Instance().GetPlayer();
    player.socialId = "";
    Social::Instance().Internal().SetPlayer(player);
    EXPECT_FALSE(Connect());
    EXPECT_TRUE(WasLogged("ConnectAsync: Pre-connection error: Player social ID is empty for ConnectAsync."));
    EXPECT_EQ(server->Sockets().CountOpen(), 0u);
}

// Over the loopback network, through the program's own server: a socket of the network client, not the embedded one.
TEST_F(OlvendChatTest, ConnectsOverTheNetworkAndComesBackAfterTheServerClosesItsSockets) {
    // The HTTP server shares the backend's sockets, so CountOpen and CloseAll work here as they do
    // with embedded ones.
    backend::HttpServer http(
        {}, [this](const http::Request& request) { return server->Handle(request); }, &server->Sockets());
    SetSocialHosts(http.Url());
    Task<bool> connecting = OlvendChat::ConnectAsync();
    // Real network traffic takes its own time, so these steps wait for a condition instead of a
    // fixed number of steps.
    Settle([&] { return connecting.IsDone(); });
    ASSERT_TRUE(connecting.IsSucceeded() && connecting.Result());
    Settle([&] { return server->Sockets().CountOpen() == 1; });

    (void)OlvendChat::Client()->SendMessageAsync("probe_room", "connect", Json::Object(), false);
    // The last argument asks for an acknowledgement, so the task succeeds only after a full round
    // trip. The join just above goes out first.
    Task<std::optional<AckPayloadWrapper>> sending =
        OlvendChat::Client()->SendMessageAsync("probe_room", "new_message", Json::Object().Set("body", "hi"), true);
    Settle([&] { return sending.IsDone(); });
    EXPECT_TRUE(sending.IsSucceeded());

    server->Sockets().CloseAll("The server goes away");
    Settle([] { return OlvendChat::ConnectionState() == WebSocketState::Closed; });
    EXPECT_TRUE(OlvendChat::IsAttemptingReconnection());
    // Time is counted from when the close was noticed, a moment after it happened, so the margin
    // below two seconds is wider than in the embedded test.
    Wait(1.8);
    EXPECT_EQ(OlvendChat::ConnectionState(), WebSocketState::Closed);
    Wait(0.3);
    Settle([] { return OlvendChat::ConnectionState() == WebSocketState::Open; });
    EXPECT_EQ(OlvendChat::ConnectionState(), WebSocketState::Open);
    Settle([&] { return server->Sockets().CountOpen() == 1; });
    EXPECT_EQ(server->Sockets().CountOpen(), 1u);
}
