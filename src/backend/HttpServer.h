#pragma once

#include <chrono>
#include <cstdint>
#include <memory>
#include <string>

#include "backend/Limits.h"
#include "engine/net/HttpMessage.h"

namespace backend {

class SocketHub;

/// The client that a connection from `address` counts against in the caps of one client address: an IPv4 address as it
/// is, and as it is when an IPv6 listener sees it mapped; an IPv6 address by its network, the first 64 bits, since one
/// machine takes as many addresses of its network as it likes. A link-local one, which every machine of the link shares
/// the network of, stays whole. Both as text; "" for one that is no address.
std::string ClientOf(const std::string& address);

/// Serves a handler over HTTP, from one thread of its own, for as long as it exists. Every connection has a deadline
/// and its request a size; a malformed one is answered with a 4xx status and a JSON error, and ends alone.
class HttpServer {
public:
    struct Options {
        /// Another, such as "0.0.0.0", serves beyond this machine.
        std::string address = "127.0.0.1";
        /// 0 takes any free one.
        uint16_t port = 0;
        /// Shorter in tests.
        std::chrono::milliseconds readDeadline = std::chrono::seconds(Limits::ReadSeconds);
        /// Fewer are served when the system's descriptors are fewer.
        size_t mostConnections = Limits::MostConnections;
        /// Idle connections of one client address (their request not yet all come); no more than `mostConnections`.
        size_t mostConnectionsPerAddress = Limits::MostConnectionsPerAddress;
        /// A connection that sends nothing is handed to the server only after this, or when it closes, so that a flood
        /// of empty connections takes no room from clients that speak. 0 hands each over at once, as tests of empty
        /// connections need.
        std::chrono::seconds silentGrace = std::chrono::seconds(Limits::ReadSeconds);
        /// Shorter in tests.
        std::chrono::milliseconds quietSocketLifetime = std::chrono::seconds(Limits::QuietSocketSeconds);
    };

    /// On the loopback address. Throws when the port cannot be had.
    HttpServer(uint16_t port, engine::http::Handler handler);
    /// With `sockets`, a request to upgrade is taken as a web socket, which that hub serves.
    HttpServer(const Options& options, engine::http::Handler handler, SocketHub* sockets = nullptr);
    ~HttpServer();

    /// As "http://127.0.0.1:8650".
    std::string Url() const;

private:
    struct Listener;
    std::unique_ptr<Listener> _listener;
};

}  // namespace backend
