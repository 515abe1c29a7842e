// The team chat's history load and the player's five actions in it.

#include <algorithm>

#include "engine/core/Strings.h"
#include "game/teams/chat/ChatClient.h"
#include "game/teams/chat/ChatJson.h"
#include "game/teams/chat/OlvendChat.h"
#include "game/teams/chat/TeamChatManager.h"
#include "services/publisher/OlvendLog.h"
#include "services/publisher/Utils.h"

namespace vintral {
namespace {

using namespace engine;

constexpr std::string_view Tag = "TeamChatManager";

// Empty text is blank too, since the search then finds nothing.
bool IsBlank(const std::string& text) {
    return text.find_first_not_of(" \t\r\n\v\f") == std::string::npos;
}

}  // namespace

/// The words of one action: the message it sends, what it tells the player, and what it does once acknowledged.
struct TeamChatManager::Action {
    // The four views own no text, so they must point at string literals, which outlive the wait
    // for the server.
    std::string_view type;
    std::string_view noAcknowledgement;
    std::string_view failurePrefix;
    std::string_view cancellation;
    // May be empty, when an acknowledged message changes nothing in the local list.
    std::function<void(TeamChatManager&)> followUp;
};

// Sends the request, waits for the history event on the channel, adds the join requests and merges
// all of it into the held list. Without a usable connection, or on a failure, it raises
// OnChatError and returns an empty list; while another load runs it returns an empty list with no
// error. Cancellation and the time limit both end in a thrown Canceled.
Task<TeamChatManager::Messages> TeamChatManager::GetHistoryAsync(int limit, std::optional<std::string> fromMessageId,
                                                                 CancellationToken cancellationToken) {
    if (!IsUsable()) {
        OnChatError.Raise("Connection Error", "Not connected to chat");
        co_return Messages();
    }
    if (_isLoadingHistory) co_return Messages();
    _isLoadingHistory = true;

    const Ref<ChatClient> client = OlvendChat::Client();
    // Shared with the handler, which can outlive this coroutine when the manager goes during a
    // load.
    auto delivered = std::make_shared<Messages>();
    CompletionSource<> completion;
    // Any history delivered on the channel answers the load, whichever request it was for.
    const HandlerId historyHandler = client->HistoryReceived.Add(
        [this, life = Life(), delivered, completion](const HistoryReceivedEventArgs& args) mutable {
            // A load whose manager is gone is never taken off.
            if (!life.IsAlive() || args.ChannelId != _channelId || completion.IsDone()) return;
            // An exception while converting is handed to the waiting load through the completion,
            // not thrown into the client's event.
            try {
                for (const MessageContentPayload& payload : args.History.Messages) {
                    // Join requests come from the team service instead, through
                    // GetJoinRequestsInParallel, so those in the history are left out.
                    if (ToLower(payload.PayloadType) == "join_request") continue;
                    if (auto message = ConvertPayloadToChatMessage(payload)) delivered->push_back(std::move(message));
                }
                completion.SetResult();
            } catch (...) {
                completion.SetError(std::current_exception());
            }
        });

    std::string failure;
    bool cancelled = false;
    try {
        HistoryRequestedPayload request{
            .from_message_id = fromMessageId, .limit = limit, .request_id = OlvendSDK::Utils::NewGuid()};
        const Json payload = ChatJson::Write(request);
        // The handler above is already registered here, so an answer that arrives before the send
        // returns is not missed.
        Task<std::optional<AckPayloadWrapper>> sending =
            client->SendMessageAsync(_channelId, "history_requested", payload, false);
        Task<Messages> joinRequests = GetJoinRequestsInParallel();
        co_await sending;
        // The clock starts only after the send has returned. Whichever comes first, the caller's
        // cancellation or the time limit, ends the wait below.
        CancellationSource timeout = CancellationSource::Linked({cancellationToken});
        timeout.CancelAfter(HistoryTimeoutSeconds);
        try {
            co_await completion.GetTask().WithCancellation(timeout.Token());
        } catch (const Canceled&) {
            OlvendSDK::OlvendLog::Log(Tag, "History request timed out");
            throw;
        }
        // A failed fetch of join requests gives an empty list and not an exception, so the
        // messages are still shown.
        for (std::shared_ptr<ChatMessage>& entry : co_await joinRequests) delivered->push_back(std::move(entry));
        AddLoadedHistory(*delivered);
    } catch (const Canceled& error) {
        OlvendSDK::OlvendLog::Log(Tag, std::string("History request canceled: ") + error.what());
        cancelled = true;
    } catch (const std::exception& error) {
        failure = error.what();
        // An empty string means success further down, so an exception without text needs a word of
        // its own.
        if (failure.empty()) failure = "unknown";
    }
    // Each caught outcome passes through here. The handler comes off and the flag is cleared
    // before anything is thrown or raised, so an error listener that loads again is not turned
    // away.
    if (const Ref<ChatClient> live = client) live->HistoryReceived.Remove(historyHandler);
    _isLoadingHistory = false;
    if (cancelled) throw Canceled(cancellationToken, "The history request was canceled.");
    if (!failure.empty()) {
        OnChatError.Raise("History Error", "Failed to get message history: " + failure);
        co_return Messages();
    }
    co_return *delivered;
}

// Merges without raising OnNewMessage; a message whose ID is already held is skipped, and the held
// object keeps its state.
void TeamChatManager::AddLoadedHistory(const Messages& loaded) {
    for (const std::shared_ptr<ChatMessage>& message : loaded) {
        if (FindMessage(message->ID)) continue;
        // A request that the list shows already stays one entry, however often the history is loaded.
        if (const auto request = std::dynamic_pointer_cast<JoinRequestMessage>(message)) {
            // The ID cannot match here, because it carries the time at which the entry was built:
            // join_request_p7_100 and join_request_p7_200 are the same player's request. The
            // social id is compared instead, and since _messages grows during the loop, this also
            // covers two requests from one player within a single load.
            const bool listed = std::ranges::any_of(_messages, [&](const auto& held) {
                const auto heldRequest = std::dynamic_pointer_cast<JoinRequestMessage>(held);
                return heldRequest && heldRequest->RequestingSocialId == request->RequestingSocialId;
            });
            if (listed) continue;
        }
        _messages.push_back(message);
        // Freshly loaded objects do not know what the player has answered through this manager, so
        // the mark is put back from the remembered ids.
        if (const auto help = std::dynamic_pointer_cast<HelpMessage>(message);
            help && _helpedMessageIds.contains(help->ID)) {
            help->Help();
        } else if (const auto reward = std::dynamic_pointer_cast<RewardMessage>(message);
                   reward && _claimedMessageIds.contains(reward->ID)) {
            reward->Claim();
        }
    }
    SortJoinRequests();
}

// Sends one action and waits for its acknowledgement. A missing acknowledgement or an exception
// becomes a "Send Error" event and the task ends normally; only cancellation is thrown on to the
// caller, without an error event.
Task<> TeamChatManager::RunAction(Action action, Json payload, CancellationToken cancellationToken) {
    if (!IsUsable()) {
        OnChatError.Raise("Connection Error", "Not connected to chat");
        co_return;
    }
    std::string failure;
    std::string cancelledWith;
    try {
        const std::optional<AckPayloadWrapper> ack = co_await OlvendChat::Client()->SendMessageAsync(
            _channelId, std::string(action.type), std::move(payload), true, cancellationToken);
        if (!ack) {
            OnChatError.Raise("Send Error", std::string(action.noAcknowledgement));
        } else if (action.followUp) {
            // Runs inside the try, so an exception from the follow-up is reported with the
            // action's failure prefix too.
            action.followUp(*this);
        }
    } catch (const Canceled& error) {
        cancelledWith = error.what();
        // Empty means not cancelled below, so a cancellation without text is kept as one space.
        if (cancelledWith.empty()) cancelledWith = " ";
    } catch (const std::exception& error) {
        failure = std::string(action.failurePrefix) + error.what();
    }
    if (!cancelledWith.empty()) {
        OlvendSDK::OlvendLog::Log(Tag, std::string(action.cancellation) + cancelledWith);
        throw Canceled(cancellationToken, cancelledWith);
    }
    if (!failure.empty()) OnChatError.Raise("Send Error", failure);
}

// Checks the input before any coroutine starts, so blank text gives an error event and a task that
// is already complete. Text that passes is sent as it is, untrimmed.
Task<> TeamChatManager::SendTextMessageAsync(std::string text, CancellationToken cancellationToken) {
    if (IsBlank(text)) {
        OnChatError.Raise("Input Error", "Message cannot be empty");
        return Task<>::Completed();
    }
    // One shared constant is enough, because RunAction takes its action by value and each call
    // works on its own copy.
    static const Action action{"new_message",
                               "Failed to receive acknowledgment from server",
                               "Failed to send message. Reason: ",
                               "SendTextMessageAsync canceled: ",
                               {}};
    return RunAction(action, ChatJson::Write(NewMessagePayload{.body = std::move(text)}), std::move(cancellationToken));
}

Task<> TeamChatManager::RequestHelpAsync(int requested, CancellationToken cancellationToken) {
    // Zero and negative amounts stop here; 1 is the smallest that is sent.
    if (requested < 1) {
        OnChatError.Raise("Input Error", "Help request amount must be positive");
        return Task<>::Completed();
    }
    static const Action action{"request_help",
                               "Failed to receive acknowledgment for help request",
                               "Failed to send help request. Reason: ",
                               "RequestHelpAsync canceled: ",
                               {}};
    return RunAction(action, ChatJson::Write(RequestHelpPayload{.requested = requested}), std::move(cancellationToken));
}

Task<> TeamChatManager::GrantRewardAsync(int maxReceiver, std::optional<std::string> rewardId,
                                         CancellationToken cancellationToken) {
    if (maxReceiver < 1) {
        OnChatError.Raise("Input Error", "Reward max receiver amount must be positive");
        return Task<>::Completed();
    }
    static const Action action{"grant_reward",
                               "Failed to receive acknowledgment for send reward",
                               "Failed to grant reward request. Reason: ",
                               "GrantRewardAsync canceled: ",
                               {}};
    return RunAction(action,
                     ChatJson::Write(GrantRewardPayload{.max_receiver = maxReceiver, .reward_id = std::move(rewardId)}),
                     std::move(cancellationToken));
}

// Marks a message of the given kind as answered and tells the listeners. Nothing is raised when
// the id is not in the list or belongs to another kind, as the cast then gives null.
template <class Kind>
void TeamChatManager::MarkAnswered(std::set<std::string>& answered, const std::string& id, void (Kind::*mark)()) {
    // Remembered even when the message is not held, so that AddLoadedHistory can mark it if a
    // later load brings it.
    answered.insert(id);
    if (const auto message = std::dynamic_pointer_cast<Kind>(FindMessage(id))) {
        ((*message).*mark)();
        OnMessageUpdate.Raise(message);
    }
}

// Shared by the two actions that answer an existing message: it refuses an empty id and sends the
// id as the whole payload.
Task<> TeamChatManager::AnswerAsync(std::string targetMessageId, Action action, CancellationToken cancellationToken) {
    if (targetMessageId.empty()) {
        OnChatError.Raise("Input Error", "Target message ID is required");
        return Task<>::Completed();
    }
    const Json payload = ChatJson::Write(TargetMessagePayload{.target_message_id = targetMessageId});
    return RunAction(std::move(action), payload, std::move(cancellationToken));
}

// The follow-up holds its own copy of the id, because it runs after the acknowledgement, when this
// function has long returned. Until then the help message stays unmarked.
Task<> TeamChatManager::SendHelpAsync(std::string targetMessageId, CancellationToken cancellationToken) {
    Action action{"send_help", "Failed to receive acknowledgment for help", "Failed to send help. Reason: ",
                  "SendHelpAsync canceled: ", [targetMessageId](TeamChatManager& manager) {
                      manager.MarkAnswered(manager._helpedMessageIds, targetMessageId, &HelpMessage::Help);
                  }};
    return AnswerAsync(targetMessageId, std::move(action), std::move(cancellationToken));
}

// Works as SendHelpAsync does, but remembers the id among the claimed ones and marks only a
// RewardMessage.
Task<> TeamChatManager::ClaimRewardAsync(std::string targetMessageId, CancellationToken cancellationToken) {
    Action action{
        "claim_reward", "Failed to receive acknowledgment for reward claim",
        "Failed to claim reward. Reason: ", "ClaimRewardAsync canceled: ", [targetMessageId](TeamChatManager& manager) {
            manager.MarkAnswered(manager._claimedMessageIds, targetMessageId, &RewardMessage::Claim);
        }};
    return AnswerAsync(targetMessageId, std::move(action), std::move(cancellationToken));
}

}  // namespace vintral
