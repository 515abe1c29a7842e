/*
 * Speaks web-socket to a server on the loopback address through Boost.Beast. The constructor
 * connects and shakes hands with blocking calls, and keeps the server's answer if it refuses.
 * Receive reads asynchronously, because that lets a wait be bounded, and runs the context itself
 * on the caller's thread. AwaitDropUnanswered goes beneath the protocol to the bare socket, and
 * after it the client counts as closed.
 */
#include "support/SocketClient.h"

#include <array>
#include <chrono>

#include <boost/asio/connect.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/beast/core/buffers_to_string.hpp>
#include <boost/beast/core/flat_buffer.hpp>
#include <boost/beast/websocket.hpp>
#include <fmt/format.h>
#include <poll.h>
#include <sys/socket.h>

#include "engine/net/Signature.h"

namespace asio = boost::asio;
namespace beast = boost::beast;
namespace websocket = boost::beast::websocket;
using asio::ip::tcp;

struct SocketClient::Connection {
    asio::io_context context;
    // Declared after the context it is built on, so that it is also destroyed before it.
    websocket::stream<tcp::socket> socket{context};
    bool isOpen = false;
};

SocketClient::SocketClient(uint16_t port, const std::string& target, const std::map<std::string, std::string>& headers,
                           const std::string& from)
    : _connection(std::make_unique<Connection>()) {
    boost::system::error_code error;
    tcp::socket& socket = _connection->socket.next_layer();
    socket.open(tcp::v4(), error);
    // Port 0 lets the system choose the client's port; only the address matters here.
    if (!error) socket.bind({asio::ip::make_address(from, error), 0}, error);
    if (!error) socket.connect({asio::ip::address_v4::loopback(), port}, error);
    // Without a connection there is no answer to keep, so refusedStatus stays 0.
    if (error) return;
    // The decorator edits the upgrade request while the handshake builds it, so it must be set
    // before the handshake.
    _connection->socket.set_option(websocket::stream_base::decorator([headers](websocket::request_type& request) {
        for (const auto& [name, value] : headers) request.set(name, value);
    }));
    websocket::response_type answer;
    _connection->socket.handshake(answer, fmt::format("127.0.0.1:{}", port), target, error);
    if (error) {
        refusedStatus = static_cast<int>(answer.result_int());
        refusedBody = answer.body();
        return;
    }
    _connection->isOpen = true;
}

SocketClient::~SocketClient() {
    boost::system::error_code ignored;
    // Sends a close frame and waits for the server's; a client that was refused or has ended skips
    // this.
    if (_connection->isOpen) _connection->socket.close(websocket::close_code::normal, ignored);
}

bool SocketClient::IsOpen() const {
    return _connection->isOpen;
}

void SocketClient::Send(const std::string& text) {
    boost::system::error_code ignored;
    _connection->socket.text(true);
    _connection->socket.write(asio::buffer(text), ignored);
}

void SocketClient::Ping() {
    boost::system::error_code ignored;
    _connection->socket.ping({}, ignored);
}

// One read is started and the context is run for at most `seconds`. A text that arrives ends the
// run early, as the context then has no more work. While the read runs, Beast also answers the
// server's pings and its close.
std::string SocketClient::Receive(double seconds) {
    if (!_connection->isOpen) return {};
    beast::flat_buffer buffer;
    std::string text;
    bool isDone = false;
    bool isGivenUp = false;
    _connection->socket.async_read(buffer, [&](boost::system::error_code error, size_t) {
        if (!error) text = beast::buffers_to_string(buffer.data());
        if (error) _connection->isOpen = false;
        // Giving up below also ends the read with an error, which must not count as the server's
        // doing.
        if (error && !isGivenUp) isClosedByServer = true;
        isDone = true;
    });
    // A context that ran out of work stays stopped, and would run nothing in a second Receive
    // without this.
    _connection->context.restart();
    _connection->context.run_for(
        std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::duration<double>(seconds)));
    if (!isDone) {
        // The read is given up with the socket: a test that waited in vain expects nothing more of it.
        boost::system::error_code ignored;
        // Set before the socket is closed, since the handler that the closing sets off looks at
        // it.
        isGivenUp = true;
        _connection->socket.next_layer().close(ignored);
        _connection->context.restart();
        // The handler refers to this call's locals, so it must have run before they go out of
        // scope.
        _connection->context.run();
        _connection->isOpen = false;
    }
    return text;
}

std::string ChatToken(const std::string& userId, const std::string& gameId, const std::string& secret,
                      int64_t issuedSeconds) {
    // The token expires 31104000 seconds after its issue: issued at 1000, it ends at 31105000. The
    // ids go into the JSON as they stand, so they must need no escaping.
    return engine::SignHs256Token(R"({"alg":"HS256","typ":"JWT"})",
                                  fmt::format(R"({{"sub":"{}","iss":"{}","iat":{},"exp":{}}})", userId, gameId,
                                              issuedSeconds, issuedSeconds + 31104000),
                                  secret);
}

bool SocketClient::AwaitDropUnanswered(double seconds) {
    // Reading the bare descriptor keeps Beast from seeing a close frame, which it would answer.
    const int socket = _connection->socket.next_layer().native_handle();
    const auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    bool isDropped = false;
    while (!isDropped) {
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(end - std::chrono::steady_clock::now());
        pollfd ready{.fd = socket, .events = POLLIN};
        // Each wait gets only what is left of the whole time, so a server that keeps sending
        // cannot prolong it.
        if (left.count() <= 0 || poll(&ready, 1, static_cast<int>(left.count())) <= 0) break;
        std::array<char, 512> bytes{};
        // Bytes that arrive are thrown away; 0 is an orderly end and a negative result an error
        // such as a reset, and both count as dropped.
        isDropped = recv(socket, bytes.data(), bytes.size(), 0) <= 0;
    }
    // Keeps the destructor from starting a closing handshake on this connection.
    _connection->isOpen = false;
    return isDropped;
}
