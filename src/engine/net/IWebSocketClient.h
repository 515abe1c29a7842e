#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Task.h"

namespace engine {

enum class WebSocketState : int32_t { Connecting = 0, Open = 1, Closing = 2, Closed = 3 };

const char* NameOf(WebSocketState state);

/// A web socket as its user sees it: connect, send text, close, and hear of opening, closing, errors and messages.
/// Everything happens on the main thread. `MakeWebSocketClient` (WebSocketFactory.h) gives the one for an address.
class IWebSocketClient {
public:
    using Headers = std::map<std::string, std::string>;

    virtual ~IWebSocketClient() = default;

    virtual WebSocketState State() const = 0;
    /// Ends when the attempt has ended, connected or not; a failure is told through OnError, not by the task.
    virtual Task<> ConnectAsync(const std::string& url, const Headers& headers) = 0;
    virtual Task<> CloseAsync() = 0;
    /// Fails with a Failure when the socket is not open or the sending fails.
    virtual Task<> SendTextAsync(std::string data) = 0;
    /// Drops the connection at once, raising nothing.
    virtual void Dispose() = 0;

    Event<> OnOpen;
    /// With the reason. At most once for each connection.
    Event<std::string> OnClose;
    Event<std::string> OnError;
    /// The bytes of one whole message.
    Event<std::vector<uint8_t>> OnMessage;
};

}  // namespace engine
