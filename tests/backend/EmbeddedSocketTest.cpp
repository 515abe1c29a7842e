#include "backend/Backend.h"
#include "backend/Sockets.h"
#include "engine/core/Calendar.h"
#include "engine/core/DateTime.h"
#include "engine/json/Json.h"
#include "engine/net/EmbeddedWebSocket.h"
#include "support/AppTest.h"
#include "support/Players.h"
#include "support/SocketClient.h"

using namespace engine;

namespace {

constexpr const char* GameId = "vintral-test";
constexpr const char* Secret = "test-secret";

class EmbeddedSocketTest : public AppTest {
protected:
    EmbeddedSocketTest()
        : server(std::make_shared<backend::Backend>(backend::Settings{.storeFile = dataDir / "backend.db",
                                                                      .gameId = GameId,
                                                                      .gameSecret = Secret,
                                                                      .clock = Calendar::ServerTicks})) {
        EmbedSockets(backend::EmbeddedSocketUrl, backend::InProcess(server));
        SeedPlayer(*server, "u1", "S1");
        socket.OnOpen.Subscribe(AppOwner(), [this] { heard.push_back("open"); });
        socket.OnError.Subscribe(AppOwner(), [this](const std::string& error) { heard.push_back("error " + error); });
        socket.OnClose.Subscribe(AppOwner(), [this](const std::string& reason) { heard.push_back("close " + reason); });
        socket.OnMessage.Subscribe(AppOwner(), [this](const std::vector<uint8_t>& bytes) {
            heard.push_back(Json::Parse(std::string(bytes.begin(), bytes.end()))["type"].AsText());
        });
    }

    void Connect(const std::string& secret, const std::string& userId = "u1") {
        const int64_t now = (Calendar::ServerTicks() - Calendar::UnixEpochTicks) / Calendar::TicksPerSecond;
        const std::string url = std::string(backend::EmbeddedSocketUrl) + backend::ChatSocketPath + "?social_id=S1";
        (void)socket.ConnectAsync(url, {{"Authorization", "Bearer " + ChatToken(userId, GameId, secret, now)}});
        Step(2);
    }

    std::shared_ptr<backend::Backend> server;
    EmbeddedWebSocket socket;
    std::vector<std::string> heard;
};

}  // namespace

TEST_F(EmbeddedSocketTest, TheGamesOwnBackendServesItsSocketsInTheSameProcess) {
    Connect(Secret);
    ASSERT_EQ(socket.State(), WebSocketState::Open);
    (void)socket.SendTextAsync(R"({"id":"a1","type":"connect","channel":"player_S1","payload":{}})");
    EXPECT_TRUE(heard.size() == 1) << "a frame arrives in a later step, as from a network";
    Step(2);
    (void)socket.SendTextAsync(R"({"id":"a2","type":"connect","channel":"probe_room","payload":{}})");
    Step(2);
    EXPECT_EQ(server->Sockets().Publish("probe_room", "message_created", Json::Object()), 1u);
    server->Sockets().CloseAll("The server goes away");
    Step(2);
    EXPECT_EQ(heard,
              (std::vector<std::string>{"open", "acked", "acked", "message_created", "close The server goes away"}));
    EXPECT_EQ(socket.State(), WebSocketState::Closed);
    EXPECT_EQ(server->Sockets().CountOpen(), 0u);
}

TEST_F(EmbeddedSocketTest, ARefusedTokenIsAFailedConnectionAndAClosedSocketTakesNoSends) {
    Connect("guess");
    EXPECT_EQ(socket.State(), WebSocketState::Closed);
    ASSERT_EQ(heard.size(), 1u);
    EXPECT_TRUE(heard[0].starts_with("error Connection Failed: 401")) << heard[0];
    EXPECT_TRUE(socket.SendTextAsync("{}").IsFailed());
    EXPECT_EQ(server->Sockets().CountOpen(), 0u);
}

TEST_F(EmbeddedSocketTest, ATokenOfASubjectThatIsNoPlayerIsRefused) {
    Connect(Secret, "made-up");
    EXPECT_EQ(socket.State(), WebSocketState::Closed);
    ASSERT_EQ(heard.size(), 1u);
    EXPECT_TRUE(heard[0].starts_with("error Connection Failed: 403")) << heard[0];
    EXPECT_EQ(server->Sockets().CountOpen(), 0u);
}
