#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "engine/net/HttpMessage.h"

namespace backend {

/// Serves a handler over HTTP on the loopback address, from one thread of its own, for as long as it exists.
class HttpServer {
public:
    /// Port 0 takes any free one. Throws when the port cannot be had.
    HttpServer(uint16_t port, engine::http::Handler handler);
    ~HttpServer();

    /// As "http://127.0.0.1:8650".
    std::string Url() const;

private:
    struct Listener;
    std::unique_ptr<Listener> _listener;
};

}  // namespace backend
