#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>

/// A web-socket client for the server's tests, on the loopback address.
class SocketClient {
public:
    /// From the loopback address `from`, which another of them stands for another client machine.
    SocketClient(uint16_t port, const std::string& target, const std::map<std::string, std::string>& headers = {},
                 const std::string& from = "127.0.0.1");
    ~SocketClient();

    /// Whether the server took the socket; when it did not, the status and the body of its answer.
    bool IsOpen() const;
    int refusedStatus = 0;
    std::string refusedBody;

    void Send(const std::string& text);
    /// A ping frame, which the server answers by itself.
    void Ping();
    /// Whether the server ended the socket, as a read found.
    bool isClosedByServer = false;
    /// The next text, or "" when the socket closes or none comes within `seconds`.
    std::string Receive(double seconds = 3);
    /// Reads the connection's bytes past the framing, so that a close from the server is never answered, until the
    /// server drops the connection or `seconds` pass: whether it dropped it.
    bool AwaitDropUnanswered(double seconds);

private:
    struct Connection;
    std::unique_ptr<Connection> _connection;
};

/// A token as the chat's client makes it, signed with `secret`.
std::string ChatToken(const std::string& userId, const std::string& gameId, const std::string& secret,
                      int64_t issuedSeconds);
