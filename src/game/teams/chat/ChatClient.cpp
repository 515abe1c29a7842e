/*
 * Speaks a JSON message protocol over a WebSocket: it sends envelopes, matches acknowledgements to
 * them and turns incoming texts into typed events. Messages sent while the socket is not open wait
 * in a queue, which a single background run empties in order after the next opening. The
 * transport's four events drive the client: opening starts that run, and a received text is
 * parsed, checked and dispatched by its type. A send that waits for an acknowledgement subscribes
 * to the client's own MessageAcknowledged event for as long as it waits. Dispose cuts the
 * transport's events off before closing it.
 */
#include "game/teams/chat/ChatClient.h"

#include <cmath>
#include <stdexcept>

#include <fmt/format.h>

#include "engine/core/Strings.h"
#include "engine/net/UrlQuery.h"
#include "game/teams/chat/ChatJson.h"
#include "services/publisher/OlvendLog.h"
#include "services/publisher/Utils.h"

namespace vintral {
namespace {

using namespace engine;

constexpr std::string_view Tag = "ChatClient";
/// How much of a received text a log line quotes.
constexpr size_t LoggedTextLength = 200;
// Both limits count UTF-16 units and include the three dots that replace a cut-off end.
constexpr size_t LoggedNonJsonLength = 50;

void Info(const std::string& line) {
    OlvendSDK::OlvendLog::Log(Tag, line);
}

void Error(const std::string& line) {
    OlvendSDK::OlvendLog::LogError(Tag, line, false);
}

/// Runs when the scope ends, whichever way it ends, unless the client is gone by then: a task of a client that is
/// destroyed is unwound later.
template <class Action>
struct AtExit {
    // Holds the client's lifetime and not the client, so that it can be asked after the client is
    // gone. The action usually captures the raw client pointer, which makes this check a must
    // before it runs.
    Lifetime client;
    Action action;
    ~AtExit() {
        if (client.IsAlive()) action();
    }
};

/// Counts characters as UTF-16 code units do, for the lengths of log lines.
size_t Utf16Length(std::string_view text) {
    // Counts lead bytes and skips continuation bytes, which have the bit pattern 10xxxxxx. A lead
    // byte of F0 or above starts a four-byte character, which UTF-16 stores as two units. So
    // "aé😀", seven bytes long, counts 1 + 1 + 2 = 4.
    size_t units = 0;
    for (size_t i = 0; i < text.size(); ++i) {
        const auto byte = static_cast<unsigned char>(text[i]);
        if ((byte & 0xC0) == 0x80) continue;
        units += byte >= 0xF0 ? 2 : 1;
    }
    return units;
}

/// The first `units` UTF-16 code units of a UTF-8 text, never splitting a character's bytes.
std::string Utf16Prefix(std::string_view text, size_t units) {
    // Walks whole characters, tracking the units used and the byte position separately. For "aé😀"
    // and 3 units, the first two characters take 2 units and 3 bytes; the third would make 4
    // units, so the result is "aé".
    size_t taken = 0;
    size_t end = 0;
    while (end < text.size()) {
        const auto byte = static_cast<unsigned char>(text[end]);
        const size_t width = byte >= 0xF0 ? 4 : byte >= 0xE0 ? 3 : byte >= 0xC0 ? 2 : 1;
        const size_t cost = byte >= 0xF0 ? 2 : 1;
        if (taken + cost > units) break;
        taken += cost;
        end += width;
    }
    // If the text breaks off inside its last character, the width read from the lead byte carries
    // the position past the end, so it is clamped to the size.
    return std::string(text.substr(0, std::min(end, text.size())));
}

// Shows at most ten bytes, for example "7B-22-69", so that a binary or wrongly encoded message can
// be recognised in the log.
std::string FirstBytesInHex(const std::vector<uint8_t>& bytes) {
    std::string hex;
    for (size_t i = 0; i < bytes.size() && i < 10; ++i) {
        if (i > 0) hex.push_back('-');
        hex += fmt::format("{:02X}", bytes[i]);
    }
    return hex;
}

// Needed where a failure has already been caught as std::exception and its real type matters for
// what happens next.
bool IsCancellation(const std::exception& error) {
    return dynamic_cast<const Canceled*>(&error) != nullptr;
}

}  // namespace

ChatClient::ChatClient(std::unique_ptr<IWebSocketClient> webSocketClient)
    : _webSocketClient(std::move(webSocketClient)) {
    // Checked before the subscriptions, which would dereference the pointer. They are registered
    // under this object's address, the same key that Dispose uses to remove them.
    if (!_webSocketClient) throw std::invalid_argument("webSocketClient");
    _webSocketClient->OnOpen.Subscribe(this, &ChatClient::HandleWebSocketOpen);
    _webSocketClient->OnClose.Subscribe(this, &ChatClient::HandleWebSocketClose);
    _webSocketClient->OnError.Subscribe(this, &ChatClient::HandleWebSocketError);
    _webSocketClient->OnMessage.Subscribe(this, &ChatClient::HandleWebSocketMessage);
}

// A client destroyed without Dispose only marks itself disposed: its transport goes with it.
ChatClient::~ChatClient() {
    _disposed = true;
}

Task<> ChatClient::ConnectAsync(std::string url, std::string authToken) {
    if (url.empty()) throw std::invalid_argument("url");
    if (authToken.empty()) throw std::invalid_argument("authToken");
    // Neither the token nor the player's id goes into the log.
    Info("ConnectAsync called with URL: " + WithoutQueryValue(WithoutQueryValue(url, "token"), "social_id"));
    // Only an open socket counts as connected, and then the new URL and token are not used. The
    // arguments are still checked first, so empty ones fail in either case.
    if (ConnectionState() == WebSocketState::Open) {
        Info("Already connected.");
        co_return;
    }
    IWebSocketClient::Headers headers;
    headers.emplace("Authorization", "Bearer " + authToken);
    std::string failure;
    try {
        co_await _webSocketClient->ConnectAsync(url, headers);
        // Success is not announced here: the "connected" status comes from HandleWebSocketOpen,
        // when the transport reports its opening.
        co_return;
    } catch (const Canceled&) {
        // A cancelled attempt is no connection error, so it leaves without a log line or an event.
        // This handler has to stand before the general one to get the chance.
        throw;
    } catch (const std::exception& error) {
        failure = error.what();
    }
    Error("Connection failed: " + failure);
    NotifyError("Connection Failed", failure);
    NotifyConnectionStatusChanged(false, "Connection Exception");
    // The caller gets a Failure with the text only, after handlers have seen both the error and
    // the status change.
    throw Failure(failure);
}

// Does nothing when the socket is already closed or closing. Unlike ConnectAsync, it does not
// throw when the close fails: the task completes normally and the failure is seen only in the log
// and the two events.
Task<> ChatClient::DisconnectAsync() {
    if (ConnectionState() == WebSocketState::Closed || ConnectionState() == WebSocketState::Closing) co_return;
    std::string failure;
    try {
        co_await _webSocketClient->CloseAsync();
        co_return;
    } catch (const std::exception& error) {
        failure = error.what();
    }
    Error("Disconnection error - " + failure);
    NotifyError("Disconnection Error", failure);
    NotifyConnectionStatusChanged(false, "Disconnection Exception");
}

Task<std::optional<AckPayloadWrapper>> ChatClient::SendMessageAsync(std::string channelId, std::string messageType,
                                                                    Json payload, bool waitForAck,
                                                                    CancellationToken cancellationToken) {
    // This method is not a coroutine, so a bad argument is returned as a failed task instead of
    // being thrown at the call. The caller meets it in the same place as a failed send, at the
    // await.
    if (channelId.empty()) return Task<std::optional<AckPayloadWrapper>>::FromError(std::invalid_argument("channelId"));
    if (messageType.empty()) {
        return Task<std::optional<AckPayloadWrapper>>::FromError(std::invalid_argument("messageType"));
    }
    if (payload.IsNull()) return Task<std::optional<AckPayloadWrapper>>::FromError(std::invalid_argument("payload"));
    // Each message gets its own id here, which the server's acknowledgement later refers to as the
    // source event.
    return Send({std::move(channelId), std::move(messageType), std::move(payload), OlvendSDK::Utils::NewGuid()},
                waitForAck, std::move(cancellationToken), false);
}

// Adds to the end, so waiting messages keep the order in which they were sent. Passing LargeQueue
// only adds a log line; no message is dropped for it.
void ChatClient::Enqueue(PendingMessage message) {
    Info("WebSocket not open, message queued: " + message.messageType + " to " + message.channelId);
    _pendingMessages.push_back(std::move(message));
    if (_pendingMessages.size() > LargeQueue) {
        Info(fmt::format("Pending messages queue is large: {} messages", _pendingMessages.size()));
    }
}

std::string ChatClient::EnvelopeText(const PendingMessage& message) {
    try {
        // Leaves null fields out of the envelope. A payload that cannot be written is reported and
        // the exception passed on, so Send stops before anything goes out.
        return ChatJson::WithoutNulls(Json::Object()
                                          .Set("id", message.messageId)
                                          .Set("type", message.messageType)
                                          .Set("channel", message.channelId)
                                          .Set("payload", message.payload))
            .Dump();
    } catch (const JsonError& error) {
        Error(std::string("JSON Serialization Error - ") + error.what());
        NotifyError("Serialization Error", error.what());
        throw;
    }
}

Task<std::optional<AckPayloadWrapper>> ChatClient::Send(PendingMessage message, bool waitForAck,
                                                        CancellationToken cancellationToken, bool isQueueRun) {
    const WebSocketState state = ConnectionState();
    // A message that cannot go out now is queued and the task ends with no acknowledgement, even
    // if the caller asked to wait for one. An empty result therefore does not prove delivery. Only
    // a closed socket raises an error event; while connecting, for instance, the message waits
    // without one.
    if (state != WebSocketState::Open) {
        Enqueue(std::move(message));
        if (state == WebSocketState::Closed) {
            NotifyError("Send Error", "Not connected to the server. Message queued for delivery after reconnection.");
        }
        co_return std::nullopt;
    }

    CompletionSource<AckPayloadWrapper> acknowledged;
    // Built outside the try block below, so a message that cannot be serialized is not put in the
    // queue, where it would fail again each time.
    const std::string text = EnvelopeText(message);
    Info("Sending " + message.messageType + " to " + message.channelId + " with ID: " + message.messageId);

    // Attached before the text goes out, so that an acknowledgement that overtakes the send is not lost.
    const auto onAck = [this, acknowledged, channelId = message.channelId,
                        messageId = message.messageId](const MessageAcknowledgedEventArgs& args) mutable {
        try {
            Info("Received ack for channel " + args.ChannelId + ", client message ID: " + args.AckInfo.SourceEventId +
                 ", message ID: " + messageId);
            // Several sends can be waiting at once and each of their handlers sees every
            // acknowledgement, so both the channel and the id must match before this one
            // completes.
            if (args.ChannelId == channelId && args.AckInfo.SourceEventId == messageId) {
                acknowledged.SetResult(args.AckInfo);
            }
        } catch (const std::exception& error) {
            Error(std::string("Error in ack handler: ") + error.what());
        }
    };
    const HandlerId ackHandler = waitForAck ? MessageAcknowledged.Add(onAck) : HandlerId::None;
    // Covers each way out from here on: acknowledgement, timeout, cancellation and a failed send.
    // Without it, handlers of finished sends would pile up on the event.
    const AtExit removeAckHandler{Life(), [this, ackHandler] { MessageAcknowledged.Remove(ackHandler); }};

    std::exception_ptr failure;
    try {
        co_await _webSocketClient->SendTextAsync(text);
        if (!waitForAck) co_return std::nullopt;
        // Cancelled by the caller's token or by the timer, whichever comes first. The timer starts
        // only after the text has been sent, so a slow send does not eat into the waiting time.
        CancellationSource timeout = CancellationSource::Linked({cancellationToken});
        timeout.CancelAfter(AckTimeoutSeconds);
        try {
            AckPayloadWrapper ack = co_await acknowledged.GetTask().WithCancellation(timeout.Token());
            Info("Successfully received ack for message ID: " + message.messageId);
            co_return ack;
        } catch (const Canceled&) {
            // Both causes arrive as Canceled and are told apart here. If the caller's token is
            // cancelled, it is a cancellation even when the timer has run out as well; only the
            // timer alone becomes TimedOut.
            if (!timeout.IsCancelled() || cancellationToken.IsCancelled()) throw;
            Error("Acknowledgment timed out for message ID: " + message.messageId);
            throw TimedOut("Server acknowledgment timed out");
        }
    } catch (const TimedOut&) {
        // The TimedOut thrown just above lands here, because it leaves the inner try block. It
        // raises no error event and the message is not queued again, since its text had already
        // gone out.
        Error("Timeout waiting for acknowledgment for message ID: " + message.messageId);
        throw;
    } catch (const std::exception& error) {
        Error(std::string("Failed to send message - ") + error.what());
        NotifyError("Send Error", error.what());
        // A failed send is kept for the next run, although the caller also gets the exception. A
        // cancelled message is not wanted any more, and a queue run still holds its own entry, so
        // adding it here would send it twice.
        if (!IsCancellation(error) && !isQueueRun) _pendingMessages.push_back(message);
        throw;
    }
}

void ChatClient::ProcessPendingMessages() {
    // Starts a run without waiting for it. If one is already under way, the call has no effect.
    ProcessPendingMessagesAsync({}).Forget();
}

Task<> ChatClient::ProcessPendingMessagesAsync(CancellationToken cancellationToken) {
    // Two runs at once would take entries in turn and mix up their order. The flag prevents that,
    // since both this client's opening handler and an outside call can start a run.
    if (_processingPendingMessages) co_return;
    _processingPendingMessages = true;
    // Created after the early return, so a rejected second call does not clear the flag of the run
    // that is still working.
    const AtExit clear{Life(), [this] { _processingPendingMessages = false; }};

    try {
        while (!cancellationToken.IsCancelled() && !_pendingMessages.empty()) {
            // A run ends once the socket is not open, with the entry still first; the next opening starts a new run.
            if (ConnectionState() != WebSocketState::Open) co_return;
            // Taken out of the queue while it is being sent, so entries added during the awaits
            // cannot disturb it. From here on, this local copy is the only one.
            PendingMessage entry = std::move(_pendingMessages.front());
            _pendingMessages.pop_front();
            int retryCount = 0;
            while (retryCount < MaxSendAttempts) {
                if (ConnectionState() != WebSocketState::Open) {
                    // Goes back to the front, ahead of anything queued meanwhile, which keeps the
                    // order. Its count of attempts is not stored, so the next run starts again
                    // from zero.
                    _pendingMessages.push_front(std::move(entry));
                    co_return;
                }
                Info(fmt::format("Attempt {}: Sending queued message: {} to {}", retryCount + 1, entry.messageType,
                                 entry.channelId));
                std::string failure;
                // Made apart from the await: GCC 12 destroys a temporary argument twice inside one.
                PendingMessage attempt{entry.channelId, entry.messageType, entry.payload, OlvendSDK::Utils::NewGuid()};
                try {
                    // Sends without waiting for an acknowledgement, so an entry counts as
                    // delivered once the transport has taken the text. The last argument keeps
                    // Send from queueing the message itself on failure, as the retries are made
                    // here.
                    co_await Send(std::move(attempt), false, cancellationToken, true);
                    // Leaves before the counter is raised, so after the loop a count below
                    // MaxSendAttempts means that the entry was sent.
                    break;
                } catch (const Canceled&) {
                    throw;
                } catch (const std::exception& error) {
                    failure = error.what();
                }
                ++retryCount;
                Error(fmt::format("Retry {} failed: {}", retryCount, failure));
                // The wait doubles with each failure: 2 after the first, 4 after the second. It
                // stands outside the handler because C++ does not allow co_await inside a catch
                // block, which is also why the message was copied out.
                co_await Delay(std::pow(2.0, retryCount), cancellationToken);
            }
            if (retryCount >= MaxSendAttempts) {
                Error("Message dropped after 3 retries: " + entry.messageType);
                NotifyError("Send Error", "Failed to send message after multiple retries.");
            }
            // Spaces the entries out, whether the last one was sent or dropped. Cancelling during
            // this wait or the one above ends the run quietly in the handler below.
            co_await Delay(QueueGapSeconds, cancellationToken);
        }
    } catch (const Canceled&) {
    }
}

void ChatClient::Dispose() {
    if (_disposed) return;
    _disposed = true;
    // Unsubscribing comes before the close, so closing the socket no longer reaches the handlers
    // and raises no status change from here.
    _webSocketClient->OnOpen.Unsubscribe(this);
    _webSocketClient->OnClose.Unsubscribe(this);
    _webSocketClient->OnError.Unsubscribe(this);
    _webSocketClient->OnMessage.Unsubscribe(this);
    if (ConnectionState() == WebSocketState::Open || ConnectionState() == WebSocketState::Connecting) {
        // Nobody waits for this close. A socket that is closed or already closing needs none, but
        // the transport is disposed in every case.
        _webSocketClient->CloseAsync().Forget();
    }
    _webSocketClient->Dispose();
    _pendingMessages.clear();
}

void ChatClient::HandleWebSocketOpen() {
    // Listeners hear of the connection before the queued messages start to go out.
    NotifyConnectionStatusChanged(true, "");
    ProcessPendingMessagesAsync({}).Forget();
}

// The queue is left as it is, so unsent messages wait for the next opening.
void ChatClient::HandleWebSocketClose(const std::string& reason) {
    NotifyConnectionStatusChanged(false, reason);
}

void ChatClient::HandleWebSocketError(const std::string& errorMessage) {
    NotifyError("WebSocket Error", errorMessage);
    // While the socket is closed or closing, only the error is passed on, and the change of status
    // is left to the close event.
    if (ConnectionState() != WebSocketState::Closed && ConnectionState() != WebSocketState::Closing) {
        NotifyConnectionStatusChanged(false, "WebSocket Error Occurred");
    }
}

void ChatClient::NotifyConnectionStatusChanged(bool isConnected, const std::string& reason) {
    if (!ConnectionStatusChanged.HasHandlers()) return;
    // An exception from a listener stops here and is only logged. Callers rely on that:
    // ConnectAsync still has its own failure to throw after this, and the opening handler still
    // has the queue to start.
    try {
        ConnectionStatusChanged.Raise({isConnected, reason});
    } catch (const std::exception& error) {
        Error(std::string("Error in ConnectionStatusChanged handler: ") + error.what());
    }
}

void ChatClient::NotifyError(const std::string& title, const std::string& message) {
    if (!ErrorOccurred.HasHandlers()) return;
    // Contained for the same reason: Send calls this in the middle of handling a failure and must
    // go on to queue the message and rethrow the original exception.
    try {
        ErrorOccurred.Raise({title, message});
    } catch (const std::exception& error) {
        Error(std::string("Error in ErrorOccurred handler: ") + error.what());
    }
}

void ChatClient::HandleWebSocketMessage(const std::vector<uint8_t>& messageBytes) {
    if (messageBytes.empty()) {
        Error("Received empty message");
        return;
    }
    std::optional<IncomingMessageWrapper> incoming;
    try {
        Info("Received message bytes (first 10): " + FirstBytesInHex(messageBytes));
        const std::string text(messageBytes.begin(), messageBytes.end());
        // A cheap check on the first and last character before parsing. Nothing is trimmed, so
        // even a space or line break around the object makes the message non-JSON. Such messages
        // are logged but raise no error event.
        if (!text.starts_with('{') || !text.ends_with('}')) {
            const bool isLong = Utf16Length(text) > LoggedNonJsonLength;
            // A text of 60 units is shown as its first 47 and three dots, 50 in all; one of
            // exactly 50 is shown whole.
            Error("Received non-JSON message: " + (isLong ? Utf16Prefix(text, LoggedNonJsonLength - 3) + "..." : text));
            return;
        }
        const bool isLong = Utf16Length(text) > LoggedTextLength;
        Info("Received: " + (isLong ? Utf16Prefix(text, LoggedTextLength - 3) + "..." : text));
        incoming = ChatJson::Read<IncomingMessageWrapper>(Json::Parse(text));
        if (!incoming) {
            Error("Received message with invalid format");
            return;
        }
        // A missing payload is accepted, but a list, a number or a string is not. The exception
        // goes to the JsonError handler below, so it is reported as a parse error.
        if (!incoming->Payload.IsNull() && !incoming->Payload.IsObject()) {
            throw JsonError("The payload is not a JSON object");
        }
        if (incoming->Type.empty()) {
            Error("Received message with missing type");
            return;
        }
        if (incoming->Channel.empty()) {
            Error("Received message with missing channel");
            return;
        }
    } catch (const JsonError& error) {
        Error(std::string("JSON Deserialization Error - ") + error.what());
        NotifyError("Message Parse Error", error.what());
        return;
    } catch (const std::exception& error) {
        Error(std::string("Error handling received message - ") + error.what());
        NotifyError("Message Handling Error", error.what());
        return;
    }
    try {
        // Dispatched outside the first try block, so the log can name the message's type. A
        // payload that does not fit its type, or a listener that throws, ends here with a log line
        // and raises no error event; the next message is handled as usual.
        ProcessMessageByType(*incoming);
    } catch (const std::exception& error) {
        Error("Error processing message of type " + incoming->Type + ": " + error.what());
    }
}

void ChatClient::ProcessMessageByType(const IncomingMessageWrapper& incoming) {
    // Types are compared in lower case, so "Message_Created" is recognised as well. The line for
    // an unknown type quotes the original spelling.
    const std::string type = ToLower(incoming.Type);
    const std::string& channel = incoming.Channel;
    if (type == "message_created" || type == "message_updated") {
        const std::optional<MessageContentPayload> message = ChatJson::Read<MessageContentPayload>(incoming.Payload);
        // Both kinds share one payload type, so only the event differs. It must be a reference,
        // since the handlers are attached to the member and not to a copy.
        auto& event = type == "message_created" ? MessageCreated : MessageUpdated;
        if (message && event.HasHandlers()) event.Raise({channel, *message});
    } else if (type == "message_deleted") {
        const std::optional<DeletedMessagePayload> deleted = ChatJson::Read<DeletedMessagePayload>(incoming.Payload);
        if (deleted && MessageDeleted.HasHandlers()) MessageDeleted.Raise({channel, *deleted});
    } else if (type == "acked") {
        if (const std::optional<AckPayloadWrapper> ack = ChatJson::Read<AckPayloadWrapper>(incoming.Payload)) {
            HandleAckMessage(channel, *ack);
        }
    } else if (type == "denied") {
        const std::optional<DeniedPayload> denial = ChatJson::Read<DeniedPayload>(incoming.Payload);
        if (denial && RequestDenied.HasHandlers()) RequestDenied.Raise({channel, *denial});
    } else {
        Info("Received unhandled message type: " + incoming.Type);
    }
}

void ChatClient::HandleAckMessage(const std::string& channelId, const AckPayloadWrapper& ack) {
    // A delivered history arrives as an acknowledgement but goes to its own event and stops there.
    // It never reaches MessageAcknowledged, so a send that waits for an acknowledgement is not
    // completed by it.
    if (ToLower(ack.PayloadType) == "history_delivered") {
        const std::optional<HistoryDeliveredPayload> history = ChatJson::Read<HistoryDeliveredPayload>(ack.Payload);
        if (history && HistoryReceived.HasHandlers()) HistoryReceived.Raise({channelId, *history});
        return;
    }
    if (!MessageAcknowledged.HasHandlers()) return;
    try {
        // This is what wakes a waiting Send, whose handler compares the channel and the id.
        MessageAcknowledged.Raise({channelId, ack});
    } catch (const std::exception& error) {
        Error(std::string("Error invoking MessageAcknowledged: ") + error.what());
    }
}

}  // namespace vintral
