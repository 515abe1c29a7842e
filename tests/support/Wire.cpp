#include "support/Wire.h"

#include <chrono>

#include <arpa/inet.h>
#include <fmt/format.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include "engine/net/Signature.h"

namespace wire {

int Connect(uint16_t port, const char* from) {
    const int socket = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in own{};
    own.sin_family = AF_INET;
    inet_pton(AF_INET, from, &own.sin_addr);
    if (bind(socket, reinterpret_cast<sockaddr*>(&own), sizeof own) != 0) {
        close(socket);
        return -1;
    }
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(port);
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    if (connect(socket, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0) {
        close(socket);
        return -1;
    }
    return socket;
}

Reply Parse(std::string_view text) {
    Reply reply;
    if (!text.starts_with("HTTP/1.1 ") || text.size() < 12) return reply;
    reply.status = std::stoi(std::string(text.substr(9, 3)));
    const size_t end = text.find("\r\n\r\n");
    reply.headers = text.substr(0, end);
    if (end != std::string_view::npos) reply.body = text.substr(end + 4);
    return reply;
}

Reply Send(uint16_t port, std::string_view bytes, double seconds, Then then, const char* from) {
    const int socket = Connect(port, from);
    if (socket < 0) return {};
    for (size_t sent = 0; sent < bytes.size();) {
        const ssize_t written = ::send(socket, bytes.data() + sent, bytes.size() - sent, MSG_NOSIGNAL);
        if (written <= 0) break;
        sent += static_cast<size_t>(written);
    }
    if (then == Then::EndWriting) shutdown(socket, SHUT_WR);
    std::string received;
    const auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    for (;;) {
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(end - std::chrono::steady_clock::now());
        pollfd ready{.fd = socket, .events = POLLIN};
        if (left.count() <= 0 || poll(&ready, 1, static_cast<int>(left.count())) <= 0) break;
        char buffer[4096];
        const ssize_t read = ::recv(socket, buffer, sizeof buffer, 0);
        if (read <= 0) break;
        received.append(buffer, static_cast<size_t>(read));
    }
    close(socket);
    return Parse(received);
}

std::string SignedPost(std::string_view path, std::string_view body, std::string_view gameId, std::string_view secret) {
    return fmt::format(
        "POST {} HTTP/1.1\r\nHost: 127.0.0.1\r\nContent-Type: application/json\r\nGameID: {}\r\n"
        "Authorization: {}\r\nContent-Length: {}\r\nConnection: close\r\n\r\n{}",
        path, gameId, engine::HmacSha256(secret, body), body.size(), body);
}

Idle::Idle(uint16_t port, size_t count, std::string_view bytes, const char* from) {
    for (size_t made = 0; made < count; ++made) {
        const int socket = Connect(port, from);
        if (socket < 0) continue;
        if (!bytes.empty()) ::send(socket, bytes.data(), bytes.size(), MSG_NOSIGNAL);
        _sockets.push_back(socket);
    }
}

Idle::~Idle() {
    for (const int socket : _sockets) close(socket);
}

std::vector<Reply> Idle::ReadAll(double seconds) {
    std::vector<std::string> texts(_sockets.size());
    std::vector<bool> isDone(_sockets.size(), false);
    const auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    for (size_t left = _sockets.size(); left > 0 && std::chrono::steady_clock::now() < end;) {
        std::vector<pollfd> ready;
        for (size_t at = 0; at < _sockets.size(); ++at) {
            ready.push_back({.fd = isDone[at] ? -1 : _sockets[at], .events = POLLIN});
        }
        if (poll(ready.data(), ready.size(), 100) <= 0) continue;
        for (size_t at = 0; at < _sockets.size(); ++at) {
            if (isDone[at] || !(ready[at].revents & (POLLIN | POLLHUP))) continue;
            char buffer[4096];
            const ssize_t read = ::recv(_sockets[at], buffer, sizeof buffer, 0);
            if (read > 0) {
                texts[at].append(buffer, static_cast<size_t>(read));
            } else {
                isDone[at] = true;
                --left;
            }
        }
    }
    std::vector<Reply> replies;
    for (const std::string& text : texts) replies.push_back(Parse(text));
    return replies;
}

size_t Idle::CountClosed() const {
    size_t closed = 0;
    for (const int socket : _sockets) {
        pollfd ready{.fd = socket, .events = POLLIN};
        char byte = 0;
        if (poll(&ready, 1, 0) > 0 && ::recv(socket, &byte, 1, MSG_PEEK) <= 0) ++closed;
    }
    return closed;
}

}  // namespace wire
