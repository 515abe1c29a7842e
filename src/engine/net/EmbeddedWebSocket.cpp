/*
 * Joins a web-socket client object to a server function in the same process, with no network
 * between them. The connect's answer, each text and the server's close are posted to the main
 * thread, where they reach the socket through a weak pointer to `_self`; a socket that was
 * destroyed or disposed meanwhile hears nothing. ConnectAsync sets Connecting, and the posted
 * Opened turns that into Open or Closed and raises the event. EmbedSockets has to run before a
 * connect, or the address is refused.
 */
#include "engine/net/EmbeddedWebSocket.h"

#include <fmt/format.h>

#include "engine/core/Cancellation.h"
#include "engine/core/Static.h"
#include "engine/core/Threads.h"

namespace engine {
namespace {

struct Embedding {
    std::string baseUrl;
    EmbeddedSocketServer::Connect connect;
};
Static<Embedding> embedding;

/// Runs on the main thread in a later step, unless the socket has gone by then.
void Later(const std::weak_ptr<EmbeddedWebSocket*>& socket, std::function<void(EmbeddedWebSocket&)> action) {
    Threads::PostToMain([socket, action = std::move(action)] {
        if (const auto alive = socket.lock()) action(**alive);
    });
}

}  // namespace

void EmbedSockets(std::string baseUrl, EmbeddedSocketServer::Connect connect) {
    embedding->baseUrl = std::move(baseUrl);
    embedding->connect = std::move(connect);
}

bool IsEmbeddedSocket(const std::string& url) {
    // The added slash keeps a longer host name that merely begins with the base from matching. The
    // bare base with no slash after it does not match either.
    return embedding->connect && !embedding->baseUrl.empty() && url.starts_with(embedding->baseUrl + '/');
}

// The shared pointer owns a small cell that holds `this`, not the object itself, so a successful
// lock keeps the cell alive but not the socket.
EmbeddedWebSocket::EmbeddedWebSocket() : _self(std::make_shared<EmbeddedWebSocket*>(this)) {}

EmbeddedWebSocket::~EmbeddedWebSocket() {
    _self.reset();
    if (_session && _state == WebSocketState::Open) _session->close();
}

Task<> EmbeddedWebSocket::ConnectAsync(const std::string& url, const Headers& headers) {
    if (_state == WebSocketState::Open || _state == WebSocketState::Connecting) return Task<>::Completed();
    _state = WebSocketState::Connecting;
    CompletionSource<> attempt;
    std::variant<EmbeddedSocketServer::Session, std::string> answer = std::string("No server takes this address");
    if (IsEmbeddedSocket(url)) {
        // The match above guarantees a slash right after the base, so the server gets a path that
        // begins with one.
        const http::Request opening{.url = url.substr(embedding->baseUrl.size()), .headers = headers};
        const std::weak_ptr<EmbeddedWebSocket*> self = _self;
        answer = embedding->connect(
            opening,
            [self](std::string text) {
                Later(self, [text = std::move(text)](EmbeddedWebSocket& socket) {
                    // A text posted before a close can run after it; the state check drops it.
                    if (socket._state == WebSocketState::Open) socket.OnMessage.Raise({text.begin(), text.end()});
                });
            },
            [self](std::string reason) {
                Later(self, [reason = std::move(reason)](EmbeddedWebSocket& socket) { socket.Closed(reason); });
            });
    }
    // The attempt ends in a later step even when the socket has been disposed or destroyed by then.
    Threads::PostToMain([self = std::weak_ptr(_self), answer = std::move(answer), attempt]() mutable {
        if (const auto alive = self.lock()) (*alive)->Opened(std::move(answer));
        attempt.SetResult();
    });
    return attempt.GetTask();
}

Task<> EmbeddedWebSocket::SendTextAsync(std::string data) {
    if (_state != WebSocketState::Open || !_session) {
        return Task<>::FromError(Failure(fmt::format("WebSocket is not open. State: {}", NameOf(_state))));
    }
    _session->send(std::move(data));
    return Task<>::Completed();
}

Task<> EmbeddedWebSocket::CloseAsync() {
    if (_state == WebSocketState::Open && _session) _session->close();
    // Closed is set before any posted step can run, so a `closed` call that the server makes in
    // answer returns early in Closed() and raises no OnClose.
    _state = WebSocketState::Closed;
    _session.reset();
    return Task<>::Completed();
}

void EmbeddedWebSocket::Dispose() {
    if (_session && _state == WebSocketState::Open) _session->close();
    _session.reset();
    _state = WebSocketState::Closed;
    // What was posted for the old session now finds nobody.
    _self = std::make_shared<EmbeddedWebSocket*>(this);
}

void EmbeddedWebSocket::Opened(std::variant<EmbeddedSocketServer::Session, std::string> answer) {
    if (const std::string* refusal = std::get_if<std::string>(&answer)) {
        _state = WebSocketState::Closed;
        OnError.Raise("Connection Failed: " + *refusal);
    } else {
        _session = std::get<EmbeddedSocketServer::Session>(std::move(answer));
        _state = WebSocketState::Open;
        OnOpen.Raise();
    }
}

void EmbeddedWebSocket::Closed(const std::string& reason) {
    if (_state == WebSocketState::Closed) return;
    // State and session are settled before the event, so a handler of OnClose sees Closed and can
    // connect again.
    _state = WebSocketState::Closed;
    _session.reset();
    OnClose.Raise(reason);
}

}  // namespace engine
