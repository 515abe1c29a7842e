/*
 * Stands between a client and a server on the loopback and loses chosen answers after the server
 * has given them. One thread accepts, and each connection has a relay thread that passes one
 * request and its answer at a time. The relays share the list of losses, which is used up in
 * order, and register their sockets under the same mutex. The destructor ends the acceptor first,
 * then shuts the sockets, joins the relays and closes the sockets last.
 */
#include "support/LosingProxy.h"

#include <cstring>
#include <optional>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include "support/Wire.h"

namespace {

bool SendAll(int socket, std::string_view bytes) {
    while (!bytes.empty()) {
        // send may take only part of the bytes, hence the loop. MSG_NOSIGNAL turns a closed peer
        // into an error instead of a SIGPIPE that would end the test program.
        const ssize_t sent = send(socket, bytes.data(), bytes.size(), MSG_NOSIGNAL);
        if (sent <= 0) return false;
        bytes.remove_prefix(static_cast<size_t>(sent));
    }
    return true;
}

/// One message of HTTP/1.1, its head and a body of its Content-Length, from what has come and what comes; none
/// when the peer closes first.
std::optional<std::string> ReadMessage(int socket, std::string& buffer) {
    char chunk[65536];
    const auto more = [&] {
        const ssize_t got = recv(socket, chunk, sizeof chunk, 0);
        if (got <= 0) return false;
        buffer.append(chunk, static_cast<size_t>(got));
        return true;
    };
    size_t end = 0;
    while ((end = buffer.find("\r\n\r\n")) == std::string::npos) {
        if (!more()) return std::nullopt;
    }
    size_t length = 0;
    std::string head = buffer.substr(0, end + 4);
    std::string lower = head;
    // Header names may come in any case, so the search runs on a lowered copy and the message
    // itself goes on unchanged.
    for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    if (const size_t at = lower.find("\r\ncontent-length:"); at != std::string::npos) {
        // 17 is the length of the text searched for, line break and colon included. stoul skips
        // the blank and stops at the line's end; without the header the body counts as empty.
        length = std::stoul(lower.substr(at + 17));
    }
    while (buffer.size() < end + 4 + length) {
        if (!more()) return std::nullopt;
    }
    std::string message = buffer.substr(0, end + 4 + length);
    // Bytes that came after this message stay for the next call, so each side of a connection
    // needs its own buffer for as long as it lives.
    buffer.erase(0, end + 4 + length);
    return message;
}

/// Both ways as they come, until either side closes.
void Pump(int a, int b) {
    pollfd both[2] = {{a, POLLIN, 0}, {b, POLLIN, 0}};
    char chunk[65536];
    // A timeout returns 0 and goes round again, so a quiet connection stays open.
    while (poll(both, 2, 500) >= 0) {
        for (int side = 0; side < 2; ++side) {
            if (!both[side].revents) continue;
            const ssize_t got = recv(both[side].fd, chunk, sizeof chunk, 0);
            if (got <= 0 || !SendAll(both[1 - side].fd, std::string_view(chunk, static_cast<size_t>(got)))) return;
        }
    }
}

}  // namespace

LosingProxy::LosingProxy(uint16_t serverPort, std::vector<Loss> losses)
    : _serverPort(serverPort), _losses(std::move(losses)) {
    _listener = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    bind(_listener, reinterpret_cast<sockaddr*>(&address), sizeof address);
    listen(_listener, 64);
    // The address was bound with port 0, so the system chose a free port, and this reads back
    // which.
    socklen_t size = sizeof address;
    getsockname(_listener, reinterpret_cast<sockaddr*>(&address), &size);
    port = ntohs(address.sin_port);
    url = "http://127.0.0.1:" + std::to_string(port);
    _acceptor = std::thread([this] { Accept(); });
}

LosingProxy::~LosingProxy() {
    _stopping = true;
    // No relay can be added after this, so the threads are joined below without the lock.
    _acceptor.join();
    close(_listener);
    {
        const std::lock_guard lock(_mutex);
        for (const int socket : _sockets) shutdown(socket, SHUT_RDWR);
    }
    for (std::thread& thread : _threads) thread.join();
    for (const int socket : _sockets) close(socket);
}

void LosingProxy::Accept() {
    pollfd listening{_listener, POLLIN, 0};
    while (!_stopping) {
        // Wakes every 100 ms at the latest to look at _stopping.
        if (poll(&listening, 1, 100) <= 0) continue;
        const int client = accept(_listener, nullptr, nullptr);
        if (client < 0) continue;
        const std::lock_guard lock(_mutex);
        _threads.emplace_back([this, client] { Relay(client); });
    }
}

std::optional<LosingProxy::Loss> LosingProxy::TakeLoss(const std::string& path) {
    // Comparing and counting under one lock keeps two relays from taking the same loss.
    const std::lock_guard lock(_mutex);
    const size_t next = static_cast<size_t>(_lost.load());
    // Only the next loss is compared. With "/a" listed before "/b", an answer for "/b" passes
    // until one for "/a" has been lost.
    if (next >= _losses.size() || !path.ends_with(_losses[next].path)) return std::nullopt;
    ++_lost;
    return _losses[next];
}

void LosingProxy::Relay(int client) {
    const int server = wire::Connect(_serverPort);
    {
        const std::lock_guard lock(_mutex);
        _sockets.push_back(client);
        if (server >= 0) _sockets.push_back(server);
    }
    std::string fromClient;
    std::string fromServer;
    while (server >= 0 && !_stopping) {
        const std::optional<std::string> request = ReadMessage(client, fromClient);
        if (!request || !SendAll(server, *request)) break;
        std::string lower = *request;
        for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        // The request has gone on already, so the server's answer to it comes back through Pump.
        // Bytes that arrived behind the request wait in fromClient and must go first.
        if (lower.find("\r\nupgrade: websocket") != std::string::npos) {
            // The chat's socket: what follows goes both ways as it is.
            if (SendAll(server, fromClient)) Pump(client, server);
            break;
        }
        const std::optional<std::string> answer = ReadMessage(server, fromServer);
        if (!answer) break;
        const size_t from = request->find(' ') + 1;
        // "POST /save?x=1 HTTP/1.1" gives "/save": from the first blank to the next blank or
        // question mark.
        const std::string path = request->substr(from, request->find_first_of(" ?", from) - from);
        // Decided only once the server has answered, so its work is done and the client does not
        // learn of it.
        if (const std::optional<Loss> loss = TakeLoss(path)) {
            // Runs before the client sees anything, while its request is still open. An empty
            // `answer` then means that the connection just ends.
            if (loss->then) loss->then();
            if (!loss->answer.empty()) SendAll(client, loss->answer);
            break;
        }
        if (!SendAll(client, *answer)) break;
    }
    // Shut rather than closed here, so that the destructor never shuts a number that has been given out again.
    shutdown(client, SHUT_RDWR);
    if (server >= 0) shutdown(server, SHUT_RDWR);
}
