#include "backend/HttpServer.h"

#include <thread>

#include <boost/asio/ip/tcp.hpp>
#include <boost/beast/core/flat_buffer.hpp>
#include <boost/beast/http.hpp>

namespace backend {
namespace {

namespace asio = boost::asio;
namespace wire = boost::beast::http;
using asio::ip::tcp;
using boost::system::error_code;
using namespace engine::http;

using WireRequest = wire::request<wire::string_body>;
using WireResponse = wire::response<wire::string_body>;

constexpr int LargestWireStatus = 999;

std::optional<Method> MethodOf(wire::verb verb) {
    switch (verb) {
        case wire::verb::get: return Method::Get;
        case wire::verb::post: return Method::Post;
        case wire::verb::put: return Method::Put;
        default: return {};
    }
}

Response Ask(const Handler& handler, const WireRequest& received) {
    const std::optional<Method> method = MethodOf(received.method());
    if (!method) return {.status = 405};
    Request request{.method = *method, .url = received.target(), .body = received.body()};
    for (const auto& field : received) request.headers.emplace(field.name_string(), field.value());
    try {
        return handler(request);
    } catch (const std::exception& error) {
        return {.status = 500, .body = error.what()};
    }
}

WireResponse ToWire(Response response) {
    WireResponse sent;
    const bool isLong = response.status > LargestWireStatus;
    sent.result(isLong ? 400 : response.status);
    if (isLong) sent.set(LongStatusHeader, std::to_string(response.status));
    sent.set(wire::field::content_type, "application/json");
    sent.keep_alive(false);
    sent.body() = std::move(response.body);
    sent.content_length(sent.body().size());
    return sent;
}

/// One request and its answer. The pending operation keeps it alive.
struct Exchange {
    tcp::socket socket;
    boost::beast::flat_buffer buffer;
    WireRequest request;
    WireResponse response;
};

void Serve(tcp::socket socket, const Handler& handler) {
    const auto exchange = std::make_shared<Exchange>(Exchange{std::move(socket)});
    wire::async_read(exchange->socket, exchange->buffer, exchange->request,
                     [exchange, &handler](error_code error, size_t) {
                         if (error) return;
                         exchange->response = ToWire(Ask(handler, exchange->request));
                         wire::async_write(exchange->socket, exchange->response, [exchange](error_code, size_t) {});
                     });
}

}  // namespace

struct HttpServer::Listener {
    Listener(uint16_t port, Handler handler)
        : handler(std::move(handler)), acceptor(context, {asio::ip::address_v4::loopback(), port}) {}

    void Accept() {
        acceptor.async_accept([this](error_code error, tcp::socket socket) {
            if (!error) Serve(std::move(socket), handler);
            Accept();
        });
    }

    Handler handler;
    asio::io_context context;
    tcp::acceptor acceptor;
    std::jthread thread;
};

HttpServer::HttpServer(uint16_t port, Handler handler)
    : _listener(std::make_unique<Listener>(port, std::move(handler))) {
    _listener->Accept();
    _listener->thread = std::jthread([&context = _listener->context] { context.run(); });
}

HttpServer::~HttpServer() {
    _listener->context.stop();
}

std::string HttpServer::Url() const {
    return "http://127.0.0.1:" + std::to_string(_listener->acceptor.local_endpoint().port());
}

}  // namespace backend
