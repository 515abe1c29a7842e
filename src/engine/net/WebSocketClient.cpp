/*
 * Drives one WebSocketConnection at a time and turns its callbacks into the client's state and
 * events. ConnectAsync makes a fresh connection, Connected starts the reading by creating
 * `_receiveCts`, and Receive takes pieces only while that source exists and is not cancelled. An
 * end that Receive sees goes through EndReceiveLoop and HandleClose to OnClose, while CloseAsync
 * and Dispose cancel the source first. `_stateLock` guards `_state` alone; the buffer, the flags
 * and the socket pointer have no lock and rely on staying on the main thread.
 */
#include "engine/net/WebSocketClient.h"

#include <algorithm>
#include <utility>

#include "engine/core/Log.h"
#include "engine/net/UrlQuery.h"

namespace engine {
namespace {

using Received = WebSocketConnection::Received;

constexpr uint16_t NormalClosure = 1000;
constexpr const char* ClosingReason = "Client closed connection";
/// The first byte of a ping frame: a binary message that begins with it is taken for one and dropped.
constexpr uint8_t PingFrameByte = 0x89;
constexpr const char* Disposed = "The socket was disposed";

// The text serves as the reason in OnClose. A status without a name here is given as its digits,
// so 4001 becomes "4001".
std::string NameOfCloseStatus(uint16_t status) {
    switch (status) {
        case 1000: return "NormalClosure";
        case 1001: return "GoingAway";
        case 1002: return "ProtocolError";
        case 1003: return "UnknownData";
        case 1007: return "BadPayload";
        case 1008: return "PolicyError";
        case 1009: return "TooBig";
        case 1010: return "NeedsExtension";
        case 1011: return "InternalError";
        case 1012: return "ServiceRestart";
        case 1013: return "TryAgainLater";
        default: return std::to_string(status);
    }
}

void WriteToEngineLog(bool isError, std::string_view line) {
    Log::Write(isError ? Log::Level::Error : Log::Level::Info, fmt::format("[WebSocketClient] {}", line));
}

}  // namespace

const char* NameOf(WebSocketState state) {
    switch (state) {
        case WebSocketState::Connecting: return "Connecting";
        case WebSocketState::Open: return "Open";
        case WebSocketState::Closing: return "Closing";
        case WebSocketState::Closed: return "Closed";
    }
    return "Unknown";
}

WebSocketClient::WebSocketClient(LogLine log)
    : _webSocket(MakeSocket()), _log(log ? std::move(log) : WriteToEngineLog) {}

WebSocketState WebSocketClient::State() const {
    const std::lock_guard lock(_stateLock);
    return _state;
}

void WebSocketClient::SetState(WebSocketState state) {
    const std::lock_guard lock(_stateLock);
    _state = state;
}

// Test and write share one lock, so of two calls that both want to leave the same state only one
// gets true. HandleClose relies on this to raise OnClose once.
bool WebSocketClient::SetStateUnless(WebSocketState state, std::initializer_list<WebSocketState> unless) {
    const std::lock_guard lock(_stateLock);
    if (std::find(unless.begin(), unless.end(), _state) != unless.end()) return false;
    _state = state;
    return true;
}

std::unique_ptr<WebSocketConnection> WebSocketClient::MakeSocket() {
    return std::make_unique<WebSocketConnection>([this](const Received& received) { Receive(received); });
}

WebSocketClient::~WebSocketClient() {
    // Set before the socket is dropped, because DisposeSocket runs the pending callbacks, and they
    // must cancel their tasks here instead of raising events.
    _isEnding = true;
    if (_webSocket) DisposeSocket();
}

Task<> WebSocketClient::ConnectAsync(const std::string& url, const Headers& headers) {
    // The social id stays out of the log, as the layers above keep it out.
    Info("ConnectAsync called with URL: " + WithoutQueryValue(WithoutQueryValue(url, "token"), "social_id"));
    if (!SetStateUnless(WebSocketState::Connecting, {WebSocketState::Open, WebSocketState::Connecting})) {
        return Task<>::Completed();
    }
    // A connection can be started only once, so one that has been used is dropped and a new one
    // takes its place.
    if (_webSocket && _webSocket->GetState() != WebSocketConnection::State::NeverStarted) DisposeSocket();
    _webSocket = MakeSocket();
    WebSocketConnection* connection = _webSocket.get();
    CompletionSource<> attempt;
    connection->Connect(url, headers, [this, connection, attempt](const std::string& error) mutable {
        if (!_isEnding) Connected(connection, error);
        _isEnding ? attempt.SetCanceled() : attempt.SetResult();
    });
    return attempt.GetTask();
}

void WebSocketClient::Connected(WebSocketConnection* connection, const std::string& error) {
    if (!error.empty()) {
        Error("Connection failed: " + error);
        SetState(WebSocketState::Closed);
        OnError.Raise("Connection Failed: " + error);
        return;
    }
    SetState(WebSocketState::Open);
    OnOpen.Raise();
    // A handler of OnOpen may have closed it already.
    if (_webSocket.get() != connection || State() != WebSocketState::Open) return;
    // Pieces left over from an earlier connection must not join the first message of this one.
    _messageBuffer.clear();
    _isMidMessage = false;
    _isDroppingMessage = false;
    // Receive drops everything until this exists. The connection reports its opening before it
    // starts to read, so the first piece comes after this step.
    _receiveCts.emplace();
}

Task<> WebSocketClient::SendTextAsync(std::string data) {
    // This asks the connection and not `_state`, since the socket's thread may have ended it
    // already. If it ends after this check, the error comes through the callback.
    if (!_webSocket || _webSocket->GetState() != WebSocketConnection::State::Open) {
        const char* state = _webSocket ? WebSocketConnection::NameOf(_webSocket->GetState()) : "null";
        return Task<>::FromError(Failure(fmt::format("WebSocket is not open. State: {}", state)));
    }
    CompletionSource<> sending;
    _webSocket->SendText(std::move(data), [this, sending](const std::string& error) mutable {
        if (_isEnding) {
            sending.SetCanceled();
        } else if (error.empty()) {
            sending.SetResult();
        } else {
            Error("Send error: " + error);
            OnError.Raise("Send Error: " + error);
            sending.SetError(Failure(error));
        }
    });
    return sending.GetTask();
}

Task<> WebSocketClient::CloseAsync() {
    if (!_webSocket || _webSocket->GetState() == WebSocketConnection::State::Closed) {
        SetState(WebSocketState::Closed);
        return Task<>::Completed();
    }
    // A second call during a close returns a completed task at once and does not wait for the
    // first close to finish.
    if (!SetStateUnless(WebSocketState::Closing, {WebSocketState::Closing, WebSocketState::Closed})) {
        return Task<>::Completed();
    }
    Info("Closing WebSocket...");
    // Cancelled before the close goes out, so that the server's answering close frame is ignored
    // by Receive and raises no OnClose.
    if (_receiveCts) _receiveCts->Cancel();

    WebSocketConnection* connection = _webSocket.get();
    CompletionSource<> closing;
    auto finish = [this, connection, closing](const std::string& error) mutable {
        if (_isEnding) {
            closing.SetCanceled();
            return;
        }
        if (!error.empty()) {
            Error("Close error: " + error);
            OnError.Raise("Close Error: " + error);
        }
        SetState(WebSocketState::Closed);
        // DisposeSocket may itself be what calls this, and then `_webSocket` is already empty; the
        // comparison prevents a second disposal.
        if (_webSocket.get() == connection) DisposeSocket();
        Info("CloseAsync finished");
        closing.SetResult();
    };
    if (connection->GetState() == WebSocketConnection::State::Open) {
        connection->Close(NormalClosure, ClosingReason, finish);
    } else {
        // A connection that is still connecting cannot exchange close frames. It is dropped at
        // once, and its pending connect ends with the Disposed error.
        finish("");
    }
    return closing.GetTask();
}

void WebSocketClient::Dispose() {
    Info("Dispose called");
    if (_receiveCts) _receiveCts->Cancel();
    _receiveCts.reset();
    if (_webSocket) DisposeSocket();
}

void WebSocketClient::DisposeSocket() {
    // Moved out first, so that the callbacks below find `_webSocket` empty, or can put a new one
    // there. The old connection lives until they have all run.
    const std::unique_ptr<WebSocketConnection> connection = std::move(_webSocket);
    for (const auto& done : connection->Abandon()) {
        if (done) done(Disposed);
    }
}

void WebSocketClient::Receive(const Received& received) {
    if (!_receiveCts || _receiveCts->IsCancelled()) return;
    switch (received.kind) {
        case Received::Kind::Text:
        case Received::Kind::Binary: return ReceivePiece(received);
        case Received::Kind::Close: {
            const std::string status = received.closeStatus ? NameOfCloseStatus(*received.closeStatus) : "";
            Info(fmt::format("Received close frame: {}", status));
            // A close frame without a status gives "Connection closed by server"; one with 1001
            // gives "GoingAway".
            return EndReceiveLoop(received.closeStatus ? status : "Connection closed by server");
        }
        case Received::Kind::ProtocolError:
            Info("WebSocket error: " + received.bytes);
            return EndReceiveLoop("WebSocket error: " + received.bytes);
        case Received::Kind::Error:
            Error("Error during receive: " + received.bytes);
            return EndReceiveLoop("Error: " + received.bytes);
    }
}

void WebSocketClient::ReceivePiece(const Received& received) {
    // Only the first piece of a binary message can mark a ping. The same byte at the start of a
    // later piece is plain data and is kept.
    const bool startsPing = received.kind == Received::Kind::Binary && !_isMidMessage && !received.bytes.empty() &&
                            static_cast<uint8_t>(received.bytes[0]) == PingFrameByte;
    if (startsPing) Info("Received ping frame (unexpected)");
    // The whole of such a message goes, not its first piece alone.
    if (startsPing || _isDroppingMessage) {
        _isMidMessage = !received.endsMessage;
        _isDroppingMessage = !received.endsMessage;
        return;
    }
    _messageBuffer.insert(_messageBuffer.end(), received.bytes.begin(), received.bytes.end());
    _isMidMessage = !received.endsMessage;
    if (_isMidMessage) return;
    // The member is emptied before the event, so the next message starts clean whatever a handler
    // does.
    const std::vector<uint8_t> message = std::exchange(_messageBuffer, {});
    OnMessage.Raise(message);
}

void WebSocketClient::EndReceiveLoop(const std::string& reason) {
    // With the source gone, pieces that were already posted are ignored, and the unfinished
    // message in the buffer is thrown away.
    _receiveCts.reset();
    _messageBuffer.clear();
    HandleClose(reason);
    if (_webSocket && _webSocket->GetState() != WebSocketConnection::State::Closed) HandleClose("Receive loop ended");
}

void WebSocketClient::HandleClose(const std::string& reason) {
    // Returns without an event when the state is Closed already, as after a close of the client's
    // own.
    if (!SetStateUnless(WebSocketState::Closed, {WebSocketState::Closed})) return;
    Info("Handling connection close: " + reason);
    OnClose.Raise(reason);
    if (_webSocket && _webSocket->GetState() == WebSocketConnection::State::Open) {
        _webSocket->Close(NormalClosure, ClosingReason, [this](const std::string& error) {
            if (!error.empty()) Info("Non-critical error closing WebSocket: " + error);
        });
    }
}

}  // namespace engine
