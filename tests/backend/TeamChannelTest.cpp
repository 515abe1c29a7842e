/*
 * Drives the team chat through the backend's socket hub inside the test process, with no network
 * between them. A test opens sockets with signed tokens, joins with a "connect" event and then
 * sends further events; the hub's answers land in the member's list before the sending call
 * returns, so the checks can follow at once. Clock and tokens share one fixed moment. Lists have
 * to be emptied between steps, because several checks count envelopes.
 */
#include <fmt/format.h>
#include <gtest/gtest.h>

#include "backend/Backend.h"
#include "backend/Sockets.h"
#include "engine/core/Calendar.h"
#include "engine/core/DateTime.h"
#include "engine/json/Json.h"
#include "engine/net/WebSocketConnection.h"
#include "engine/store/Sql.h"
#include "support/InProcessBackendTest.h"
#include "support/Players.h"
#include "support/SocketClient.h"

using namespace engine;
using namespace engine::http;

namespace {

const int64_t Today = DateTime::Utc(2026, 3, 10).Ticks();
const int64_t TodaySeconds = (Today - Calendar::UnixEpochTicks) / Calendar::TicksPerSecond;

/// One socket of a player, in the same process, with what the hub sent it.
struct Member {
    uint64_t connection = 0;
    std::vector<Json> received;

    /// The latest envelope, taken off.
    Json Take() {
        if (received.empty()) return {};
        Json last = received.back();
        // Earlier envelopes go too, not only the one returned: a later size check counts just what
        // came after this call.
        received.clear();
        return last;
    }
};

class TeamChannelTest : public InProcessBackendTest {
protected:
    TeamChannelTest() : InProcessBackendTest(Today) {
        // Three players exist, u1 to u3 with the social ids S1 to S3, but only S1 and S2 are put
        // in team T1. The third is the outsider.
        for (const char* player : {"1", "2", "3"})
            SeedPlayer(*server, std::string("u") + player, std::string("S") + player);
        server->WithStore([](Sql::Database& store) {
            store.Execute("UPDATE players SET player_name = 'Purl' WHERE social_id = 'S1'");
        });
        SeedTeamMember(*server, "T1", "S1");
        SeedTeamMember(*server, "T1", "S2");
    }
    // Connects a socket only; the channel is joined by a later "connect" event. The reference
    // stays good when more members are opened, because the list holds pointers and growing it does
    // not move the Member that the send callback writes to.
    Member& Open(const std::string& number) {
        auto member = std::make_unique<Member>();
        Member* raw = member.get();
        const Request upgrade{
            .url = std::string(backend::ChatSocketPath) + "?social_id=S" + number,
            .headers = {{"Authorization", "Bearer " + ChatToken("u" + number, GameId, Secret, TodaySeconds)}}};
        const auto connected = server->Sockets().Connect(
            upgrade, {.send = [raw](std::string text) { raw->received.push_back(Json::Parse(text)); },
                      .close = [](std::string) {}});
        raw->connection = std::get<uint64_t>(connected);
        members.push_back(std::move(member));
        return *raw;
    }

    // The payload is pasted in as raw JSON, so a caller has to pass a complete, already escaped
    // object.
    void Send(Member& member, const std::string& id, const std::string& type, const std::string& payload = "{}") {
        server->Sockets().Receive(
            member.connection,
            fmt::format(R"({{"id":"{}","type":"{}","channel":"team_T1","payload":{}}})", id, type, payload));
    }

    std::vector<std::unique_ptr<Member>> members;
};

}  // namespace

TEST_F(TeamChannelTest, OnlyTheTeamsMembersJoinAndTheirTextsReachEveryMemberAndTheHistory) {
    Member& first = Open("1");
    Member& second = Open("2");
    Member& stranger = Open("3");
    Send(first, "a1", "connect");
    Send(second, "b1", "connect");
    Send(stranger, "c1", "connect");
    EXPECT_EQ(first.Take()["payload"]["payload_type"].AsText(), "connected");
    EXPECT_EQ(second.Take()["type"].AsText(), "acked");
    EXPECT_EQ(stranger.Take()["type"].AsText(), "denied");
    Send(stranger, "c2", "new_message", R"({"body":"let me in"})");
    EXPECT_EQ(stranger.Take()["type"].AsText(), "denied");

    Send(first, "a2", "new_message", R"({"body":"hello"})");
    ASSERT_EQ(second.received.size(), 1u);
    const Json created = second.Take();
    EXPECT_EQ(created["type"].AsText(), "message_created");
    EXPECT_EQ(created["payload"]["sender"].AsText(), "S1");
    EXPECT_EQ(created["payload"]["sender_name"].AsText(), "Purl");
    EXPECT_EQ(created["payload"]["payload_type"].AsText(), "text");
    EXPECT_EQ(created["payload"]["payload"]["text_message"].AsText(), "hello");
    // The sender gets the new message like the other member and an answer besides; the answer
    // comes last and names the event it belongs to, a2.
    ASSERT_EQ(first.received.size(), 2u);
    EXPECT_EQ(first.Take()["payload"]["source_event_id"].AsText(), "a2");
    EXPECT_TRUE(stranger.received.empty());

    for (const char* line : {"one", "two"}) Send(second, "b", "new_message", fmt::format(R"({{"body":"{}"}})", line));
    second.received.clear();
    // Three texts exist by now: hello, one, two. A limit of 2 gives the newest two, oldest first,
    // and has_more tells of the one left out.
    Send(second, "h1", "history_requested", R"({"limit":2,"request_id":"r1"})");
    Json history = second.Take()["payload"];
    EXPECT_EQ(history["payload_type"].AsText(), "history_delivered");
    ASSERT_EQ(history["payload"]["messages"].Items().size(), 2u);
    EXPECT_TRUE(*history["payload"]["has_more"].AsBool());
    const Json& oldest = history["payload"]["messages"].Items()[0];
    EXPECT_EQ(oldest["payload"]["text_message"].AsText(), "one");
    // Ids are compared as text here, so a later message's id has to sort after an earlier one's as
    // a string.
    EXPECT_LT(oldest["id"].AsText(), history["payload"]["messages"].Items()[1]["id"].AsText());

    // The page ends before the named message, without repeating it: back from "one" only hello
    // remains. The id is read here because oldest refers into history, which the next statement
    // overwrites.
    Send(second, "h2", "history_requested",
         fmt::format(R"({{"from_message_id":"{}","limit":10,"request_id":"r2"}})", oldest["id"].AsText()));
    history = second.Take()["payload"]["payload"];
    ASSERT_EQ(history["messages"].Items().size(), 1u);
    EXPECT_EQ(history["messages"].Items()[0]["payload"]["text_message"].AsText(), "hello");
    EXPECT_FALSE(*history["has_more"].AsBool());

    // The messages are kept: a server started again on the same file delivers them.
    backend::Backend again(
        {.storeFile = folder / "backend.db", .gameId = GameId, .gameSecret = Secret, .clock = [] { return Today; }});
    int kept = 0;
    again.WithStore([&](Sql::Database& store) {
        kept = static_cast<int>(Sql::AsInt(*store.QueryValue("SELECT COUNT(*) FROM chat_messages")));
    });
    // These are hello, one and two; the stranger's denied text left no row.
    EXPECT_EQ(kept, 3);
}

TEST_F(TeamChannelTest, HelpsAndClaimsAreCountedOnceAMemberAndWithinTheirRoom) {
    Member& first = Open("1");
    Member& second = Open("2");
    Send(first, "a1", "connect");
    Send(second, "b1", "connect");
    Send(first, "a2", "request_help", R"({"requested":1})");
    const std::string help = second.Take()["payload"]["id"].AsText();
    first.received.clear();

    Send(first, "a3", "send_help", fmt::format(R"({{"target_message_id":"{}"}})", help));
    EXPECT_EQ(first.Take()["payload"]["reason"].AsText(), "A member cannot help their own request");
    // One accepted help changes the same message: S2 joins its senders, received becomes 1 and the
    // version 2, and the requester is told by an update, not by a new message.
    Send(second, "b2", "send_help", fmt::format(R"({{"target_message_id":"{}"}})", help));
    const Json updated = first.Take();
    EXPECT_EQ(updated["type"].AsText(), "message_updated");
    EXPECT_EQ(updated["payload"]["payload"]["help_request"]["received"].AsInt(), 1);
    EXPECT_EQ(updated["payload"]["payload"]["help_request"]["senders"].Items()[0].AsText(), "S2");
    EXPECT_EQ(updated["payload"]["version"].AsInt(), 2);
    EXPECT_EQ(second.Take()["type"].AsText(), "acked");
    Send(second, "b3", "send_help", fmt::format(R"({{"target_message_id":"{}"}})", help));
    EXPECT_EQ(second.Take()["type"].AsText(), "denied");

    Send(first, "a4", "grant_reward", R"({"max_receiver":1,"reward_id":"chest"})");
    const std::string reward = second.Take()["payload"]["id"].AsText();
    Send(second, "b4", "claim_reward", fmt::format(R"({{"target_message_id":"{}"}})", reward));
    EXPECT_EQ(second.Take()["type"].AsText(), "acked");
    // max_receiver is 1 and S2 has taken that place, so the next claim is turned down for want of
    // room.
    Send(first, "a5", "claim_reward", fmt::format(R"({{"target_message_id":"{}"}})", reward));
    EXPECT_EQ(first.Take()["payload"]["reason"].AsText(), "Nobody more may answer this message");

    struct Case {
        const char* type;
        std::string payload;
    };
    // Each entry breaks one rule: blank text, text that is no string, 1001 characters, a count
    // that is zero, negative or in quotes, an unknown message, a claim on a help request, and an
    // event type that the channel does not take.
    for (const Case& bad : std::vector<Case>{{"new_message", R"({"body":"   "})"},
                                             {"new_message", R"({"body":7})"},
                                             {"new_message", fmt::format(R"({{"body":"{}"}})", std::string(1001, 'x'))},
                                             {"request_help", R"({"requested":0})"},
                                             {"request_help", R"({"requested":"3"})"},
                                             {"grant_reward", R"({"max_receiver":-1})"},
                                             {"send_help", R"({"target_message_id":"nothing"})"},
                                             {"claim_reward", fmt::format(R"({{"target_message_id":"{}"}})", help)},
                                             {"leave", "{}"}}) {
        SCOPED_TRACE(std::string(bad.type) + " " + bad.payload.substr(0, 40));
        Send(first, "bad", bad.type, bad.payload);
        // One answer to the sender and silence for the other member: a refused event is not passed
        // on.
        ASSERT_EQ(first.received.size(), 1u);
        EXPECT_EQ(first.Take()["type"].AsText(), "denied");
        EXPECT_TRUE(second.received.empty());
    }
    Send(first, "a6", "new_message", R"({"body":"still serving"})");
    EXPECT_EQ(second.Take()["payload"]["payload"]["text_message"].AsText(), "still serving");
}

TEST_F(TeamChannelTest, AHistoryOfTheLongestMessagesFitsWhatTheGamesClientReads) {
    // Four bytes a character, in the longest name, picture and text that the backend takes.
    const auto longest = [](size_t characters) {
        std::string text;
        for (size_t n = 0; n < characters; ++n) text += "\U0001F9F6";
        return text;
    };
    // Set directly in the store, before any message is sent: at four bytes each, 64 characters
    // make a name of 256 bytes and 8000 a picture of 32,000.
    server->WithStore([&](Sql::Database& store) {
        store.Execute("UPDATE players SET player_name = ?, profile_picture = ? WHERE social_id = 'S1'",
                      {longest(64), longest(8000)});
    });
    Member& first = Open("1");
    Send(first, "a", "connect");
    for (int message = 0; message < 100; ++message) {
        // The number in front identifies the message later. 990 characters are 3,960 bytes, so the
        // hundred bodies alone come to over 396,000 bytes.
        Send(first, fmt::format("m{}", message), "new_message",
             fmt::format(R"({{"body":"{}{}"}})", message, longest(990)));
    }
    std::vector<std::string> texts;
    const Request upgrade{.url = std::string(backend::ChatSocketPath) + "?social_id=S2",
                          .headers = {{"Authorization", "Bearer " + ChatToken("u2", GameId, Secret, TodaySeconds)}}};
    const uint64_t reader = std::get<uint64_t>(server->Sockets().Connect(
        upgrade, {.send = [&](std::string text) { texts.push_back(std::move(text)); }, .close = [](std::string) {}}));
    // Keeps to EXPECT, since the fatal ASSERT macros cannot be used in a function that returns a
    // value.
    const auto history = [&](const std::string& from) {
        texts.clear();
        server->Sockets().Receive(reader, fmt::format(R"({{"id":"h","type":"history_requested","channel":"team_T1",)"
                                                      R"("payload":{{"limit":100,"from_message_id":"{}"}}}})",
                                                      from));
        EXPECT_EQ(texts.size(), 1u);
        // The whole envelope is measured, in bytes, so a page may hold fewer than the 100 messages
        // asked for, with has_more set.
        EXPECT_LE(texts.back().size(), engine::WebSocketConnection::LargestMessage);
        return Json::Parse(texts.back())["payload"]["payload"];
    };
    server->Sockets().Receive(reader, R"({"id":"c","type":"connect","channel":"team_T1","payload":{}})");

    // The newest come first; the rest follow page by page, none lost and none twice.
    std::vector<std::string> bodies;
    std::string from;
    // Each further page is asked for from the oldest id of the one before. The loop ends when
    // has_more is false; the two ASSERTs stop it if a page is empty or if more is promised after
    // 100 bodies.
    for (Json page = history(from);; page = history(from)) {
        const std::vector<Json>& messages = page["messages"].Items();
        ASSERT_FALSE(messages.empty());
        // A page runs from oldest to newest, so it is walked backwards to keep bodies newest first
        // across the pages.
        for (auto message = messages.rbegin(); message != messages.rend(); ++message) {
            bodies.push_back((*message)["payload"]["text_message"].AsText());
        }
        from = messages.front()["id"].AsText();
        if (!*page["has_more"].AsBool()) break;
        ASSERT_LT(bodies.size(), 100u);
    }
    ASSERT_EQ(bodies.size(), 100u);
    for (int message = 0; message < 100; ++message) {
        // Message 0 is the oldest and sits at index 99. The character after the number keeps 1
        // from matching 10.
        EXPECT_TRUE(bodies[99 - message].starts_with(std::to_string(message) + "\U0001F9F6")) << message;
    }
}
