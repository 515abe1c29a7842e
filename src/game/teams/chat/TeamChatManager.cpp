/*
 * Keeps the chat of the player's team in step with the shared chat connection. A look-up finds the
 * player's team, reuses the current manager or makes a new one, and has it send 'connect' on its
 * channel. From construction on, a manager listens to the client's events, turns the payloads of
 * its own channel into typed messages, holds them in a list and passes them on to its listeners
 * and the team service. The registry below owns the managers that look-ups make; a dispose only
 * moves one between its lists, and a later look-up destroys it.
 */
#include "game/teams/chat/TeamChatManager.h"

#include <algorithm>
#include <stdexcept>

#include <fmt/format.h>

#include "engine/core/Static.h"
#include "engine/core/Strings.h"
#include "game/social/Social.h"
#include "game/teams/TeamManager.h"
#include "game/teams/TeamMember.h"
#include "game/teams/TeamService.h"
#include "game/teams/chat/ChatClient.h"
#include "game/teams/chat/OlvendChat.h"
#include "game/teams/chat/PersonalNotificationManager.h"
#include "services/publisher/OlvendLog.h"

namespace vintral {
namespace {

using namespace engine;

constexpr std::string_view ManagerTag = "TeamChatManager";
/// The senders under which the backend's administrators post: their messages carry the id as the name.
constexpr std::string_view AdminSenders[] = {"dashboard-admin", "system-admin"};

struct Managers {
    /// Every manager that has not been disposed of, the replaced ones too; and those disposed of, until the next
    /// look-up, as a handler of theirs may still be on the way out.
    std::vector<std::unique_ptr<TeamChatManager>> live;
    std::vector<std::unique_ptr<TeamChatManager>> ended;
    // Owns nothing: it refers to a manager that one of the vectors holds, so Dispose has to clear
    // it.
    Ref<TeamChatManager> current;
    // Set while a look-up runs. Other look-ups wait for it to clear, so two at once cannot each
    // make a manager for the same team.
    bool isInitializing = false;
};
Static<Managers> managers;

void Log(std::string_view tag, const std::string& line) {
    OlvendSDK::OlvendLog::Log(tag, line);
}

void LogError(std::string_view tag, const std::string& line) {
    OlvendSDK::OlvendLog::LogError(tag, line, false);
}

// A template, so that the accept, reject, kick and role payloads need no common base: having these
// six member names is enough.
template <class Data>
void CopyActionFields(MemberActionFields& into, const Data& data) {
    into.SocialId = data.SocialId;
    into.PlayerName = data.PlayerName;
    into.ProfilePicture = data.ProfilePicture;
    into.TargetSocialId = data.TargetSocialId;
    into.TargetPlayerName = data.TargetPlayerName;
    into.TargetProfilePicture = data.TargetProfilePicture;
}

/// A line, a help request or a reward, as the player's own marks of help given and rewards claimed left it.
std::shared_ptr<ChatMessage> PlayersMessage(const std::string& type, const MessageContentPayload& payload,
                                            const std::set<std::string>& helped, const std::set<std::string>& claimed) {
    // Dereferenced without a test, because ConvertPayloadToChatMessage has already returned when
    // there is no specific payload.
    const MessagePayload& content = *payload.SpecificPayload;
    // The type name and its content must both be there. A "text" without TextMessage matches
    // nothing further down either, and so ends as null.
    if (type == "text" && content.TextMessage) {
        auto text = std::make_shared<TextMessage>();
        text->Text = *content.TextMessage;
        return text;
    }
    if (type == "help_request" && content.HelpRequest) {
        auto help = std::make_shared<HelpMessage>(content.HelpRequest->Requested);
        help->Received = content.HelpRequest->Received;
        help->Senders = content.HelpRequest->Senders;
        // The mark comes from the manager's own set of ids, so a message rebuilt from an update
        // payload does not lose it.
        if (helped.contains(payload.Id)) help->Help();
        return help;
    }
    if (type == "reward" && content.Reward) {
        auto reward = std::make_shared<RewardMessage>();
        reward->RewardId = content.Reward->RewardId;
        reward->MaxReceiver = content.Reward->MaxReceiver;
        reward->Receivers = content.Reward->Receivers;
        if (claimed.contains(payload.Id)) reward->Claim();
        return reward;
    }
    // Null means that the type is not one of these three, and the caller goes on to
    // MembershipMessage.
    return nullptr;
}

/// What the team's members and leaders did: a request to join, its answer, a kick, a leave or a new role.
std::shared_ptr<ChatMessage> MembershipMessage(const std::string& type, const MessagePayload& content) {
    if (type == "join_request" && content.JoinRequest) {
        auto request = std::make_shared<JoinRequestMessage>();
        request->RequestingSocialId = content.JoinRequest->SocialId;
        request->RequestingPlayerName = content.JoinRequest->PlayerName;
        request->RequestingProfilePicture = content.JoinRequest->ProfilePicture;
        return request;
    }
    // Hands the same pointer back with its concrete type, which lets the role change below go on
    // to set its team and its two roles.
    const auto action = [](auto message, const auto& data) {
        CopyActionFields(*message, data);
        return message;
    };
    if (type == "join_accept" && content.JoinAccept) {
        return action(std::make_shared<JoinAcceptMessage>(), *content.JoinAccept);
    }
    if (type == "join_reject" && content.JoinReject) {
        return action(std::make_shared<JoinRejectMessage>(), *content.JoinReject);
    }
    if (type == "kick" && content.Kick) return action(std::make_shared<KickMessage>(), *content.Kick);
    // A leave sets no target members, so it does not go through CopyActionFields.
    if (type == "member_left" && content.MemberLeft) {
        auto left = std::make_shared<MemberLeftMessage>();
        left->SocialId = content.MemberLeft->SocialId;
        left->PlayerName = content.MemberLeft->PlayerName;
        left->ProfilePicture = content.MemberLeft->ProfilePicture;
        left->TeamId = content.MemberLeft->TeamId;
        return left;
    }
    if (type == "member_role_updated" && content.MemberRoleUpdated) {
        auto role = action(std::make_shared<MemberRoleUpdatedMessage>(), *content.MemberRoleUpdated);
        role->TeamId = content.MemberRoleUpdated->TeamId;
        role->OldRole = content.MemberRoleUpdated->OldRole;
        role->NewRole = content.MemberRoleUpdated->NewRole;
        return role;
    }
    // An unknown type ends here as well. The event handlers then drop the message without logging
    // an error.
    return nullptr;
}

/// The envelope's members: the id, the channel, the times and the sender, whose name an administrator's id takes.
void StampFromPayload(ChatMessage& message, const MessageContentPayload& payload, const std::string& channel) {
    message.ID = payload.Id;
    message.Channel = channel;
    message.CreatedAt = payload.CreatedAt;
    message.UpdatedAt = payload.UpdatedAt;
    message.Sender = std::make_shared<TeamMember>();
    message.Sender->id = payload.SenderId;
    message.Sender->profilePicture = payload.SenderProfilePicture;
    const bool isAdmin = std::ranges::find(AdminSenders, payload.SenderId) != std::end(AdminSenders);
    // The administrator test comes first, so it wins over a name that was sent: "system-admin"
    // with the name "Bob" shows as "system-admin". An ordinary sender with an empty name shows as
    // "Unknown".
    message.Sender->name = isAdmin                      ? payload.SenderId
                           : payload.SenderName.empty() ? std::string("Unknown")
                                                        : payload.SenderName;
}

}  // namespace

// Null until a look-up has made a manager, and again once the current one is disposed of.
Ref<TeamChatManager> TeamChatManager::Current() {
    return managers->current;
}

// Look-ups run one at a time. The wait is a loop because another waiter may resume first and take
// the flag again. A std::exception is logged and becomes a null result, and the flag is cleared
// after the catch, so such a failure does not block the look-ups that follow.
Task<Ref<TeamChatManager>> TeamChatManager::GetCurrentTeamChatAsync() {
    while (managers->isInitializing) co_await WaitUntil([] { return !managers->isInitializing; });
    managers->isInitializing = true;
    managers->ended.clear();
    Ref<TeamChatManager> result;
    try {
        // A connection that failed does not stop the look-up.
        if (!OlvendChat::IsInitialized()) co_await OlvendChat::ConnectAsync();
        co_await PersonalNotificationManager::InitializeAsync();
        const std::string teamId = co_await TeamManager::GetMyTeamId();
        // Read only after the awaits above, since a dispose may have cleared it while this look-up
        // was suspended.
        const Ref<TeamChatManager> current = managers->current;
        // Reuse needs the same team and a joined channel. With a current manager for team "7", the
        // id "7" gives it back while it is initialized; the id "9", or "7" after a disconnect,
        // leads to a new manager.
        if (current && current->_teamId == teamId && current->_isInitialized) {
            result = current;
        } else if (teamId.empty()) {
            Log(ManagerTag, "Player is not in a team");
        } else {
            // One replaced here is not disposed of: it serves its channel until the team service's dispose.
            managers->current = co_await GetTeamChatAsync(teamId);
            result = managers->current;
        }
    } catch (const std::exception& error) {
        LogError(ManagerTag, std::string("Error in GetCurrentTeamChatAsync: ") + error.what());
        result = nullptr;
    }
    managers->isInitializing = false;
    co_return result;
}

// The registry owns the manager before its channel is joined, so it has an owner while this
// coroutine is suspended. InitializeChannelAsync handles a failed join itself, so the manager that
// comes back may not be initialized yet.
Task<Ref<TeamChatManager>> TeamChatManager::GetTeamChatAsync(std::string teamId) {
    TeamChatManager* made = nullptr;
    try {
        managers->live.push_back(std::make_unique<TeamChatManager>(teamId));
        made = managers->live.back().get();
    } catch (const std::exception& error) {
        LogError(ManagerTag, std::string("Error creating team chat manager: ") + error.what());
        // Reached for instance when the constructor finds no chat client. GetCurrentTeamChatAsync
        // catches it and gives null.
        throw;
    }
    const Ref<TeamChatManager> manager = made;
    co_await made->InitializeChannelAsync();
    co_return manager;
}

// Members are initialized in the order of their declaration, and each of these ids builds on an
// earlier one, so the header must keep _teamId, _channelId and _chatContextKey in that order. Team
// "42" gives the channel "team_42". The player's social id is read once, here.
TeamChatManager::TeamChatManager(std::string teamId)
    : _teamId(std::move(teamId)),
      _socialId(Social::Instance().GetPlayer().socialId),
      _channelId("team_" + _teamId),
      _chatContextKey(_channelId) {
    Log(ManagerTag, "Initializing team chat for team " + _teamId);
    SubscribeToEvents();
}

// Unsubscribes first, so that a repeated call does not leave the handlers registered twice.
// Without a client it throws, which makes the constructor fail.
void TeamChatManager::SubscribeToEvents() {
    UnsubscribeFromEvents();
    _client = OlvendChat::Client();
    if (!_client) throw std::logic_error("There is no chat client to listen to");
    // A handler that a raise holds on to may still come after this manager was disposed of.
    auto live = [this](auto handler) {
        return [this, handler](const auto& args) {
            if (!_isDisposed) (this->*handler)(args);
        };
    };
    // UnsubscribeFromEvents removes these by position, 0 to 5, so both places must keep the same
    // order and the same count.
    _clientHandlers = {
        _client->ConnectionStatusChanged.Add(live(&TeamChatManager::HandleConnectionStatusChanged)),
        _client->ErrorOccurred.Add(live(&TeamChatManager::HandleChatClientError)),
        _client->RequestDenied.Add(live(&TeamChatManager::HandleRequestDenied)),
        _client->MessageCreated.Add(live(&TeamChatManager::HandleMessageCreated)),
        _client->MessageUpdated.Add(live(&TeamChatManager::HandleMessageUpdated)),
        _client->MessageDeleted.Add(live(&TeamChatManager::HandleMessageDeleted)),
    };
    _connectionHandler =
        OlvendChat::OnConnectionStatusChanged().Add(live(&TeamChatManager::HandleOlvendChatConnectionStatus));
    _disposeHandler = TeamService::OnDispose().Add([this] {
        if (!_isDisposed) Dispose();
    });
}

// The constructor's call comes before anything was subscribed: there is no client, the list is
// empty and both ids are None.
void TeamChatManager::UnsubscribeFromEvents() {
    // The size test guards the fixed indexes below: after an earlier unsubscribe the list is empty
    // and has no [0] to read.
    if (const Ref<ChatClient> client = _client; client && _clientHandlers.size() == 6) {
        client->ConnectionStatusChanged.Remove(_clientHandlers[0]);
        client->ErrorOccurred.Remove(_clientHandlers[1]);
        client->RequestDenied.Remove(_clientHandlers[2]);
        client->MessageCreated.Remove(_clientHandlers[3]);
        client->MessageUpdated.Remove(_clientHandlers[4]);
        client->MessageDeleted.Remove(_clientHandlers[5]);
    }
    _clientHandlers.clear();
    OlvendChat::OnConnectionStatusChanged().Remove(_connectionHandler);
    TeamService::OnDispose().Remove(_disposeHandler);
    _connectionHandler = _disposeHandler = HandlerId::None;
}

// Clears `current` only when it is this manager, because a replaced one can be disposed of while a
// newer one is current. The object itself outlives this call.
void TeamChatManager::Dispose() {
    if (managers->current.Get() == this) managers->current = nullptr;
    UnsubscribeFromEvents();
    _messages.clear();
    _helpedMessageIds.clear();
    _claimedMessageIds.clear();
    _isInitialized = false;
    // The wrapped client and connection handlers test this flag, and so does the dispose handler,
    // which makes a second raise do nothing.
    _isDisposed = true;
    // Kept until the next look-up: the raise that disposed of it may still hold its handlers.
    auto& live = managers->live;
    const auto found =
        std::find_if(live.begin(), live.end(), [this](const auto& owned) { return owned.get() == this; });
    // The constructor is public, so a manager made outside GetTeamChatAsync is not in the list,
    // and its ownership lies elsewhere.
    if (found == live.end()) return;
    // Moved out before the erase: erasing the owning pointer first would destroy this object while
    // its own method is still running.
    managers->ended.push_back(std::move(*found));
    live.erase(found);
}

// The flag only records that 'connect' was sent at some time, so the present state of the socket
// is asked for as well.
bool TeamChatManager::IsUsable() const {
    return _isInitialized && OlvendChat::ConnectionState() == WebSocketState::Open;
}

// Joins the channel by sending 'connect'. A call made while another is under way returns at once
// and does not wait for the outcome, so its completion does not prove that the channel is joined;
// IsInitialized tells that.
Task<> TeamChatManager::InitializeChannelAsync() {
    if (_isInitializingChannel) {
        Log(_chatContextKey, "Channel initialization for " + _channelId + " already in progress.");
        co_return;
    }
    if (IsUsable()) {
        Log(_chatContextKey, "Channel " + _channelId + " already initialized and OlvendChat is open.");
        OnChatAvailableStatusChanged.Raise(true);
        co_return;
    }
    _isInitializingChannel = true;
    std::string failure;
    try {
        // No send is tried on a connection that is not open. HandleOlvendChatConnectionStatus
        // calls this method again when the connection comes up.
        if (OlvendChat::ConnectionState() != WebSocketState::Open) {
            _isInitialized = false;
            OnChatAvailableStatusChanged.Raise(false);
            OnChatError.Raise("Connection Error", "Chat service not connected for channel initialization.");
            Log(_chatContextKey, fmt::format("Cannot initialize channel {}, OlvendChat is not open. State: {}",
                                             _channelId, NameOf(OlvendChat::ConnectionState())));
        } else {
            Log(_chatContextKey, "Attempting to send 'connect' for channel: " + _channelId + ".");
            co_await OlvendChat::Client()->SendMessageAsync(_channelId, "connect", Json::Object(), false);
            // Reached only when the awaited send did not throw. Set before the raise, so that a
            // listener that asks IsInitialized gets true.
            _isInitialized = true;
            OnChatAvailableStatusChanged.Raise(true);
            Log(_chatContextKey, "Channel 'connect' sent successfully for " + _channelId + ". Marked as initialized.");
        }
    } catch (const std::exception& error) {
        // Also takes an exception that a listener lets out of the raises above; the channel then
        // counts as not initialized even if 'connect' was sent.
        failure = error.what();
    }
    if (!failure.empty()) {
        _isInitialized = false;
        // A listener's exception must not escape here, or the last line would be skipped and each
        // later call would return early as "already in progress".
        try {
            OnChatAvailableStatusChanged.Raise(false);
            OnChatError.Raise("Initialization Error",
                              "Failed to connect to chat channel " + _channelId + ". Reason: " + failure);
        } catch (const std::exception& error) {
            LogError(_chatContextKey, std::string("A listener failed: ") + error.what());
        }
        LogError(_chatContextKey, "Failed to send 'connect' for channel " + _channelId + ": " + failure);
    }
    _isInitializingChannel = false;
}

// Chooses among four cases by the new state and _isInitialized. Only the branch that starts a join
// raises no status itself, because InitializeChannelAsync raises it with the outcome.
void TeamChatManager::HandleOlvendChatConnectionStatus(bool isConnected) {
    if (isConnected && !_isInitialized) {
        Log(_chatContextKey, "OlvendChat connected. TeamChatManager (channel: " + _channelId +
                                 ") is not initialized. Attempting to initialize channel.");
        // Started without waiting, as this handler is not a coroutine. A failed join reaches the
        // listeners through OnChatError.
        InitializeChannelAsync().Forget();
    } else if (isConnected) {
        OnChatAvailableStatusChanged.Raise(true);
        Log(_chatContextKey,
            "OlvendChat connected. TeamChatManager (channel: " + _channelId + ") was already initialized.");
    } else if (_isInitialized) {
        // Cleared so that the next connect sends 'connect' again and does not take the channel for
        // joined.
        _isInitialized = false;
        OnChatAvailableStatusChanged.Raise(false);
        Log(_chatContextKey,
            "OlvendChat disconnected. TeamChatManager (channel: " + _channelId + ") marked as not initialized.");
    } else {
        OnChatAvailableStatusChanged.Raise(false);
        Log(_chatContextKey,
            "OlvendChat disconnected. TeamChatManager (channel: " + _channelId + ") was already not initialized.");
    }
}

// Says true only when the channel is joined too: a client that connects before 'connect' was sent
// gives false. It starts no join, which is left to HandleOlvendChatConnectionStatus.
void TeamChatManager::HandleConnectionStatusChanged(const ConnectionStatusEventArgs& args) {
    if (!args.IsConnected) _isInitialized = false;
    OnChatAvailableStatusChanged.Raise(args.IsConnected && _isInitialized);
}

// The error is not matched against a channel, so each subscribed manager passes it on to its own
// listeners.
void TeamChatManager::HandleChatClientError(const ErrorEventArgs& args) {
    OnChatError.Raise(args.Title, args.Message);
}

void TeamChatManager::HandleRequestDenied(const RequestDeniedEventArgs& args) {
    if (args.ChannelId == _channelId) OnChatError.Raise("Request Denied", args.DenialInfo.Reason);
}

// Null stands for a payload without content, an unknown type or a logged exception, and the
// handlers treat all three alike. The two makers share no type name, so the order in which they
// are tried does not change the result.
std::shared_ptr<ChatMessage> TeamChatManager::ConvertPayloadToChatMessage(const MessageContentPayload& payload) const {
    try {
        if (!payload.SpecificPayload) return nullptr;
        // The makers compare with lower-case names, so "Join_Request" is taken as "join_request".
        const std::string type = ToLower(payload.PayloadType);
        std::shared_ptr<ChatMessage> message = PlayersMessage(type, payload, _helpedMessageIds, _claimedMessageIds);
        if (!message) message = MembershipMessage(type, *payload.SpecificPayload);
        if (!message) return nullptr;
        StampFromPayload(*message, payload, _channelId);
        return message;
    } catch (const std::exception& error) {
        LogError(_chatContextKey, std::string("Error converting payload to chat message: ") + error.what());
        return nullptr;
    }
}

std::shared_ptr<ChatMessage> TeamChatManager::FindMessage(const std::string& id) const {
    const auto found = std::ranges::find_if(_messages, [&](const auto& message) { return message->ID == id; });
    return found == _messages.end() ? nullptr : *found;
}

void TeamChatManager::HandleMessageCreated(const MessageCreatedEventArgs& args) {
    if (args.ChannelId != _channelId) return;
    try {
        const std::shared_ptr<ChatMessage> message = ConvertPayloadToChatMessage(args.Message);
        // An id that the list already holds is dropped, so a message that came with the history is
        // not announced again as new.
        if (!message || FindMessage(message->ID)) return;
        // A join request is not added to the list here; it only causes the requests to be
        // refreshed.
        if (message->Type == ChatMessageType::JOIN_REQUEST) {
            RefreshJoinRequestsAsync().Forget();
        } else {
            // Added before the raise, so a listener that reads GetMessages finds the new message
            // there.
            _messages.push_back(message);
            OnNewMessage.Raise(message);
            if (const auto accept = std::dynamic_pointer_cast<JoinAcceptMessage>(message)) {
                RefreshJoinRequestsAsync().Forget();
                // The player's own acceptance is not announced as a joining member: for the player
                // "a1", a target "a1" triggers nothing, while "b2" does.
                if (accept->TargetSocialId != _socialId) TeamService::TriggerMemberJoined(accept);
            } else if (message->Type == ChatMessageType::JOIN_REJECT) {
                RefreshJoinRequestsAsync().Forget();
            } else if (const auto left = std::dynamic_pointer_cast<MemberLeftMessage>(message)) {
                TeamService::TriggerMemberLeft(left);
            } else if (const auto role = std::dynamic_pointer_cast<MemberRoleUpdatedMessage>(message)) {
                TeamService::TriggerMemberRoleUpdated(role);
            }
        }
        SortJoinRequests();
    } catch (const std::exception& error) {
        // An exception from a listener ends here too, with the message already in the list.
        LogError(_chatContextKey, std::string("Error handling message created: ") + error.what());
    }
}

// Replaces the held message with a newly built object, or adds it when the id is not held. A
// pointer taken earlier keeps the old content, so listeners must go on with the one that
// OnMessageUpdate gives them.
void TeamChatManager::HandleMessageUpdated(const MessageCreatedEventArgs& args) {
    if (args.ChannelId != _channelId) return;
    Log(_chatContextKey, "Message updated: " + args.Message.Id);
    try {
        const std::shared_ptr<ChatMessage> message = ConvertPayloadToChatMessage(args.Message);
        if (!message) return;
        const auto found = std::ranges::find_if(_messages, [&](const auto& held) { return held->ID == message->ID; });
        if (found != _messages.end()) {
            *found = message;
        } else {
            _messages.push_back(message);
            // Needed only for an added message, since a replacement keeps its id and its place.
            // With "m1" and "m3" held, an update for "m2" ends up between them.
            std::ranges::stable_sort(_messages, std::less<>(), &ChatMessage::ID);
        }
        // Kicks, leaves and role changes are updated in the list without an event.
        switch (message->Type) {
            case ChatMessageType::TEXT:
            case ChatMessageType::HELP:
            case ChatMessageType::REWARD:
            case ChatMessageType::JOIN_ACCEPT:
            case ChatMessageType::JOIN_REJECT: OnMessageUpdate.Raise(message); break;
            case ChatMessageType::JOIN_REQUEST: RefreshJoinRequestsAsync().Forget(); break;
            default: break;
        }
    } catch (const std::exception& error) {
        LogError(_chatContextKey, std::string("Error handling message updated: ") + error.what());
    }
}

void TeamChatManager::HandleMessageDeleted(const MessageDeletedEventArgs& args) {
    if (args.ChannelId != _channelId) return;
    try {
        const std::string& id = args.DeletionInfo.Id;
        Log(_chatContextKey, "Message deleted: " + id);
        const auto found = std::ranges::find_if(_messages, [&](const auto& held) { return held->ID == id; });
        if (found == _messages.end()) return;
        // This copy keeps the message alive after the erase. Listeners receive it when the list no
        // longer holds it.
        const std::shared_ptr<ChatMessage> removed = *found;
        _messages.erase(found);
        OnMessageDelete.Raise(removed);
    } catch (const std::exception& error) {
        LogError(_chatContextKey, std::string("Error handling message deleted: ") + error.what());
    }
}

}  // namespace vintral
