#pragma once

#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "engine/core/Cancellation.h"
#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/core/Task.h"
#include "engine/json/Json.h"
#include "game/teams/HandlerList.h"
#include "game/teams/chat/ChatMessage.h"

namespace vintral {

class ChatClient;
class Team;
class TeamMember;
inline namespace chat {
struct MessageContentPayload;
}
struct ConnectionStatusEventArgs;
struct ErrorEventArgs;
struct RequestDeniedEventArgs;
struct MessageCreatedEventArgs;
struct MessageDeletedEventArgs;

/// One team's chat, "team_" and the team's id, over the one chat connection: the channel's messages in chat order, the
/// help requests and rewards the player answered, the team's open join requests shown to its leader and co-leaders,
/// and the members' comings, goings and roles told to the team service. Everything happens on the main thread.
///
/// A manager lives until the team service's dispose: one that a later look-up replaced goes on serving its channel.
class TeamChatManager final : public engine::Object {
public:
    using Messages = std::vector<std::shared_ptr<ChatMessage>>;

    /// The manager of the player's current team, made and joined when needed; none without a team or on a failure.
    static engine::Task<engine::Ref<TeamChatManager>> GetCurrentTeamChatAsync();
    /// The manager that the latest look-up gave, while it lives.
    static engine::Ref<TeamChatManager> Current();

    /// Subscribes at once; the dispose takes the subscriptions off, and a manager is destroyed only after it, or with
    /// the app.
    explicit TeamChatManager(std::string teamId);

    /// The channel's past messages, taken into the list; the join requests follow for a leader or a co-leader.
    engine::Task<Messages> GetHistoryAsync(int limit = DefaultHistoryLimit,
                                           std::optional<std::string> fromMessageId = std::string(),
                                           engine::CancellationToken cancellationToken = {});
    engine::Task<> SendTextMessageAsync(std::string text, engine::CancellationToken cancellationToken = {});
    engine::Task<> RequestHelpAsync(int requested, engine::CancellationToken cancellationToken = {});
    engine::Task<> GrantRewardAsync(int maxReceiver, std::optional<std::string> rewardId,
                                    engine::CancellationToken cancellationToken = {});
    engine::Task<> SendHelpAsync(std::string targetMessageId, engine::CancellationToken cancellationToken = {});
    engine::Task<> ClaimRewardAsync(std::string targetMessageId, engine::CancellationToken cancellationToken = {});

    const std::string& ChannelId() const { return _channelId; }
    const Messages& GetMessages() const { return _messages; }
    bool IsInitialized() const { return _isInitialized; }

    HandlerList<std::shared_ptr<ChatMessage>> OnNewMessage;
    HandlerList<std::shared_ptr<ChatMessage>> OnMessageUpdate;
    HandlerList<std::shared_ptr<ChatMessage>> OnMessageDelete;
    HandlerList<bool> OnChatAvailableStatusChanged;
    /// A title and a message for the player.
    HandlerList<std::string, std::string> OnChatError;

    static constexpr int DefaultHistoryLimit = 100;
    /// Seconds of game time that a history load waits for its delivery.
    static constexpr double HistoryTimeoutSeconds = 10;

private:
    struct Action;

    static engine::Task<engine::Ref<TeamChatManager>> GetTeamChatAsync(std::string teamId);
    engine::Task<> InitializeChannelAsync();
    void Dispose();
    void SubscribeToEvents();
    void UnsubscribeFromEvents();

    void HandleOlvendChatConnectionStatus(bool isConnected);
    void HandleConnectionStatusChanged(const ConnectionStatusEventArgs& args);
    void HandleChatClientError(const ErrorEventArgs& args);
    void HandleRequestDenied(const RequestDeniedEventArgs& args);
    void HandleMessageCreated(const MessageCreatedEventArgs& args);
    void HandleMessageUpdated(const MessageCreatedEventArgs& args);
    void HandleMessageDeleted(const MessageDeletedEventArgs& args);

    std::shared_ptr<ChatMessage> ConvertPayloadToChatMessage(const MessageContentPayload& payload) const;
    std::shared_ptr<ChatMessage> FindMessage(const std::string& id) const;
    void SortJoinRequests();
    /// A loaded history's messages that the list lacks, marked helped or claimed as the player left them.
    void AddLoadedHistory(const Messages& loaded);
    /// The team, freshly fetched, when the player leads it or co-leads it; none otherwise.
    engine::Task<std::shared_ptr<Team>> TeamIfLeading();
    engine::Task<Messages> GetJoinRequestsInParallel();
    engine::Task<> RefreshJoinRequestsAsync();
    static std::shared_ptr<ChatMessage> JoinRequestEntry(const TeamMember& request, bool withPicture);

    engine::Task<> RunAction(Action action, engine::Json payload, engine::CancellationToken cancellationToken);
    /// A help or a claim: the message that it answers, once the backend has acknowledged it.
    engine::Task<> AnswerAsync(std::string targetMessageId, Action action, engine::CancellationToken cancellationToken);
    template <class Kind>
    void MarkAnswered(std::set<std::string>& answered, const std::string& id, void (Kind::*mark)());
    bool IsUsable() const;

    const std::string _teamId;
    const std::string _socialId;
    const std::string _channelId;
    /// The tag of the channel's log lines.
    const std::string _chatContextKey;
    Messages _messages;
    std::set<std::string> _helpedMessageIds;
    std::set<std::string> _claimedMessageIds;
    bool _isInitialized = false;
    bool _isLoadingHistory = false;
    bool _isInitializingChannel = false;
    bool _isDisposed = false;

    /// The client subscribed to: the one that existed when this manager was made.
    engine::Ref<ChatClient> _client;
    std::vector<HandlerId> _clientHandlers;
    HandlerId _connectionHandler = HandlerId::None;
    HandlerId _disposeHandler = HandlerId::None;
};

}  // namespace vintral
