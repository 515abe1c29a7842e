/*
 * Checks which client MakeWebSocketClient picks for an address: the in-process one below a base
 * that has a backend embedded, the network one otherwise. Make subscribes the socket's events to
 * one list, so a test can compare everything it heard, in order, with a single expected value. The
 * app has to be stepped for things to arrive, so a test connects, steps, sends and steps again
 * before it looks.
 */
#include <chrono>
#include <thread>

#include "engine/net/EmbeddedWebSocket.h"
#include "engine/net/LoopbackServer.h"
#include "engine/net/WebSocketFactory.h"
#include "support/AppTest.h"

using namespace engine;

namespace {

constexpr const char* EmbeddedBase = "wss://backend.test.invalid";

/// A socket made by the factory, and what it told.
class WebSocketFactoryTest : public AppTest {
protected:
    void Make(const std::string& url) {
        socket = MakeWebSocketClient(url);
        socket->OnOpen.Subscribe(AppOwner(), [this] { heard.push_back("open"); });
        socket->OnError.Subscribe(AppOwner(), [this](const std::string& error) { heard.push_back("error " + error); });
        socket->OnClose.Subscribe(AppOwner(),
                                  [this](const std::string& reason) { heard.push_back("close " + reason); });
        // Messages go in without a prefix, so "open" followed by "hello" reads as an opening and
        // then a text.
        socket->OnMessage.Subscribe(AppOwner(), [this](const std::vector<uint8_t>& message) {
            heard.emplace_back(message.begin(), message.end());
        });
    }

    /// Steps until `count` things have been heard, for five seconds of real time at most.
    void StepUntilHeard(size_t count) {
        // A reply that stays away ends the loop at the deadline, and the comparison after it then
        // fails instead of the test hanging.
        const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(5);
        while (heard.size() < count && std::chrono::steady_clock::now() < giveUp) {
            Step();
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
    }

    /// An embedded server that answers each text with the same text, and tells the address that it was opened at.
    void EmbedEcho() {
        EmbedSockets(EmbeddedBase, [this](const http::Request& opening, std::function<void(std::string)> deliver,
                                          std::function<void(std::string)>) {
            // Stays empty while no connection reaches this server, which the network test relies
            // on.
            openedAt = opening.url;
            return std::variant<EmbeddedSocketServer::Session, std::string>(
                EmbeddedSocketServer::Session{.send = deliver, .close = [] {}});
        });
    }

    std::unique_ptr<IWebSocketClient> socket;
    std::vector<std::string> heard;
    std::string openedAt;
};

using Heard = std::vector<std::string>;

}  // namespace

TEST_F(WebSocketFactoryTest, AnAddressBelowTheEmbeddedBackendReachesItInTheSameProcess) {
    EmbedEcho();
    Make(std::string(EmbeddedBase) + "/chat/ws?social_id=7");
    ASSERT_NE(dynamic_cast<EmbeddedWebSocket*>(socket.get()), nullptr);
    (void)socket->ConnectAsync(std::string(EmbeddedBase) + "/chat/ws?social_id=7", {});
    Step(2);
    (void)socket->SendTextAsync("hello");
    StepUntilHeard(2);
    EXPECT_EQ(heard, (Heard{"open", "hello"}));
    // The server gets the address with its base cut off.
    EXPECT_EQ(openedAt, "/chat/ws?social_id=7");

    // Disposed, it drops what the server still sends and no longer takes sends.
    (void)socket->SendTextAsync("late");
    socket->Dispose();
    Step(2);
    // The echo of "late" would be a third entry, and so would a "close" from disposing.
    EXPECT_EQ(heard.size(), 2u);
    EXPECT_EQ(socket->State(), WebSocketState::Closed);
    EXPECT_TRUE(socket->SendTextAsync("after").IsFailed());
}

TEST_F(WebSocketFactoryTest, EveryOtherAddressGoesOverTheNetwork) {
    // With a backend embedded, it is the address alone that has to decide.
    EmbedEcho();
    LoopbackServer server;
    server.Serve([](Peer& peer) {
        while (const auto message = peer.Read()) peer.SendText("echo " + *message);
    });
    Make(server.Url("/chat"));
    ASSERT_NE(dynamic_cast<WebSocketClient*>(socket.get()), nullptr);
    (void)socket->ConnectAsync(server.Url("/chat"), {});
    Step();
    (void)socket->SendTextAsync("hello");
    StepUntilHeard(2);
    EXPECT_EQ(heard, (Heard{"open", "echo hello"}));
    EXPECT_TRUE(openedAt.empty());
    // Closing comes before the join so that the peer's read loop can run out.
    socket->CloseAsync().Forget();
    Step();
    server.Join();
}

TEST_F(WebSocketFactoryTest, TheEmbeddedAddressIsAnOrdinaryOneWhileNoBackendIsEmbedded) {
    Make(std::string(EmbeddedBase) + "/chat");
    EXPECT_NE(dynamic_cast<WebSocketClient*>(socket.get()), nullptr);
    EmbedEcho();
    // The base is a plain text prefix of this address, so matching has to look at what follows the
    // host.
    Make("wss://backend.test.invalid.example/chat");
    EXPECT_NE(dynamic_cast<WebSocketClient*>(socket.get()), nullptr) << "a longer host is another host";
}
