/*
 * Runs the web-socket client against a loopback server whose script plays the other end on its own
 * thread. The fixture records the client's events, messages and log lines, and the tests step the
 * app to let the client's work and callbacks proceed. Variables a script writes are read only
 * after server.Join(), or are atomic. Together the tests fix the order and number of events for
 * opening, closing, failing and disposing.
 */
#include <chrono>
#include <cstdlib>
#include <thread>

#include "engine/net/LoopbackServer.h"
#include "engine/net/WebSocketClient.h"
#include "support/AppTest.h"

using namespace engine;

namespace {

/// A client, and what it told.
class WebSocketClientTest : public AppTest {
protected:
    // Open, close and error go into one list so that tests can check their order and that nothing
    // extra was raised. Messages are kept apart, as byte strings.
    WebSocketClientTest() {
        client.OnOpen.Subscribe(AppOwner(), [this] { heard.push_back("open"); });
        client.OnClose.Subscribe(AppOwner(), [this](const std::string& reason) { heard.push_back("close " + reason); });
        client.OnError.Subscribe(AppOwner(), [this](const std::string& error) { heard.push_back("error " + error); });
        client.OnMessage.Subscribe(AppOwner(), [this](const std::vector<uint8_t>& message) {
            messages.emplace_back(message.begin(), message.end());
        });
    }

    /// Steps until `condition` holds, for five seconds of real time at most.
    bool StepUntil(const std::function<bool()>& condition) {
        // The limit uses the real clock, as the server's thread and the sockets do not follow the
        // app's time.
        const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(5);
        // The condition is tested before the first step, so one that already holds costs no step.
        while (!condition()) {
            if (std::chrono::steady_clock::now() > giveUp) return false;
            Step();
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return true;
    }

    /// Connects, and in the same step is open: a headless step waits for the socket.
    void Connect(const std::string& url, const IWebSocketClient::Headers& headers = {}) {
        const Task<> attempt = client.ConnectAsync(url, headers);
        Step();
        // A failed ASSERT here returns from this helper only; the calling test goes on.
        ASSERT_TRUE(attempt.IsSucceeded());
        ASSERT_EQ(client.State(), WebSocketState::Open) << testing::PrintToString(heard);
    }

    /// What became of a send after a step: "" when it went, else why it failed.
    std::string Send(const std::string& text) {
        const Task<> sending = client.SendTextAsync(text);
        Step();
        return Outcome(sending);
    }

    static std::string Outcome(const Task<>& task) {
        // Asking for completion first keeps an unfinished task from being mistaken for a sent one.
        if (!task.IsDone()) return "pending";
        try {
            task.Result();
            return "";
        } catch (const Failure& failure) {
            return failure.what();
        }
    }

    // Declared before the client, whose log callback writes into it, so it is still there while
    // the client is being destroyed.
    std::vector<std::string> lines;
    WebSocketClient client{[this](bool isError, std::string_view line) {
        lines.push_back(std::string(isError ? "error: " : "") + std::string(line));
    }};
    std::vector<std::string> heard;
    std::vector<std::string> messages;
};

using Heard = std::vector<std::string>;

TEST_F(WebSocketClientTest, SendsItsHeadersAndQueryAndItsMessagesInOrder) {
    LoopbackServer server;
    std::vector<std::string> received;
    std::string target;
    std::string authorization;
    // The script fills these locals from the server's thread; they are compared only after the
    // Join below.
    server.Serve([&](Peer& peer) {
        target = peer.target;
        authorization = peer.headers["Authorization"];
        while (const auto message = peer.Read()) received.push_back(*message);
    });
    const std::string url = server.Url("/chat?social_id=7&token=secret");
    Connect(url, {{"Authorization", "Bearer secret"}});
    EXPECT_EQ(heard, Heard{"open"});

    // Asking again while open changes nothing.
    EXPECT_TRUE(client.ConnectAsync(url, {}).IsSucceeded());
    Step();
    EXPECT_EQ(heard, Heard{"open"});

    std::vector<Task<>> sends;
    // All forty sends start before a single step, so they queue up. Message n is n * 500 filler
    // letters and then its number: message 3 is 1500 times 'd' and "3".
    for (int n = 0; n < 40; ++n)
        sends.push_back(client.SendTextAsync(std::string(n * 500, 'a' + n % 26) + std::to_string(n)));
    Step();
    for (const Task<>& sending : sends) EXPECT_EQ(Outcome(sending), "");
    client.CloseAsync().Forget();
    Step();
    server.Join();

    ASSERT_EQ(received.size(), 40u);
    // The ending alone would not tell 3 from 13; the length check does, 1501 characters being more
    // than 1500.
    for (int n = 0; n < 40; ++n) EXPECT_TRUE(received[n].ends_with(std::to_string(n)) && received[n].size() > n * 500u);
    EXPECT_EQ(target, "/chat?social_id=7&token=secret");
    EXPECT_EQ(authorization, "Bearer secret");
    // The word is in both the query and the Authorization header, so this covers the logging of
    // either.
    for (const std::string& line : lines) EXPECT_EQ(line.find("secret"), std::string::npos) << line;
    // Every query value is blanked in the log, social_id as well as token.
    EXPECT_EQ(lines.front(), "ConnectAsync called with URL: " + server.Url("/chat?social_id=&token="));
}

TEST_F(WebSocketClientTest, JoinsTheFramesOfAMessageAndDropsWhatLooksLikeAPing) {
    LoopbackServer server;
    const std::string large(20000, 'x');
    // Sends six messages, of which five are to be delivered: two joined from several frames, an
    // empty one, and one of two binary messages, then a text beyond ASCII.
    server.Serve([&](Peer& peer) {
        peer.SendText("one two three", 3);
        peer.SendText(large + "end", 2);
        peer.SendText("");
        // 0x89 is how a final ping frame begins. A message that starts with it is dropped with a
        // log line, while the next one, with that byte in second place, is kept.
        peer.SendBinary(std::string("\x89ping", 5));
        peer.SendBinary(std::string("\x01\x89", 2));
        peer.SendText("último ✓");
        // Keeps the connection open until the client closes; returning now would end it.
        peer.Read();
    });
    Connect(server.Url());
    ASSERT_TRUE(StepUntil([&] { return messages.size() >= 5; }));
    EXPECT_EQ(messages,
              (std::vector<std::string>{"one two three", large + "end", "", std::string("\x01\x89", 2), "último ✓"}));
    EXPECT_NE(std::find(lines.begin(), lines.end(), "Received ping frame (unexpected)"), lines.end());
    client.CloseAsync().Forget();
    Step();
}

TEST_F(WebSocketClientTest, AMessageLongerThanTheLargestEndsTheConnectionUndelivered) {
    constexpr size_t Largest = WebSocketConnection::LargestMessage;
    // One frame, then 300: the limit has to hold for the joined message, since each small frame is
    // far below it.
    for (const int pieces : {1, 300}) {
        SCOPED_TRACE(pieces);
        heard.clear();
        messages.clear();
        LoopbackServer server;
        server.Serve([&](Peer& peer) {
            // Once the client is open and asks, so that the connect's own step does not read them already.
            peer.Read();
            // Exactly the largest size must still arrive; one byte more must end the connection,
            // and "after" must never be seen.
            peer.SendText(std::string(Largest, 'a'), pieces);
            peer.SendText(std::string(Largest + 1, 'b'), pieces);
            peer.SendText("after");
            while (peer.Read()) continue;
        });
        Connect(server.Url());
        EXPECT_EQ(Send("go"), "");
        // A second message is the longer one delivered: no need to wait for a close that will not come.
        const bool isClosed =
            StepUntil([&] { return client.State() == WebSocketState::Closed || messages.size() > 1; }) &&
            client.State() == WebSocketState::Closed;
        if (!isClosed) {
            // So that the server's script, which reads until the client goes, ends too.
            client.CloseAsync().Forget();
            Step();
        }
        ASSERT_TRUE(isClosed) << messages.size() << " messages";
        server.Join();
        // Further steps give a wrongly delivered message or a second close the chance to show up.
        Step(5);
        ASSERT_EQ(messages.size(), 1u);
        EXPECT_EQ(messages[0].size(), Largest);
        ASSERT_EQ(heard.size(), 2u);
        EXPECT_TRUE(heard[1].starts_with("close Error: ") && heard[1].find("limit") != std::string::npos) << heard[1];
    }
}

TEST_F(WebSocketClientTest, AnswersAPingWithItsPong) {
    LoopbackServer server;
    // Points at the peer on the server thread's stack, which lives only while the script keeps
    // reading. It is published after Ping has installed its callback.
    std::atomic<Peer*> pinged = nullptr;
    server.Serve([&](Peer& peer) {
        peer.Ping("are you there");
        pinged = &peer;
        while (peer.Read()) continue;
    });
    Connect(server.Url());
    // The pointer is tested first, as the script may not have got that far.
    ASSERT_TRUE(StepUntil([&] { return pinged && pinged.load()->isPonged; }));
    EXPECT_EQ(pinged.load()->pong, "are you there");
    client.CloseAsync().Forget();
    Step();
    server.Join();
    EXPECT_EQ(heard, Heard{"open"});
}

TEST_F(WebSocketClientTest, AServersCloseIsToldOnceAndAClosedClientConnectsAnew) {
    LoopbackServer server;
    server.Serve([](Peer& peer) { peer.Close(1001, "bye"); });
    // Connect would not do here: the server closes at once, so the client may already be past Open
    // when the step ends.
    client.ConnectAsync(server.Url(), {}).Forget();
    ASSERT_TRUE(StepUntil([&] { return client.State() == WebSocketState::Closed; }));
    // Ten more steps show that the close is not told again.
    Step(10);
    EXPECT_EQ(heard, (Heard{"open", "close GoingAway"}));
    EXPECT_EQ(Send("late"), "WebSocket is not open. State: Closed");
    server.Join();

    std::string received;
    // The same server and client serve a second connection, which proves that Closed is not a
    // final state.
    server.Serve([&](Peer& peer) { received = peer.Read().value_or(""); });
    Connect(server.Url());
    EXPECT_EQ(Send("again"), "");
    server.Join();
    EXPECT_EQ(received, "again");
}

TEST_F(WebSocketClientTest, ItsOwnCloseRunsTheHandshakeAndRaisesNoClose) {
    LoopbackServer server;
    std::optional<uint16_t> code;
    std::string reason;
    server.Serve([&](Peer& peer) {
        while (peer.Read()) continue;
        code = peer.closeCode;
        reason = peer.closeReason;
    });
    Connect(server.Url());
    const Task<> closing = client.CloseAsync();
    // The state changes within the call, before any step. A second close is then done immediately,
    // while the first still waits for the handshake.
    EXPECT_EQ(client.State(), WebSocketState::Closing);
    EXPECT_TRUE(client.CloseAsync().IsSucceeded());
    EXPECT_FALSE(closing.IsDone());
    Step();
    EXPECT_TRUE(closing.IsSucceeded());
    EXPECT_EQ(client.State(), WebSocketState::Closed);
    server.Join();
    // The script's values are settled once the server has been joined; this is the code of the
    // client's own close frame.
    EXPECT_EQ(code, 1000);
    EXPECT_EQ(reason, "Client closed connection");
    EXPECT_EQ(heard, Heard{"open"});
    // After its own close the client names no state, "null", whereas after the server's close it
    // said "Closed".
    EXPECT_EQ(Send("late"), "WebSocket is not open. State: null");
}

TEST_F(WebSocketClientTest, ARefusedConnectIsAnErrorAlone) {
    EXPECT_EQ(Send("early"), "WebSocket is not open. State: NeverStarted");
    // The task succeeds even though the connection is refused: the failure is told through OnError
    // alone, with no close event.
    const Task<> attempt =
        client.ConnectAsync("ws://127.0.0.1:" + std::to_string(LoopbackServer::ClosedPort()) + "/?token=secret", {});
    EXPECT_EQ(client.State(), WebSocketState::Connecting);
    Step();
    EXPECT_TRUE(attempt.IsSucceeded());
    EXPECT_EQ(client.State(), WebSocketState::Closed);
    EXPECT_EQ(heard, Heard{"error Connection Failed: Connection refused"});
}

TEST_F(WebSocketClientTest, RefusesPlainSocketsToOtherHostsAndBadAddressesWithoutQuotingThem) {
    // Plain ws is refused by host, private addresses included. The others fail as addresses: a raw
    // space or line break, a user name, a port above 65535, and a missing host.
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"ws://chat.example.com/ws?token=secret", "Plain ws is only for loopback hosts; use wss"},
        {"ws://10.0.0.1:80/?token=secret", "Plain ws is only for loopback hosts; use wss"},
        {"https://localhost/?token=secret", "The address is not a web-socket URL"},
        {"ws://localhost/a b?token=secret", "The address is not a web-socket URL"},
        {"ws://localhost/\r\nX-Evil: 1?token=secret", "The address is not a web-socket URL"},
        {"ws://user:pw@localhost/", "The address is not a web-socket URL"},
        {"ws://localhost:99999/?token=secret", "The address is not a web-socket URL"},
        {"wss:///?token=secret", "The address is not a web-socket URL"},
    };
    for (const auto& [url, error] : cases) {
        heard.clear();
        client.ConnectAsync(url, {}).Forget();
        Step();
        EXPECT_EQ(heard, Heard{"error Connection Failed: " + error}) << url;
        EXPECT_EQ(client.State(), WebSocketState::Closed);
    }
    // Neither the error path nor the log may repeat the address with its token.
    for (const std::string& line : lines) EXPECT_EQ(line.find("secret"), std::string::npos) << line;
}

TEST_F(WebSocketClientTest, ABrokenConnectionClosesOnceAndGoesQuiet) {
    // Four ways to break off: a reset, an end of stream without a close frame, a frame with an
    // invalid first byte, and a text frame that announces five bytes but brings three. Only the
    // invalid frame is reported as a web-socket error.
    const std::vector<std::pair<std::function<void(Peer&)>, std::string>> cases = {
        {[](Peer& peer) { peer.Reset(); }, "close Error: "},
        {[](Peer& peer) { peer.HalfClose(); }, "close Error: "},
        {[](Peer& peer) {
             // The client answers with a close frame, then waits for the server to hang up.
             peer.WriteRaw("\xff\x05garbage");
             peer.ReadRaw();
         },
         "close WebSocket error: "},
        {[](Peer& peer) { peer.WriteRaw(std::string("\x81\x05hel", 5)); }, "close Error: "},
    };
    for (const auto& [script, told] : cases) {
        heard.clear();
        LoopbackServer server;
        server.Serve(script);
        client.ConnectAsync(server.Url(), {}).Forget();
        ASSERT_TRUE(StepUntil([&] { return client.State() == WebSocketState::Closed; })) << told;
        server.Join();
        // Once closed, thirty further steps may not add a single log line, so the client must have
        // stopped reading.
        const size_t linesAfterClose = lines.size();
        Step(30);
        EXPECT_EQ(lines.size(), linesAfterClose) << told;
        ASSERT_EQ(heard.size(), 2u) << told;
        EXPECT_EQ(heard[0], "open");
        EXPECT_TRUE(heard[1].starts_with(told)) << heard[1];
    }

    LoopbackServer garbled(LoopbackServer::Kind::GarbledHandshake);
    heard.clear();
    // This kind of server never calls the script, but Serve is still needed to accept the
    // connection. As the client was never open, the result is one error and no close.
    garbled.Serve([](Peer&) {});
    client.ConnectAsync(garbled.Url(), {}).Forget();
    Step();
    ASSERT_EQ(heard.size(), 1u);
    EXPECT_TRUE(heard[0].starts_with("error Connection Failed: ")) << heard[0];
    EXPECT_EQ(client.State(), WebSocketState::Closed);
}

TEST_F(WebSocketClientTest, DisposingWhileReadingEndsTheConnectionSilently) {
    LoopbackServer server;
    bool ended = false;
    // Read gives nothing once the connection ends, so `ended` turns true when the disposal reaches
    // the server.
    server.Serve([&](Peer& peer) { ended = !peer.Read(); });
    Connect(server.Url());
    // No step follows before the Join: disposing must end the connection by itself, or the Join
    // would wait forever.
    client.Dispose();
    server.Join();
    Step(5);
    EXPECT_TRUE(ended);
    EXPECT_EQ(heard, Heard{"open"});
    EXPECT_EQ(Send("late"), "WebSocket is not open. State: null");
}

TEST_F(WebSocketClientTest, WhatIsPendingEndsWhenTheSocketIsDisposedOrTheClientDestroyed) {
    LoopbackServer server;
    server.Serve([](Peer& peer) {
        while (peer.Read()) continue;
    });
    Connect(server.Url());
    // Without a step in between the send is still pending when the socket goes; it must then fail
    // with a message instead of hanging, and raise OnError too.
    const Task<> disposedSend = client.SendTextAsync("one");
    client.Dispose();
    EXPECT_EQ(Outcome(disposedSend), "The socket was disposed");
    EXPECT_EQ(heard, (Heard{"open", "error Send Error: The socket was disposed"}));
    server.Join();

    // Destroying the client differs from disposing it: the pending send is cancelled, not failed,
    // and no error may be raised.
    auto other = std::make_unique<WebSocketClient>();
    other->OnError.Subscribe(AppOwner(), [](const std::string& error) { FAIL() << error; });
    server.Serve([](Peer& peer) {
        while (peer.Read()) continue;
    });
    const Task<> attempt = other->ConnectAsync(server.Url(), {});
    Step();
    ASSERT_TRUE(attempt.IsSucceeded());
    const Task<> orphanedSend = other->SendTextAsync("two");
    other.reset();
    EXPECT_TRUE(orphanedSend.IsCanceled());
}

TEST_F(WebSocketClientTest, SpeaksTlsToAServerItTrustsAndRefusesOneItDoesNot) {
    LoopbackServer untrusted(LoopbackServer::Kind::Secure);
    // The client rejects the certificate, so the TLS handshake fails on the server's side too and
    // the script does not run.
    untrusted.Serve([](Peer&) {});
    client.ConnectAsync(untrusted.Url(), {}).Forget();
    Step();
    ASSERT_EQ(heard.size(), 1u);
    EXPECT_TRUE(heard[0].starts_with("error Connection Failed: certificate verify failed")) << heard[0];
    untrusted.Join();

    heard.clear();
    LoopbackServer server(LoopbackServer::Kind::Secure);
    // OpenSSL takes its default trusted certificates from the file this variable names. It has to
    // be set before the connect and is removed right after, so that later tests are not affected.
    setenv("SSL_CERT_FILE", server.CertificateFile().c_str(), 1);
    std::string received;
    server.Serve([&](Peer& peer) {
        received = peer.Read().value_or("");
        // Two frames over TLS check that messages are joined the same way on the encrypted
        // transport.
        peer.SendText("over tls", 2);
        peer.Read();
    });
    Connect(server.Url("/chat?token=secret"));
    unsetenv("SSL_CERT_FILE");
    EXPECT_EQ(Send("hello"), "");
    ASSERT_TRUE(StepUntil([&] { return !messages.empty(); }));
    EXPECT_EQ(messages, std::vector<std::string>{"over tls"});
    client.CloseAsync().Forget();
    Step();
    server.Join();
    EXPECT_EQ(received, "hello");
    EXPECT_EQ(heard, Heard{"open"});
}

}  // namespace
