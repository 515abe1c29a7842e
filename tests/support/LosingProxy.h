#pragma once

#include <atomic>
#include <cstdint>
#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

/// A relay on the loopback address in front of a server, which loses answers as a network that drops them: for each
/// loss in turn, the first request whose path ends so goes to the server and is answered there, and then the client's
/// connection is closed without that answer. A loss may first run its own step, as killing the client, or give the
/// client an answer of its own in place of the server's, as a gateway that fails on the way back.
class LosingProxy {
public:
    struct Loss {
        std::string path;
        std::function<void()> then;
        /// A whole HTTP message, sent before the connection is closed.
        std::string answer = {};
    };

    LosingProxy(uint16_t serverPort, std::vector<Loss> losses);
    ~LosingProxy();
    LosingProxy(const LosingProxy&) = delete;

    /// How many answers it has lost so far.
    int Lost() const { return _lost; }

    std::string url;
    uint16_t port = 0;

private:
    void Accept();
    void Relay(int client);
    /// The loss that a request of this path is, if it is the next one.
    std::optional<Loss> TakeLoss(const std::string& path);

    uint16_t _serverPort;
    std::vector<Loss> _losses;
    std::atomic<int> _lost = 0;
    std::atomic<bool> _stopping = false;
    int _listener = -1;
    std::mutex _mutex;
    std::vector<int> _sockets;
    std::vector<std::thread> _threads;
    std::thread _acceptor;
};
