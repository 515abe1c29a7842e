#pragma once

#include <deque>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Task.h"
#include "engine/net/IWebSocketClient.h"
#include "game/teams/HandlerList.h"
#include "game/teams/chat/ChatPayloads.h"

namespace vintral {

struct ConnectionStatusEventArgs {
    bool IsConnected = false;
    std::string Reason;
};
struct ErrorEventArgs {
    std::string Title;
    std::string Message;
};
struct MessageCreatedEventArgs {
    std::string ChannelId;
    MessageContentPayload Message;
};
using MessageUpdatedEventArgs = MessageCreatedEventArgs;
struct MessageDeletedEventArgs {
    std::string ChannelId;
    DeletedMessagePayload DeletionInfo;
};
struct HistoryReceivedEventArgs {
    std::string ChannelId;
    HistoryDeliveredPayload History;
};
struct MessageAcknowledgedEventArgs {
    std::string ChannelId;
    AckPayloadWrapper AckInfo;
};
struct RequestDeniedEventArgs {
    std::string ChannelId;
    DeniedPayload DenialInfo;
};

/// The chat's protocol over one web socket: envelopes out, with or without waiting for the server's acknowledgement;
/// what is sent while the socket is closed waits in a queue for the next opening; every text received becomes one
/// event of its kind. Everything happens on the main thread.
class ChatClient final : public engine::Object {
public:
    /// Seconds of game time that a send waits for its acknowledgement.
    static constexpr double AckTimeoutSeconds = 10;
    /// A queued entry is tried this often before it is dropped, waiting 2, 4 and 8 seconds between tries.
    static constexpr int MaxSendAttempts = 3;
    /// The gap between two queued entries, in seconds of game time.
    static constexpr double QueueGapSeconds = 0.05;
    /// Beyond this many queued entries, each new one is logged.
    static constexpr size_t LargeQueue = 50;

    /// Throws std::invalid_argument without a transport.
    explicit ChatClient(std::unique_ptr<engine::IWebSocketClient> webSocketClient);
    ~ChatClient() override;

    engine::WebSocketState ConnectionState() const { return _webSocketClient->State(); }

    engine::Task<> ConnectAsync(std::string url, std::string authToken);
    engine::Task<> DisconnectAsync();
    /// The acknowledgement when `waitForAck` and it came; nothing otherwise, also when the message was queued.
    engine::Task<std::optional<AckPayloadWrapper>> SendMessageAsync(std::string channelId, std::string messageType,
                                                                    engine::Json payload, bool waitForAck,
                                                                    engine::CancellationToken cancellationToken = {});
    void ProcessPendingMessages();
    void Dispose();

    size_t PendingCount() const { return _pendingMessages.size(); }

    HandlerList<ConnectionStatusEventArgs> ConnectionStatusChanged;
    HandlerList<ErrorEventArgs> ErrorOccurred;
    HandlerList<MessageCreatedEventArgs> MessageCreated;
    HandlerList<MessageUpdatedEventArgs> MessageUpdated;
    HandlerList<MessageDeletedEventArgs> MessageDeleted;
    HandlerList<HistoryReceivedEventArgs> HistoryReceived;
    HandlerList<MessageAcknowledgedEventArgs> MessageAcknowledged;
    HandlerList<RequestDeniedEventArgs> RequestDenied;

private:
    struct PendingMessage {
        std::string channelId;
        std::string messageType;
        engine::Json payload;
        std::string messageId;
    };

    engine::Task<std::optional<AckPayloadWrapper>> Send(PendingMessage message, bool waitForAck,
                                                        engine::CancellationToken cancellationToken, bool isQueueRun);
    void Enqueue(PendingMessage message);
    /// The text that goes out for a message: its id, type, channel and payload, without nulls.
    std::string EnvelopeText(const PendingMessage& message);
    engine::Task<> ProcessPendingMessagesAsync(engine::CancellationToken cancellationToken);

    void HandleWebSocketOpen();
    void HandleWebSocketClose(const std::string& reason);
    void HandleWebSocketError(const std::string& errorMessage);
    void HandleWebSocketMessage(const std::vector<uint8_t>& messageBytes);
    void ProcessMessageByType(const IncomingMessageWrapper& incoming);
    void HandleAckMessage(const std::string& channelId, const AckPayloadWrapper& ack);

    void NotifyConnectionStatusChanged(bool isConnected, const std::string& reason);
    void NotifyError(const std::string& title, const std::string& message);

    std::unique_ptr<engine::IWebSocketClient> _webSocketClient;
    bool _disposed = false;
    std::deque<PendingMessage> _pendingMessages;
    bool _processingPendingMessages = false;
};

}  // namespace vintral
