#pragma once

#include <memory>
#include <mutex>
#include <optional>
#include <string_view>

#include "engine/core/Object.h"
#include "engine/net/IWebSocketClient.h"
#include "engine/net/WebSocketConnection.h"

namespace engine {

/// A web socket (RFC 6455) over TLS, or plain to a loopback host. It keeps one connection at a time, reads it until it
/// ends, joins the frames of a message, and turns every way a connection ends into one OnClose, except a close of its
/// own. Sends and the close go out one at a time, in the order of the calls. No error text holds the address, and no
/// line its token or social id. A message longer than WebSocketConnection::LargestMessage ends the connection.
///
///     socket.OnMessage.Subscribe(this, &Chat::Read);
///     co_await socket.ConnectAsync("wss://host/ws?token=…", {{"Authorization", "Bearer …"}});
///     co_await socket.SendTextAsync(text);
class WebSocketClient final : public Object, public IWebSocketClient {
public:
    /// Where the lines of the log go: whether a line is an error, and its text.
    using LogLine = std::function<void(bool isError, std::string_view line)>;

    /// By default the lines go to the engine's log, tagged "WebSocketClient".
    explicit WebSocketClient(LogLine log = {});
    /// Drops the connection at once; what is pending is cancelled, and no event is raised.
    ~WebSocketClient() override;

    WebSocketState State() const override;
    Task<> ConnectAsync(const std::string& url, const Headers& headers) override;
    /// Closes with 1000 and "Client closed connection". Raises no OnClose, and never fails.
    Task<> CloseAsync() override;
    Task<> SendTextAsync(std::string data) override;
    /// Drops the socket at once, even while it is reading; what was pending ends as failed. The state stays.
    void Dispose() override;

private:
    void Info(const std::string& line) const { _log(false, line); }
    void Error(const std::string& line) const { _log(true, line); }
    void SetState(WebSocketState state);
    /// Sets `state` unless the state is one of `unless`, and tells whether it did.
    bool SetStateUnless(WebSocketState state, std::initializer_list<WebSocketState> unless);

    std::unique_ptr<WebSocketConnection> MakeSocket();
    void Connected(WebSocketConnection* connection, const std::string& error);
    void Receive(const WebSocketConnection::Received& received);
    void ReceivePiece(const WebSocketConnection::Received& received);
    void EndReceiveLoop(const std::string& reason);
    void HandleClose(const std::string& reason);
    void DisposeSocket();

    std::unique_ptr<WebSocketConnection> _webSocket;
    WebSocketState _state = WebSocketState::Closed;
    mutable std::mutex _stateLock;
    /// Ends the current connection's reading: closing and disposing cancel it.
    std::optional<CancellationSource> _receiveCts;
    std::vector<uint8_t> _messageBuffer;
    bool _isMidMessage = false;
    bool _isDroppingMessage = false;
    LogLine _log;
    /// Set while the client is destroyed: what was pending is then cancelled, quietly.
    bool _isEnding = false;
};

}  // namespace engine
