#pragma once

#include <functional>
#include <memory>
#include <string>
#include <variant>

#include "engine/net/HttpMessage.h"
#include "engine/net/IWebSocketClient.h"

namespace engine {

/// A server in the same process that takes web sockets, as the embedded backend takes requests.
struct EmbeddedSocketServer {
    /// How the client reaches the server once its socket is taken.
    struct Session {
        std::function<void(std::string text)> send;
        std::function<void()> close;
    };
    /// Takes the opening request (the path and query alone, and the headers), and answers either a session or why
    /// the socket was refused. `deliver` takes each text that the server sends, and `closed` the reason when the server
    /// closes; both may be called from any thread.
    using Connect = std::function<std::variant<Session, std::string>(const http::Request& opening,
                                                                     std::function<void(std::string)> deliver,
                                                                     std::function<void(std::string)> closed)>;
};

/// Until the app ends, sockets below `baseUrl` ("wss://backend.vintral.invalid") go to `connect`.
void EmbedSockets(std::string baseUrl, EmbeddedSocketServer::Connect connect);
/// Whether a socket to this address would go to the embedded server.
bool IsEmbeddedSocket(const std::string& url);

/// A web socket to the embedded server, with WebSocketClient's events: what the server sends arrives on the main
/// thread in a later step, and the server's close is one OnClose. A close of its own raises none.
class EmbeddedWebSocket final : public IWebSocketClient {
public:
    EmbeddedWebSocket();
    /// Closes the session, raising nothing.
    ~EmbeddedWebSocket() override;

    WebSocketState State() const override { return _state; }
    Task<> ConnectAsync(const std::string& url, const Headers& headers) override;
    Task<> CloseAsync() override;
    Task<> SendTextAsync(std::string data) override;
    /// Closes the session, raising nothing; what the server sent meanwhile is dropped, and a connect under way ends
    /// without opening.
    void Dispose() override;

private:
    void Opened(std::variant<EmbeddedSocketServer::Session, std::string> answer);
    void Closed(const std::string& reason);

    WebSocketState _state = WebSocketState::Closed;
    std::optional<EmbeddedSocketServer::Session> _session;
    /// Ends with this object, so that what the server sent later finds nobody.
    std::shared_ptr<EmbeddedWebSocket*> _self;
};

}  // namespace engine
