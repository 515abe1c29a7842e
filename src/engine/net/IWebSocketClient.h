#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/core/Event.h"

namespace engine {

enum class WebSocketState : int32_t { Connecting = 0, Open = 1, Closing = 2, Closed = 3 };

const char* NameOf(WebSocketState state);

/// A web socket as its user sees it: connect, send text, close, and hear of opening, closing, errors and messages.
/// Everything happens on the main thread.
class IWebSocketClient {
public:
    using Headers = std::map<std::string, std::string>;
    /// The end of an operation: empty when it succeeded, else what went wrong.
    using Done = std::function<void(const std::string& error)>;

    virtual ~IWebSocketClient() = default;

    virtual WebSocketState State() const = 0;
    /// Ends when the attempt has ended, connected or not; a failure is told through OnError, never to `done`.
    virtual void ConnectAsync(const std::string& url, const Headers& headers, Action done = {}) = 0;
    virtual void CloseAsync(Action done = {}) = 0;
    virtual void SendTextAsync(std::string data, Done done = {}) = 0;

    Event<> OnOpen;
    /// With the reason. At most once for each connection.
    Event<std::string> OnClose;
    Event<std::string> OnError;
    /// The bytes of one whole message.
    Event<std::vector<uint8_t>> OnMessage;
};

}  // namespace engine
