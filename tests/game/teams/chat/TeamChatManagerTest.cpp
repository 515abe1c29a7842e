/*
 * Plays a team's chat against the in-process social backend, with the team's records answered by
 * the fixture so that a test can change team, role and join requests midway. HTTP requests pass
 * through Answer and socket frames through the wrapper in ServeTheChat. Both note what goes by,
 * and the tests compare these notes with the messages a manager holds and the events it raises.
 * Start brings up the manager and has to come before Play, which publishes on a channel and steps
 * until the client has dealt with it. The last tests cover lost connections, a kick and two
 * managers on one channel.
 */
#include <gtest/gtest.h>

#include "backend/Backend.h"
#include "backend/Sockets.h"
#include "backend/chat/ChatMessages.h"
#include "engine/json/Json.h"
#include "engine/net/EmbeddedWebSocket.h"
#include "engine/net/Http.h"
#include "engine/store/Sql.h"
#include "game/social/Social.h"
#include "game/teams/TeamMember.h"
#include "game/teams/TeamService.h"
#include "game/teams/chat/ChatClient.h"
#include "game/teams/chat/OlvendChat.h"
#include "game/teams/chat/PersonalNotificationManager.h"
#include "game/teams/chat/TeamChatManager.h"
#include "services/publisher/OlvendLog.h"
#include "services/publisher/RemoteConfig.h"
#include "support/Players.h"
#include "support/SocialAppTest.h"

using namespace engine;
using namespace vintral;

namespace {

/// The social backend, with the team's records played by the test in front of it: the player's team, the team's
/// members with the player's role, and its open join requests.
class TeamChatManagerTest : public SocialAppTest {
protected:
    // The chat is served before Init, so no request of the start-up gets past the notes. The
    // members are seeded afterwards, because that needs the player's id. The team must be in the
    // backend's own store as well, since the channels are served by the backend and not by Answer.
    TeamChatManagerTest() {
        OlvendSDK::OlvendLog::SetEnabled(true);
        ServeTheChat();
        Init();
        socialId = Social::Instance().GetPlayer().socialId;
        SeedTeamMember(*server, "T1", socialId);
        SeedPlayer(*server, "u-other", "S-other");
        SeedTeamMember(*server, "T1", "S-other");
    }

    /// The backend's sockets, noting each socket opened and each frame that the client sends; and its requests.
    void ServeTheChat() {
        EmbedSockets("wss://social.test.invalid", [this](const http::Request& opening, auto deliver, auto closed) {
            // Noted before the backend answers, so an opening that it refuses is counted too.
            frames.push_back("open");
            auto session = backend::InProcess(server)(opening, std::move(deliver), std::move(closed));
            // A refused opening holds no session and is passed on as it is.
            if (auto* open = std::get_if<EmbeddedSocketServer::Session>(&session)) {
                // The capture copies the old send before the assignment replaces it, so the
                // wrapper calls the backend's function and not itself. The text is parsed before
                // it is moved on.
                open->send = [this, send = open->send](std::string text) {
                    const Json envelope = Json::Parse(text);
                    frames.push_back(envelope["type"].AsText() + " " + envelope["channel"].AsText());
                    send(std::move(text));
                };
            }
            return session;
        });
        http::Embed(Url, [this](const http::Request& request) { return Answer(request); });
    }

    http::Response Answer(const http::Request& request) {
        // Cuts off the query. Without a "?" find gives npos, and substr then returns the whole
        // url.
        const std::string path = request.url.substr(0, request.url.find('?'));
        // The prefix "/proxy/api/v1" has 13 characters, so "/proxy/api/v1/team/detail" is noted as
        // "/team/detail". Requests outside the team's paths are not noted.
        if (path.starts_with("/proxy/api/v1/team")) requests.push_back(path.substr(13));
        const auto json = [](const Json& body) { return http::Response{.status = 200, .body = body.Dump()}; };
        const auto member = [](const std::string& id, int role, const std::string& name) {
            return Json::Object()
                .Set("social_id", id)
                .Set("role", role)
                .Set("team_id", "T1")
                .Set("player_info", Json::Object().Set("player_name", name).Set("profile_picture", "p-" + id));
        };
        // The backend's own answer is kept and the team added to it. With an empty teamId the
        // request falls through to the backend, and the player gets no team from here.
        if (path == "/proxy/api/v1/player" && !teamId.empty()) {
            Json player = Json::Parse(server->Handle(request).body);
            player.Set("team", Json::Object().Set("team_id", teamId).Set("name", "Purlers"));
            return json(player);
        }
        if (path == "/proxy/api/v1/team/detail") {
            return json(Json::Object()
                            .Set("team_id", "T1")
                            .Set("name", "Purlers")
                            .Set("team_members",
                                 Json::Array().Add(member(socialId, role, "Me")).Add(member("S-other", 1, "Bo"))));
        }
        if (path == "/proxy/api/v1/team/join_requests") {
            // Tested before the list is built, so a test can fail the fetch while joinRequests
            // still holds entries.
            if (failJoinRequests) return {.status = 500, .body = R"({"error_code":1500,"msg":"down"})"};
            Json list = Json::Array();
            for (const std::string& id : joinRequests) list.Add(member(id, 0, "Asker " + id));
            return json(list);
        }
        return server->Handle(request);
    }

    // Answers null when the attempt failed, and also when it succeeded without a manager, as for a
    // player who is in no team. The five steps after the wait let frames already under way arrive.
    Ref<TeamChatManager> Start() {
        Task<Ref<TeamChatManager>> starting = TeamChatManager::GetCurrentTeamChatAsync();
        Settle([&] { return starting.IsDone(); });
        Step(5);
        return starting.IsSucceeded() ? starting.Result() : nullptr;
    }

    /// A message of the team's channel, as the backend plays it.
    void Play(const std::string& type, Json payload, const std::string& channel = "team_T1") {
        // Thirty steps are enough for the message and also for the requests it sets off, such as
        // the team's detail followed by its join requests.
        server->Sockets().Publish(channel, type, payload);
        Step(30);
    }

    // The sender is always the other member, and no time is given. Messages built here are
    // therefore listed by id and not by arrival: "a" comes before "b" even when it was played
    // second.
    static Json Created(const std::string& id, const std::string& payloadType, Json content) {
        return Json::Object()
            .Set("id", id)
            .Set("sender", "S-other")
            .Set("sender_name", "Bo")
            .Set("payload_type", payloadType)
            .Set("payload", std::move(content));
    }

    std::string socialId;
    // Empty means that the player is in no team.
    std::string teamId = "T1";
    // With 3 the player is shown the join requests; with 1 the player is a plain member and is
    // not. It is read at each request, so a change takes effect at the next fetch.
    int role = 3;
    std::vector<std::string> joinRequests;
    bool failJoinRequests = false;
    std::vector<std::string> frames;
    std::vector<std::string> requests;
};

// Join requests are named by the player who asks, because their entries come from the fetched list
// and not from a chat message. The cast relies on the type having been checked first.
std::vector<std::string> Ids(const TeamChatManager::Messages& messages) {
    std::vector<std::string> ids;
    for (const auto& message : messages) {
        ids.push_back(message->Type == ChatMessageType::JOIN_REQUEST
                          ? "request " + static_cast<const JoinRequestMessage&>(*message).RequestingSocialId
                          : message->ID);
    }
    return ids;
}

}  // namespace

TEST_F(TeamChatManagerTest, TheSocialClientsStartJoinsThePlayersChannelTwiceThenTheTeamsInThatOrder) {
    Relaunch();
    // The relaunch calls for the chat to be served again, and the frames of the first launch are
    // cleared so that the list below holds only this start. The setting has to be in place before
    // Init, since here the start-up itself must bring up the chat, without a call to Start.
    ServeTheChat();
    frames.clear();
    OlvendSDK::RemoteConfig::GetInstance().variables["olvend_team_chat_enabled"] = "true";
    Init();
    Settle([] { return TeamChatManager::Current() && TeamChatManager::Current()->IsInitialized(); });
    ASSERT_TRUE(TeamChatManager::Current());
    EXPECT_EQ(frames, (std::vector<std::string>{"open", "connect player_" + socialId, "connect player_" + socialId,
                                                "connect team_T1"}));
}

// Of the seven messages played, four are kept. The second "a" is a duplicate: it raises no event
// and leaves the text "first" in place. "x" is on another team's channel, and "d" is of a type
// that is not shown. "e" gets its sender's name from the id "system-admin" instead of the "Eve" it
// was sent with.
TEST_F(TeamChatManagerTest, TheChatKeepsItsChannelsMessagesInChatOrderAndTellsTheTeamService) {
    const Ref<TeamChatManager> chat = Start();
    ASSERT_TRUE(chat);
    EXPECT_TRUE(chat->IsInitialized());
    std::vector<std::string> told;
    chat->OnNewMessage.Add([&](const std::shared_ptr<ChatMessage>& message) { told.push_back("new " + message->ID); });
    const HandlerId left = TeamService::OnMemberLeft().Add(
        [&](const std::shared_ptr<MemberLeftMessage>& message) { told.push_back("left " + message->SocialId); });

    Play("message_created", Created("b", "text", Json::Object().Set("text_message", "hi")));
    Play("message_created", Created("a", "TEXT", Json::Object().Set("text_message", "first")));
    Play("message_created", Created("a", "text", Json::Object().Set("text_message", "again")));
    Play("message_created",
         Created("c", "member_left", Json::Object().Set("member_left", Json::Object().Set("social_id", "S-other"))));
    Play("message_created", Created("x", "text", Json::Object().Set("text_message", "elsewhere")), "team_T2");
    Play("message_created", Created("d", "team_updates", Json::Object()));
    Play("message_created", Json::Object()
                                .Set("id", "e")
                                .Set("sender", "system-admin")
                                .Set("sender_name", "Eve")
                                .Set("payload_type", "text")
                                .Set("payload", Json::Object().Set("text_message", "notice")));
    EXPECT_EQ(Ids(chat->GetMessages()), (std::vector<std::string>{"a", "b", "c", "e"}));
    // The events follow arrival, not chat order, and the chat's own event comes before the team
    // service's.
    EXPECT_EQ(told, (std::vector<std::string>{"new b", "new a", "new c", "left S-other", "new e"}));
    EXPECT_EQ(chat->GetMessages().back()->Sender->name, "system-admin");
    EXPECT_EQ(static_cast<const TextMessage&>(*chat->GetMessages()[0]).Text, "first");
    // The event is static while the handler refers to a local list, so it must be removed before
    // the test ends.
    TeamService::OnMemberLeft().Remove(left);

    // Deleting an id that the chat does not hold changes nothing.
    Play("message_deleted", Json::Object().Set("id", "b"));
    Play("message_deleted", Json::Object().Set("id", "nothing"));
    EXPECT_EQ(Ids(chat->GetMessages()), (std::vector<std::string>{"a", "c", "e"}));
}

// A join message is a signal to fetch and not an entry itself: "j1" never appears, and "request
// R1" comes from the fetched list. The team's detail is fetched first because it gives the
// player's role, which decides whether the requests are fetched at all.
TEST_F(TeamChatManagerTest, AJoinRequestAsksForTheTeamAndALeaderGetsTheRequestsAsEntries) {
    joinRequests = {"R1"};
    const Ref<TeamChatManager> chat = Start();
    ASSERT_TRUE(chat);
    requests.clear();
    Play("message_created",
         Created("j1", "join_request", Json::Object().Set("join_request", Json::Object().Set("social_id", "R1"))));
    EXPECT_EQ(requests, (std::vector<std::string>{"/team/detail", "/team/join_requests"}));
    EXPECT_EQ(Ids(chat->GetMessages()), std::vector<std::string>{"request R1"});
    EXPECT_EQ(static_cast<const JoinRequestMessage&>(*chat->GetMessages()[0]).RequestingPlayerName, "Asker R1");

    // A failed fetch changes nothing; one that no longer lists the request takes its entry away.
    failJoinRequests = true;
    Play("message_created",
         Created("j2", "join_reject", Json::Object().Set("join_reject", Json::Object().Set("target_social_id", "R1"))));
    // The rejection is kept as a message although the fetch it set off failed, and the old entry
    // stays beside it.
    EXPECT_EQ(Ids(chat->GetMessages()), (std::vector<std::string>{"j2", "request R1"}));
    failJoinRequests = false;
    joinRequests.clear();
    Play("message_created",
         Created("j3", "join_reject", Json::Object().Set("join_reject", Json::Object().Set("target_social_id", "R1"))));
    EXPECT_EQ(Ids(chat->GetMessages()), (std::vector<std::string>{"j2", "j3"}));

    role = 1;
    joinRequests = {"R2"};
    requests.clear();
    Play("message_created",
         Created("j4", "join_request", Json::Object().Set("join_request", Json::Object().Set("social_id", "R2"))));
    EXPECT_EQ(requests, std::vector<std::string>{"/team/detail"}) << "a plain member is not shown the requests";
    // Neither "j4" nor a request for R2 is listed.
    EXPECT_EQ(Ids(chat->GetMessages()), (std::vector<std::string>{"j2", "j3"}));
}

TEST_F(TeamChatManagerTest, TheHistoryLoadedTwiceAddsNothingTwice) {
    joinRequests = {"R1"};
    const Ref<TeamChatManager> chat = Start();
    ASSERT_TRUE(chat);
    for (const char* line : {"one", "two"}) {
        // Each send is finished before the next begins, which fixes the order of the two texts.
        Task<> sending = chat->SendTextMessageAsync(line);
        Settle([&] { return sending.IsDone(); });
    }
    std::vector<std::string> errors;
    chat->OnChatError.Add(
        [&](const std::string& title, const std::string& message) { errors.push_back(title + ": " + message); });
    // The first load meets messages that the chat already holds from the sends, and the second
    // meets them all again. The size stays at 2 + 1 = 3 both times, so entries are matched with
    // those held and not appended.
    for (int load = 0; load < 2; ++load) {
        Task<TeamChatManager::Messages> loading = chat->GetHistoryAsync();
        Settle([&] { return loading.IsDone(); });
        ASSERT_TRUE(loading.IsSucceeded());
        EXPECT_EQ(loading.Result().size(), 3u) << "two texts and the request";
    }
    const TeamChatManager::Messages& messages = chat->GetMessages();
    ASSERT_EQ(messages.size(), 3u);
    EXPECT_EQ(static_cast<const TextMessage&>(*messages[0]).Text, "one");
    EXPECT_EQ(static_cast<const TextMessage&>(*messages[1]).Text, "two");
    EXPECT_EQ(messages[2]->Type, ChatMessageType::JOIN_REQUEST);
    EXPECT_TRUE(errors.empty()) << errors.front();
}

TEST_F(TeamChatManagerTest, HelpsAndClaimsAreMarkedOnceAcknowledgedAndBadInputIsToldNotSent) {
    const Ref<TeamChatManager> chat = Start();
    ASSERT_TRUE(chat);
    std::vector<std::string> errors;
    chat->OnChatError.Add(
        [&](const std::string& title, const std::string& message) { errors.push_back(title + ": " + message); });
    frames.clear();
    // The calls stand in a braced list, which is evaluated from left to right, so the errors below
    // have a fixed order. Bad input does not fail a task: a caller learns of it only through
    // OnChatError.
    for (Task<> bad : {chat->SendTextMessageAsync("   "), chat->RequestHelpAsync(0), chat->GrantRewardAsync(0, "x"),
                       chat->SendHelpAsync(""), chat->ClaimRewardAsync("")}) {
        EXPECT_TRUE(bad.IsSucceeded());
    }
    EXPECT_EQ(errors, (std::vector<std::string>{
                          "Input Error: Message cannot be empty", "Input Error: Help request amount must be positive",
                          "Input Error: Reward max receiver amount must be positive",
                          "Input Error: Target message ID is required", "Input Error: Target message ID is required"}));
    EXPECT_TRUE(frames.empty());

    // Another member asks, through the backend, which keeps the request.
    std::string help;
    // Posted through the backend and not with Play, because Play only publishes; the help sent
    // below needs a request that the backend has stored.
    server->WithStore([&](Sql::Database& store) {
        help = backend::PostChatMessage(
                   store, server->Sockets(), "team_T1", backend::ChatSenderOf(store, "S-other"), "help_request",
                   Json::Object().Set("help_request", Json::Object().Set("requested", 2)), server->Now())["id"]
                   .AsText();
    });
    Step(30);
    std::vector<std::string> updates;
    chat->OnMessageUpdate.Add([&](const std::shared_ptr<ChatMessage>& message) { updates.push_back(message->ID); });
    Task<> helping = chat->SendHelpAsync(help);
    Settle([&] { return helping.IsDone(); });
    // The backend's update replaces the message; the mark comes back from what this manager remembers.
    const auto held = std::dynamic_pointer_cast<HelpMessage>(chat->GetMessages().at(0));
    ASSERT_TRUE(held);
    EXPECT_TRUE(held->IsHelpedByMe());
    EXPECT_EQ(held->Received, 1);
    // One help raises two updates for the same message, so a listener must cope with repeats.
    EXPECT_EQ(updates, (std::vector<std::string>{help, help}));

    server->Sockets().CloseAll("gone");
    Settle([] { return OlvendChat::ConnectionState() == WebSocketState::Closed; });
    errors.clear();
    // No Settle is needed: without a connection the task ends at once and succeeds, and only the
    // error event tells that nothing was sent.
    Task<> offline = chat->SendTextMessageAsync("hello?");
    EXPECT_TRUE(offline.IsSucceeded());
    EXPECT_EQ(errors, std::vector<std::string>{"Connection Error: Not connected to chat"});
}

TEST_F(TeamChatManagerTest, AClosedSocketIsTakenUpAgainAfterTwoSecondsAndBothChannelsAreJoinedAgain) {
    ASSERT_TRUE(Start());
    frames.clear();
    server->Sockets().CloseAll("The server goes away");
    // Nothing may be sent up to 1.9 seconds; the new opening falls before 2.2.
    Wait(1.9);
    EXPECT_TRUE(frames.empty());
    Wait(0.3);
    Settle([&] { return frames.size() >= 4; });
    ASSERT_GE(frames.size(), 4u);
    EXPECT_EQ(frames[0], "open");
    // Only the opening has a fixed place. The three joins are sorted because their order after a
    // reconnection is not part of what is tested.
    std::vector<std::string> joins(frames.begin() + 1, frames.end());
    std::ranges::sort(joins);
    EXPECT_EQ(joins, (std::vector<std::string>{"connect player_" + socialId, "connect player_" + socialId,
                                               "connect team_T1"}));
    EXPECT_TRUE(TeamChatManager::Current()->IsInitialized());
}

// The channel decides what a kick does: on the team's channel it is just a message, on the
// player's own it ends the manager. The payload types "KICK" and "Kick" also show that case does
// not matter.
TEST_F(TeamChatManagerTest, AKickOnThePersonalChannelEndsTheTeamsChatWork) {
    const Ref<TeamChatManager> chat = Start();
    ASSERT_TRUE(chat);
    std::vector<std::string> order;
    const HandlerId disposed = TeamService::OnDispose().Add([&] { order.push_back("dispose"); });
    const HandlerId kicked = TeamService::OnPlayerKicked().Add([&] { order.push_back("kicked"); });
    Play("message_created", Created("k0", "KICK", Json::Object().Set("kick", Json::Object())), "team_T1");
    EXPECT_TRUE(order.empty()) << "a kick on the team's channel is only a message";
    Play("message_created",
         Created("k1", "Kick", Json::Object().Set("kick", Json::Object().Set("target_social_id", socialId))),
         "player_" + socialId);
    // The order matters to listeners: the team's work has been disposed of by the time they hear
    // of the kick.
    EXPECT_EQ(order, (std::vector<std::string>{"dispose", "kicked"}));
    EXPECT_FALSE(TeamChatManager::Current());
    EXPECT_TRUE(chat) << "kept until the next look-up";
    EXPECT_FALSE(chat->IsInitialized());
    EXPECT_TRUE(chat->GetMessages().empty());
    // The Ref held here still reaches the manager, so the test can see that it no longer takes
    // messages from the channel.
    Play("message_created", Created("m9", "text", Json::Object().Set("text_message", "after")));
    EXPECT_TRUE(chat->GetMessages().empty()) << "a disposed manager hears nothing more";
    ASSERT_TRUE(PersonalNotificationManager::Current());
    EXPECT_TRUE(PersonalNotificationManager::Current()->IsJoined()) << "the personal channel stays joined";
    TeamService::OnDispose().Remove(disposed);
    TeamService::OnPlayerKicked().Remove(kicked);

    // From here on Answer adds no team to the player, so the look-up succeeds with no manager.
    teamId.clear();
    EXPECT_FALSE(Start());
    EXPECT_TRUE(WasLogged("Player is not in a team"));
}

TEST_F(TeamChatManagerTest, AManagerReplacedWhileItWasNotJoinedGoesOnServingItsChannelUntilTheTeamEnds) {
    const Ref<TeamChatManager> first = Start();
    ASSERT_TRUE(first);
    server->Sockets().CloseAll("The server goes away");
    // Three steps are enough to notice the close but far too short for the two-second wait, so the
    // manager is left not joined.
    Step(3);
    ASSERT_FALSE(first->IsInitialized());
    // A look-up hands out a new manager because the current one is not joined. The first keeps its
    // handlers and goes on living beside it.
    const Ref<TeamChatManager> second = Start();
    ASSERT_TRUE(second);
    EXPECT_NE(first.Get(), second.Get());
    EXPECT_EQ(TeamChatManager::Current().Get(), second.Get());

    frames.clear();
    Wait(2.5);
    Step(30);
    EXPECT_TRUE(first->IsInitialized());
    EXPECT_TRUE(second->IsInitialized());
    EXPECT_EQ(std::ranges::count(frames, "connect team_T1"), 2) << "both join the channel again";
    Play("message_created", Created("a", "text", Json::Object().Set("text_message", "to both")));
    EXPECT_EQ(Ids(first->GetMessages()), std::vector<std::string>{"a"});
    EXPECT_EQ(Ids(second->GetMessages()), std::vector<std::string>{"a"});

    // Disposal reaches both managers, including the first, which Current no longer returns.
    TeamService::TriggerDispose();
    EXPECT_FALSE(TeamChatManager::Current());
    EXPECT_TRUE(first->GetMessages().empty());
    EXPECT_TRUE(second->GetMessages().empty());
}
