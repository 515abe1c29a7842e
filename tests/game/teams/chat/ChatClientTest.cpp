/*
 * Drives a ChatClient over a scripted socket, so that each test decides when the line opens,
 * fails, speaks or drops. What the client sends ends in SendTextAsync, which parses it back to
 * Json for the checks; what a test gives to Deliver takes the opposite way, through OnMessage into
 * the client's events. The fixture gathers errors and connection statuses from the start. The
 * socket begins closed, so a test calls Open before it looks for anything in sent, and moves time
 * on with Wait to reach the retries and time-outs.
 */
#include <gtest/gtest.h>

#include "engine/json/Json.h"
#include "game/teams/chat/ChatClient.h"
#include "services/publisher/OlvendLog.h"
#include "support/AppTest.h"

using namespace engine;
using namespace vintral;

namespace {

/// A socket that the test opens, closes and speaks through.
class FakeSocket final : public IWebSocketClient {
public:
    WebSocketState State() const override { return state; }
    // Finishes within the call. The state is set before OnOpen is raised, because a client that
    // sends from its open handler would otherwise be turned away by the state check in
    // SendTextAsync.
    Task<> ConnectAsync(const std::string&, const Headers& headers) override {
        authorization = headers.at("Authorization");
        state = WebSocketState::Open;
        OnOpen.Raise();
        return Task<>::Completed();
    }
    // Unlike DropConnection, this raises no OnClose: it is the client's own close, not one that
    // comes from the server.
    Task<> CloseAsync() override {
        state = WebSocketState::Closed;
        return Task<>::Completed();
    }
    // The state is checked before failSends, and neither failure records the text, so sent holds
    // just the envelopes that went out, in their order.
    Task<> SendTextAsync(std::string data) override {
        if (state != WebSocketState::Open) return Task<>::FromError(Failure("WebSocket is not open. State: Closed"));
        if (failSends) return Task<>::FromError(Failure("The line dropped"));
        sent.push_back(Json::Parse(data));
        return Task<>::Completed();
    }
    void Dispose() override {}

    // The handlers run inside this call, so a test can check their effects on the next line
    // without stepping time.
    void Deliver(const std::string& text) { OnMessage.Raise(std::vector<uint8_t>(text.begin(), text.end())); }
    void DropConnection() {
        state = WebSocketState::Closed;
        OnClose.Raise("Connection closed by server");
    }

    WebSocketState state = WebSocketState::Closed;
    // While set, an open socket fails each send. This lets a test reach the client's retries
    // without closing the connection.
    bool failSends = false;
    std::string authorization;
    std::vector<Json> sent;
};

class ChatClientTest : public AppTest {
protected:
    // The client takes ownership of the socket, so the plain pointer is read out before the move
    // and is valid only as long as the client lives. The handlers added here come before those of
    // a test, which the test of a failing handler relies on.
    ChatClientTest() {
        OlvendSDK::OlvendLog::SetEnabled(true);
        auto owned = std::make_unique<FakeSocket>();
        socket = owned.get();
        client = std::make_unique<ChatClient>(std::move(owned));
        client->ErrorOccurred.Add(
            [this](const ErrorEventArgs& args) { errors.push_back(args.Title + ": " + args.Message); });
        client->ConnectionStatusChanged.Add(
            [this](const ConnectionStatusEventArgs& args) { statuses.push_back(args.IsConnected); });
    }

    // The task can be dropped because the fake socket connects in place: the state is already Open
    // when this returns.
    void Open() { (void)client->ConnectAsync("wss://chat.test.invalid/ws?token=t", "t"); }

    std::vector<std::string> SentTypes() const {
        std::vector<std::string> types;
        for (const Json& envelope : socket->sent)
            types.push_back(envelope["type"].AsText() + " " + envelope["channel"].AsText());
        return types;
    }

    FakeSocket* socket = nullptr;
    std::unique_ptr<ChatClient> client;
    std::vector<std::string> errors;
    std::vector<bool> statuses;
};

}  // namespace

// The two sends differ in the socket's state. A closed one queues the message and tells an error;
// a connecting one just queues it. Both tasks succeed with an empty result, so success here does
// not mean that the message was delivered.
TEST_F(ChatClientTest, SendsMadeWhileClosedWaitAndGoOutInOrderOnceTheSocketOpens) {
    auto first = client->SendMessageAsync("team_1", "new_message", Json::Object().Set("body", "hi"), false);
    ASSERT_TRUE(first.IsSucceeded());
    EXPECT_FALSE(first.Result().has_value());
    EXPECT_EQ(errors, std::vector<std::string>{
                          "Send Error: Not connected to the server. Message queued for delivery after reconnection."});
    // Set by hand and without an event, so the client can learn of it only by asking for State.
    socket->state = WebSocketState::Connecting;
    (void)client->SendMessageAsync("team_1", "request_help", Json::Object().Set("requested", 3), false);
    EXPECT_EQ(errors.size(), 1u) << "a send while connecting is queued without an error";
    EXPECT_EQ(client->PendingCount(), 2u);

    Open();
    EXPECT_EQ(socket->authorization, "Bearer t");
    EXPECT_EQ(statuses, std::vector<bool>{true});
    // Only the first entry has gone when Open returns. The second follows after a pause, which the
    // wait of 0.1 seconds covers.
    EXPECT_EQ(SentTypes(), std::vector<std::string>{"new_message team_1"});
    Wait(0.1);
    EXPECT_EQ(SentTypes(), (std::vector<std::string>{"new_message team_1", "request_help team_1"}));
    EXPECT_NE(socket->sent[0]["id"].AsText(), socket->sent[1]["id"].AsText());
    EXPECT_EQ(socket->sent[1]["payload"]["requested"].AsInt(), 3);
}

// An empty object is a valid payload and is sent as such, while a null member is left out: of the
// three members set on the history request, from_message_id goes and two remain. The four envelope
// members are the type, channel, id and payload that the tests read.
TEST_F(ChatClientTest, TheEnvelopeLeavesOutNullsButKeepsAnEmptyPayload) {
    Open();
    (void)client->SendMessageAsync("player_S1", "connect", Json::Object(), false);
    (void)client->SendMessageAsync(
        "team_1", "history_requested",
        Json::Object().Set("from_message_id", nullptr).Set("limit", 100).Set("request_id", "r"), false);
    ASSERT_EQ(socket->sent.size(), 2u);
    EXPECT_EQ(socket->sent[0]["payload"], Json::Object());
    EXPECT_EQ(socket->sent[0].Members().size(), 4u);
    EXPECT_EQ(socket->sent[1]["payload"].Dump(), R"({"limit":100,"request_id":"r"})");
    // An empty channel or a null payload fails the task even on an open socket, so a caller must
    // tell a null payload from an empty one.
    EXPECT_TRUE(client->SendMessageAsync("", "connect", Json::Object(), false).IsFailed());
    EXPECT_TRUE(client->SendMessageAsync("team_1", "connect", nullptr, false).IsFailed());
}

// Each near miss differs from the right answer in one field: first the channel is team_2, then the
// id is "other". The third text matches both and ends the wait, although its type is written
// "ACKED", so types are compared without regard to case.
TEST_F(ChatClientTest, AnAcknowledgementMustMatchChannelAndIdAndIsAwaitedTenSeconds) {
    Open();
    auto sending = client->SendMessageAsync("team_1", "new_message", Json::Object().Set("body", "hi"), true);
    const std::string id = socket->sent.at(0)["id"].AsText();
    socket->Deliver(
        R"({"type":"acked","channel":"team_2","payload":{"payload_type":"new_message","source_event_id":")" + id +
        R"("}})");
    socket->Deliver(
        R"({"type":"acked","channel":"team_1","payload":{"payload_type":"new_message","source_event_id":"other"}})");
    EXPECT_FALSE(sending.IsDone());
    socket->Deliver(
        R"({"type":"ACKED","channel":"team_1","payload":{"payload_type":"new_message","source_event_id":")" + id +
        R"("}})");
    ASSERT_TRUE(sending.IsSucceeded());
    EXPECT_EQ(sending.Result()->SourceEventId, id);

    // A history is no acknowledgement of a send, which then runs out of time.
    auto waiting = client->SendMessageAsync("team_1", "history_requested", Json::Object(), true);
    // Index 1, because the first send of this test took index 0.
    const std::string second = socket->sent.at(1)["id"].AsText();
    // Channel and id both match here, so the payload type alone keeps this text from ending the
    // wait.
    socket->Deliver(
        R"({"type":"acked","channel":"team_1","payload":{"payload_type":"history_delivered","source_event_id":")" +
        second + R"(","payload":{"messages":[]}}})");
    // The waits add up to 9.9 and then 10.1 seconds, one on each side of the ten-second limit.
    Wait(9.9);
    EXPECT_FALSE(waiting.IsDone());
    Wait(0.2);
    ASSERT_TRUE(waiting.IsFailed());
    // A time-out has to show as a failure and not as a cancellation, so that callers can tell the
    // two apart.
    EXPECT_FALSE(waiting.IsCanceled());
    try {
        (void)waiting.Result();
    } catch (const TimedOut& timedOut) {
        EXPECT_STREQ(timedOut.what(), "Server acknowledgment timed out");
    }
    EXPECT_EQ(client->PendingCount(), 0u) << "a time-out is not queued again";
    EXPECT_TRUE(WasLogged("Timeout waiting for acknowledgment for message ID: " + second));
}

// The first five texts raise one event each. The others raise none and tell no error: a history
// without content, a null or empty payload, an unknown type, an array, and envelopes without a
// channel or type.
TEST_F(ChatClientTest, ReceivedTextsBecomeEventsAndWhatIsNotAnEnvelopeIsDropped) {
    Open();
    std::vector<std::string> heard;
    client->MessageCreated.Add([&](const MessageCreatedEventArgs& args) {
        // The line shows how absent values read. A null sender_name becomes empty, hence the two
        // spaces before the 0. A role update without a role reads 0, while -1 marks a message with
        // no role payload. A deleted_at of 0 still counts as deleted, since its presence is tested
        // and not its value.
        const MessageContentPayload& m = args.Message;
        heard.push_back("created " + args.ChannelId + " " + m.Id + " " + m.PayloadType + " " + m.SenderName +
                        (m.DeletedAt ? " deleted" : "") + " " +
                        std::to_string(m.SpecificPayload && m.SpecificPayload->MemberRoleUpdated
                                           ? m.SpecificPayload->MemberRoleUpdated->NewRole
                                           : -1));
    });
    client->MessageDeleted.Add(
        [&](const MessageDeletedEventArgs& args) { heard.push_back("deleted " + args.DeletionInfo.Id); });
    client->RequestDenied.Add(
        [&](const RequestDeniedEventArgs& args) { heard.push_back("denied " + args.DenialInfo.Reason); });
    client->HistoryReceived.Add([&](const HistoryReceivedEventArgs& args) {
        heard.push_back("history " + std::to_string(args.History.Messages.size()));
    });

    for (
        const char* text : {
            R"({"type":"Message_Created","channel":"team_1","payload":{"id":"m1","sender":"S2","sender_name":null,"payload_type":"member_role_updated","payload":{"member_role_updated":{"team_id":"1"}},"deleted_at":null,"extra":1}})",
            R"({"type":"message_created","channel":"team_1","payload":{"id":"m2","sender_name":"Bo","payload_type":"text","payload":{"text_message":"hi"},"deleted_at":0}})",
            R"({"type":"message_deleted","channel":"team_1","payload":{"id":"m1"}})",
            R"({"type":"denied","channel":"team_1","payload":{"reason":"no","source_event_id":"x"}})",
            R"({"type":"acked","channel":"team_1","payload":{"payload_type":"History_Delivered","payload":{"messages":null}}})",
            R"({"type":"acked","channel":"team_1","payload":{"payload_type":"history_delivered"}})",
            R"({"type":"message_created","channel":"team_1","payload":null})",
            R"({"type":"typing","channel":"team_1","payload":{}})",
            R"({"type":"message_created","channel":"team_1","payload":{}} )",
            R"([{"type":"message_created"}])",
            R"({"type":"message_created","payload":{}})",
            R"({"type":"","channel":"team_1"})",
        }) {
        socket->Deliver(text);
    }
    EXPECT_EQ(heard, (std::vector<std::string>{"created team_1 m1 member_role_updated  0",
                                               "created team_1 m2 text Bo deleted -1", "deleted m1", "denied no",
                                               "history 0"}));
    EXPECT_TRUE(errors.empty());
    EXPECT_TRUE(WasLogged("Received unhandled message type: typing"));
    EXPECT_TRUE(WasLogged("Received message with missing channel"));
    EXPECT_TRUE(WasLogged("Received message with missing type"));

    // Three texts give two errors, because one of them is only logged. None adds to the five
    // events heard before.
    for (const char* garbled :
         {R"({"type":"message_created","channel":"team_1","payload":[1]})",
          R"({"type":"message_created","channel":"team_1","payload":{"id":"m3","created_at":"soon"}})", "{not json}"}) {
        socket->Deliver(garbled);
    }
    // A payload of the wrong shape is found only when the type is known: it is logged, and raises nothing.
    EXPECT_TRUE(WasLogged("Error processing message of type message_created: "));
    ASSERT_EQ(errors.size(), 2u) << testing::PrintToString(errors);
    for (const std::string& error : errors) EXPECT_TRUE(error.starts_with("Message Parse Error: ")) << error;
    EXPECT_EQ(heard.size(), 5u);
}

// Three handlers are on the event: the fixture's, one that throws and one after it. The exception
// ends the round, so the third never runs, but it does not leave Open.
TEST_F(ChatClientTest, AFailingHandlerStopsTheLaterOnesAndTheClientLogsIt) {
    std::vector<std::string> order;
    client->ConnectionStatusChanged.Add([&](const ConnectionStatusEventArgs&) {
        order.push_back("second");
        throw std::runtime_error("listener broke");
    });
    client->ConnectionStatusChanged.Add([&](const ConnectionStatusEventArgs&) { order.push_back("third"); });
    Open();
    EXPECT_EQ(statuses, std::vector<bool>{true}) << "the handler added first ran";
    EXPECT_EQ(order, std::vector<std::string>{"second"});
    EXPECT_TRUE(WasLogged("Error in ConnectionStatusChanged handler: listener broke"));
}

// The drop falls between 13.9 and 14.1 seconds after opening, which fits waits of 2, 4 and 8
// seconds between the tries. The second entry is not tried until the first has been given up.
TEST_F(ChatClientTest, AQueuedEntryThatKeepsFailingIsTriedThriceThenDroppedAndAClosedSocketEndsTheRun) {
    (void)client->SendMessageAsync("team_1", "new_message", Json::Object().Set("body", "a"), false);
    (void)client->SendMessageAsync("team_1", "new_message", Json::Object().Set("body", "b"), false);
    socket->failSends = true;
    Open();
    Wait(2 + 4 + 7.9);
    EXPECT_FALSE(WasLogged("Message dropped after 3 retries"));
    Wait(0.2);
    EXPECT_TRUE(WasLogged("Message dropped after 3 retries: new_message"));
    EXPECT_NE(std::find(errors.begin(), errors.end(), "Send Error: Failed to send message after multiple retries."),
              errors.end());
    // An entry in the middle of its tries is not counted, so a count of 0 does not mean that
    // everything was delivered.
    EXPECT_EQ(client->PendingCount(), 0u) << "the second entry is being tried";

    // The socket closes while the second entry waits for its retry: it stays first, and goes once the socket is back.
    Wait(1);
    socket->DropConnection();
    // Twenty seconds would outlast all the waits of 2, 4 and 8 seconds. The entry is still queued
    // afterwards, so a closed socket does not use up its tries.
    Wait(20);
    EXPECT_EQ(client->PendingCount(), 1u);
    socket->failSends = false;
    Open();
    // Failed sends are never recorded and "a" was dropped, so "b" is the single envelope.
    ASSERT_EQ(socket->sent.size(), 1u);
    EXPECT_EQ(socket->sent[0]["payload"]["body"].AsText(), "b");
    EXPECT_EQ(client->PendingCount(), 0u);
}
