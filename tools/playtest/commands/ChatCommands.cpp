// The team chat as a script drives it: started as the social client's start starts it, a line sent, the history
// loaded, and the channel's messages read back.

#include <fmt/format.h>

#include "engine/json/Json.h"
#include "game/social/Social.h"
#include "game/teams/TeamMember.h"
#include "game/teams/chat/OlvendChat.h"
#include "game/teams/chat/TeamChatManager.h"
#include "playtest/Command.h"

using namespace engine;
using namespace vintral;

namespace playtest {
namespace {

constexpr size_t PrintedMessages = 10;

// Turns a missing chat into a failure of the script, so the commands below can use the result
// without a check for null.
TeamChatManager& CurrentChat() {
    const Ref<TeamChatManager> chat = TeamChatManager::Current();
    if (!chat) Fail("there is no team chat: the player has no team, or `chat start` has not run");
    return *chat;
}

/// Runs an operation of the chat and waits for it, failing with what it told the player, if it told anything.
template <class Start>
void Await(Playtest& play, TeamChatManager& chat, std::string_view what, Start start) {
    std::vector<std::string> errors;
    // Before the operation starts: it may tell the player at once.
    const HandlerId listening = chat.OnChatError.Add(
        [&](const std::string& title, const std::string& message) { errors.push_back(title + ": " + message); });
    const auto task = start();
    // The result is not acted on here, because the listener has to go before anything can fail.
    play.TryUntil([&] { return task.IsDone(); });
    // The listener writes to the local `errors`, so it must not outlive this call. Each Fail below
    // leaves the function and would otherwise leave it attached.
    chat.OnChatError.Remove(listening);
    // The order matters: a task that has not ended has no outcome to ask for. An operation may
    // also end without failing and still have told the player of an error, which the last check
    // catches.
    if (!task.IsDone()) Fail("{} did not end", what);
    if (task.IsFailed()) Fail("{} failed", what);
    if (!errors.empty()) Fail("{}: {}", what, errors.front());
}

// An initialized chat is not enough, since its socket may have closed since then. Both must hold
// at once.
bool IsJoined() {
    const Ref<TeamChatManager> chat = TeamChatManager::Current();
    return chat && chat->IsInitialized() && OlvendChat::ConnectionState() == WebSocketState::Open;
}

// The one line of text that stands for a message in both `expect chat` and `print chat`. A help
// message with 2 of 5 received reads `2/5 helps`.
std::string Content(const ChatMessage& message) {
    switch (message.Type) {
        case ChatMessageType::TEXT: return static_cast<const TextMessage&>(message).Text;
        case ChatMessageType::HELP: {
            const auto& help = static_cast<const HelpMessage&>(message);
            return fmt::format("{}/{} helps", help.Received, help.Max);
        }
        case ChatMessageType::REWARD: {
            const auto& reward = static_cast<const RewardMessage&>(message);
            return fmt::format("{} {}/{} claimed", reward.RewardId, reward.Receivers.size(), reward.MaxReceiver);
        }
        case ChatMessageType::JOIN_REQUEST: return static_cast<const JoinRequestMessage&>(message).RequestingPlayerName;
        case ChatMessageType::MEMBER_LEFT: return static_cast<const MemberLeftMessage&>(message).PlayerName;
        case ChatMessageType::JOIN_ACCEPT:
        case ChatMessageType::JOIN_REJECT:
        case ChatMessageType::KICK:
        case ChatMessageType::MEMBER_ROLE_UPDATED:
            // These four types are read through the fields they share, not through a class of
            // their own. The cast is checked at run time, and a message without those fields
            // throws std::bad_cast.
            return dynamic_cast<const MemberActionFields&>(message).TargetPlayerName;
        case ChatMessageType::TEAM_UPDATES: break;
    }
    return "";
}

const Command start("chat start", [](Playtest& play, Args&) {
    // A second `chat start` in the same run leaves the running client as it is and goes on to the
    // chat.
    if (!Social::Instance().IsInitialized()) {
        Social::Instance().Init(SocialConfig());
        play.Until("the social client's start", [] { return Social::Instance().IsInitialized(); });
    }
    const Task<Ref<TeamChatManager>> looking = TeamChatManager::GetCurrentTeamChatAsync();
    play.Until("the team chat", [&] { return looking.IsDone(); });
    if (!looking.IsSucceeded() || !looking.Result()) Fail("the player has no team chat");
    // The lookup can hand over a chat before its channel is joined, so the wait goes on until the
    // current chat is initialized.
    play.Until("the team's channel to be joined",
               [] { return TeamChatManager::Current() && TeamChatManager::Current()->IsInitialized(); });
});

const Command send("chat send", [](Playtest& play, Args& args) {
    TeamChatManager& chat = CurrentChat();
    const std::string text = args.Rest();
    Await(play, chat, "the message", [&] { return chat.SendTextMessageAsync(text); });
    play.Wait(0.1);
});

const Command history("chat history", [](Playtest& play, Args&) {
    TeamChatManager& chat = CurrentChat();
    Await(play, chat, "the history", [&] { return chat.GetHistoryAsync(); });
});

// Over a network the server's frames take real time, which the script's clock does not wait for.
const Command until("until chat", [](Playtest& play, Args& args) {
    if (args.Choice({"open", "closed"}) == 0) return play.Until("the team chat to be joined", IsJoined);
    // Looks at the socket alone, so any state other than Open passes, and an open socket whose
    // chat is not yet initialized counts as neither open nor closed.
    play.Until("the chat to be closed", [] { return OlvendChat::ConnectionState() != WebSocketState::Open; });
});

const Command expectMessage("expect chat", [](Playtest&, Args& args) {
    const std::string wanted = args.Rest();
    // Searches just the messages the chat holds now, without waiting or loading more, and the
    // whole text must match. Older ones need `chat history` first.
    for (const auto& message : CurrentChat().GetMessages()) {
        if (Content(*message) == wanted) return;
    }
    Fail("no message of the team's chat reads \"{}\"", wanted);
});

const Command print("print chat", [](Playtest&, Args& args) {
    const size_t count = args.AtEnd() ? PrintedMessages : static_cast<size_t>(args.Int());
    const TeamChatManager::Messages& messages = CurrentChat().GetMessages();
    Json lines = Json::Array();
    // Starts at the last `count` messages: with 25 held and 10 wanted, at index 15. The comparison
    // comes first because the sizes are unsigned, and 4 minus 10 would wrap round to a huge index.
    for (size_t i = messages.size() > count ? messages.size() - count : 0; i < messages.size(); ++i) {
        const ChatMessage& message = *messages[i];
        lines.Add(Json::Object()
                      .Set("type", static_cast<int>(message.Type))
                      .Set("sender", message.Sender ? message.Sender->name : "")
                      .Set("content", Content(message)));
    }
    fmt::print("{}\n", lines.Dump());
});

}  // namespace
}  // namespace playtest
