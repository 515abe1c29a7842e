#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>

namespace engine {

/// One connection of a WebSocketClient: its socket, and the thread that drives it. It is made and used on the main
/// thread, and what happens on the socket comes back there through the engine's queue, in the order it happened.
class WebSocketConnection {
public:
    enum class State { NeverStarted, Connecting, Open, Closing, Closed };
    static const char* NameOf(State state);

    /// A piece of a message as it was read, of at most ReceiveBufferSize bytes, or the end of the reading.
    struct Received {
        enum class Kind { Text, Binary, Close, ProtocolError, Error };
        Kind kind = Kind::Text;
        /// The piece's bytes; for an error, what went wrong.
        std::string bytes;
        bool endsMessage = false;
        /// A close frame's status, when it carried one.
        std::optional<uint16_t> closeStatus;
    };
    static constexpr size_t ReceiveBufferSize = 8192;
    /// The largest message read, in bytes: the backend never sends one so large. A longer one ends the connection
    /// (1009, and a receive error) before more of it reaches the main thread, rather than the socket library's own
    /// 16 MiB.
    static constexpr size_t LargestMessage = 1 << 20;

    /// Empty on success. Runs on the main thread, in a later step.
    using Done = std::function<void(const std::string& error)>;

    explicit WebSocketConnection(std::function<void(const Received&)> receive);
    WebSocketConnection(const WebSocketConnection&) = delete;
    /// Drops the socket at once, with nothing sent, and forgets what was pending.
    ~WebSocketConnection();

    State GetState() const;

    /// Plain "ws" reaches loopback hosts only; "wss" verifies the server's certificate and name. Once open, the
    /// connection reads until it ends.
    void Connect(const std::string& url, const std::map<std::string, std::string>& headers, Done done);
    /// One text message. Sends and the close go out one at a time, in the order of the calls.
    void SendText(std::string text, Done done);
    void Close(uint16_t status, std::string reason, Done done);
    /// Drops the socket at once and gives back the callbacks of what had not finished, which get no call.
    std::vector<Done> Abandon();

    /// For the host. With `waitForWork` a step waits until every socket has done what it was asked: connecting,
    /// sending and closing then never straddle a step.
    static void Step(bool waitForWork);

    struct Core;

private:
    uint64_t Begin(Done done);
    void Finish(uint64_t operation, const std::string& error);

    std::shared_ptr<Core> _core;
    std::function<void(const Received&)> _receive;
    std::map<uint64_t, Done> _pending;
};

}  // namespace engine
