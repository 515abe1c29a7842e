/*
 * Writes raw HTTP over plain sockets and reads back what the server says, so that tests can send
 * requests a proper client would not. Connect makes the sockets for Send, Idle and Halting, which
 * differ in when they write and how long they hold the connection, and whatever is read ends in
 * Parse. InOwnNetwork gives a test a network namespace with further loopback addresses, which
 * Connect can then use as different clients.
 */
#include "support/Wire.h"

#include <chrono>
#include <cstdio>
#include <thread>

#include <arpa/inet.h>
#include <fmt/format.h>
#include <net/if.h>
#include <netinet/in.h>
#include <poll.h>
#include <sched.h>
#include <sys/ioctl.h>
#include <sys/socket.h>
#include <unistd.h>

#include "engine/net/Signature.h"

namespace wire {

namespace {

/// An IPv4 or IPv6 address and port, as the system takes it, or false when `text` is no address.
bool ReadAddress(const char* text, uint16_t port, sockaddr_storage& address, socklen_t& size) {
    address = {};
    // IPv4 is tried first, over the same storage that the IPv6 reading below uses; the family is
    // set only once the text has parsed.
    if (auto* v4 = reinterpret_cast<sockaddr_in*>(&address); inet_pton(AF_INET, text, &v4->sin_addr) == 1) {
        v4->sin_family = AF_INET;
        v4->sin_port = htons(port);
        size = sizeof *v4;
        return true;
    }
    auto* v6 = reinterpret_cast<sockaddr_in6*>(&address);
    if (inet_pton(AF_INET6, text, &v6->sin6_addr) != 1) return false;
    v6->sin6_family = AF_INET6;
    v6->sin6_port = htons(port);
    size = sizeof *v6;
    return true;
}

/// Waits, for ten seconds at most, until a socket can be bound to the address.
void AwaitUsable(const std::string& text) {
    sockaddr_storage address{};
    socklen_t size = 0;
    // Text that is no address would never become bindable, so there is nothing to wait for.
    if (!ReadAddress(text.c_str(), 0, address, size)) return;
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    for (;;) {
        const int socket = ::socket(address.ss_family, SOCK_STREAM, 0);
        // Port 0 tries the address alone, without needing a particular port to be free.
        const bool isBound = socket >= 0 && bind(socket, reinterpret_cast<sockaddr*>(&address), size) == 0;
        if (socket >= 0) close(socket);
        // Running out of time is not reported; a later Connect from the address then returns -1.
        if (isBound || std::chrono::steady_clock::now() > end) return;
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
}

}  // namespace

int Connect(uint16_t port, const char* from, const char* to) {
    sockaddr_storage own{}, address{};
    socklen_t ownSize = 0, addressSize = 0;
    // Both addresses must be of one family, since the socket is made for that of `from`.
    if (!ReadAddress(from, 0, own, ownSize) || !ReadAddress(to, port, address, addressSize)) return -1;
    const int socket = ::socket(own.ss_family, SOCK_STREAM, 0);
    // Binding before connecting fixes the source address that the server sees.
    if (bind(socket, reinterpret_cast<sockaddr*>(&own), ownSize) != 0 ||
        connect(socket, reinterpret_cast<sockaddr*>(&address), addressSize) != 0) {
        close(socket);
        return -1;
    }
    return socket;
}

Reply Parse(std::string_view text) {
    Reply reply;
    // The prefix is 9 characters and the status 3, hence at least 12: in "HTTP/1.1 404 Not Found"
    // the status is read from positions 9 to 11. Anything else gives a reply of status 0.
    if (!text.starts_with("HTTP/1.1 ") || text.size() < 12) return reply;
    reply.status = std::stoi(std::string(text.substr(9, 3)));
    const size_t end = text.find("\r\n\r\n");
    // The headers keep the status line. Without a blank line they are the whole text and the body
    // stays empty; with one at 30, the body starts at 34.
    reply.headers = text.substr(0, end);
    if (end != std::string_view::npos) reply.body = text.substr(end + 4);
    return reply;
}

Reply Send(uint16_t port, std::string_view bytes, double seconds, Then then, const char* from) {
    const int socket = Connect(port, from);
    if (socket < 0) return {};
    for (size_t sent = 0; sent < bytes.size();) {
        // send may take only part of the bytes, so the loop goes on from there. MSG_NOSIGNAL turns
        // a connection closed by the server into an error here, where SIGPIPE would end the test
        // process.
        const ssize_t written = ::send(socket, bytes.data() + sent, bytes.size() - sent, MSG_NOSIGNAL);
        // A server may answer and close before it has read everything, so a failed write still
        // goes on to the reading.
        if (written <= 0) break;
        sent += static_cast<size_t>(written);
    }
    // Ends only the writing half; the answer can still be read.
    if (then == Then::EndWriting) shutdown(socket, SHUT_WR);
    std::string received;
    const auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    for (;;) {
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(end - std::chrono::steady_clock::now());
        pollfd ready{.fd = socket, .events = POLLIN};
        // The deadline covers the whole answer, so each wait gets only the time that remains; what
        // came before it is still parsed.
        if (left.count() <= 0 || poll(&ready, 1, static_cast<int>(left.count())) <= 0) break;
        char buffer[4096];
        const ssize_t read = ::recv(socket, buffer, sizeof buffer, 0);
        if (read <= 0) break;
        received.append(buffer, static_cast<size_t>(read));
    }
    close(socket);
    return Parse(received);
}

// The signature covers the body alone, not the path or the headers. "Connection: close" asks the
// server to end the connection after its answer, which lets Send return without waiting out its
// time.
std::string SignedPost(std::string_view path, std::string_view body, std::string_view gameId, std::string_view secret) {
    return fmt::format(
        "POST {} HTTP/1.1\r\nHost: 127.0.0.1\r\nContent-Type: application/json\r\nGameID: {}\r\n"
        "Authorization: {}\r\nContent-Length: {}\r\nConnection: close\r\n\r\n{}",
        path, gameId, engine::HmacSha256(secret, body), body.size(), body);
}

Idle::Idle(uint16_t port, size_t count, std::string_view bytes, const char* from, const char* to) {
    for (size_t made = 0; made < count; ++made) {
        const int socket = Connect(port, from, to);
        // A failed connection is left out, so there may be fewer sockets than `count`, and ReadAll
        // then gives fewer replies.
        if (socket < 0) continue;
        if (!bytes.empty()) ::send(socket, bytes.data(), bytes.size(), MSG_NOSIGNAL);
        _sockets.push_back(socket);
    }
}

Idle::~Idle() {
    for (const int socket : _sockets) close(socket);
}

// Reads all the sockets side by side, so that one slow answer does not use up the time of the
// others. The replies are in the order in which the sockets were opened.
std::vector<Reply> Idle::ReadAll(double seconds) {
    std::vector<std::string> texts(_sockets.size());
    std::vector<bool> isDone(_sockets.size(), false);
    const auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    for (size_t left = _sockets.size(); left > 0 && std::chrono::steady_clock::now() < end;) {
        std::vector<pollfd> ready;
        for (size_t at = 0; at < _sockets.size(); ++at) {
            // poll ignores a negative descriptor, so a finished socket keeps its place and the
            // indexes of `ready` and `_sockets` still agree.
            ready.push_back({.fd = isDone[at] ? -1 : _sockets[at], .events = POLLIN});
        }
        // Waits in slices of 100 ms, so that the loop comes back to check the deadline while
        // nothing arrives.
        if (poll(ready.data(), ready.size(), 100) <= 0) continue;
        for (size_t at = 0; at < _sockets.size(); ++at) {
            // A hang-up may be reported without readable data; the read that follows then finds
            // the end.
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
    // A socket that was not finished in time gives what had arrived, or status 0 if that was
    // nothing.
    for (const std::string& text : texts) replies.push_back(Parse(text));
    return replies;
}

Halting::Halting(uint16_t port, std::string_view first, const char* from, const char* to)
    : _socket(Connect(port, from, to)) {
    if (!first.empty()) ::send(_socket, first.data(), first.size(), MSG_NOSIGNAL);
}

Halting::~Halting() {
    if (_socket >= 0) close(_socket);
}

Reply Halting::Finish(std::string_view rest) {
    ::send(_socket, rest.data(), rest.size(), MSG_NOSIGNAL);
    std::string received;
    for (char bytes[4096];;) {
        pollfd ready{.fd = _socket, .events = POLLIN};
        // The two seconds begin anew after each arrival, so they limit a silence and not the whole
        // answer.
        if (poll(&ready, 1, 2000) <= 0) break;
        const ssize_t got = recv(_socket, bytes, sizeof bytes, 0);
        if (got <= 0) break;
        received.append(bytes, static_cast<size_t>(got));
    }
    return Parse(received);
}

bool InOwnNetwork(const std::vector<std::string>& addresses, const std::function<void()>& run) {
    bool isMade = false;
    // The thread is joined at once, so it may use this call's arguments and locals by reference.
    // The namespace is left by the thread's end, and the caller's own network is unchanged.
    std::jthread([&] {
        // Of this thread alone, and of the threads and sockets that it makes.
        if (unshare(CLONE_NEWNET) != 0) return;
        // Made after the thread has moved, so that its requests reach the new network's
        // interfaces.
        const int control = ::socket(AF_INET6, SOCK_DGRAM, 0);
        ifreq loopback{};
        std::snprintf(loopback.ifr_name, sizeof loopback.ifr_name, "lo");
        // The loopback of a new network starts down. Its flags are read first, so that raising it
        // keeps the others.
        bool isUp = control >= 0 && ioctl(control, SIOCGIFFLAGS, &loopback) == 0;
        loopback.ifr_flags = static_cast<short>(loopback.ifr_flags | IFF_UP);
        isUp = isUp && ioctl(control, SIOCSIFFLAGS, &loopback) == 0;
        // The system's own request to add an IPv6 address to an interface.
        struct AddressRequest {
            in6_addr address;
            uint32_t prefixLength;
            int interfaceIndex;
        };
        for (const std::string& address : addresses) {
            AddressRequest request{.prefixLength = 64, .interfaceIndex = static_cast<int>(if_nametoindex("lo"))};
            // After one failure the remaining addresses are not tried, and `run` is not called.
            isUp = isUp && inet_pton(AF_INET6, address.c_str(), &request.address) == 1 &&
                   ioctl(control, SIOCSIFADDR, &request) == 0;
        }
        if (control >= 0) close(control);
        if (!isUp) return;
        // An address is usable only once the system has finished checking it (it is "tentative" till then, and a
        // socket can neither be bound to it nor connect to it), which a loaded machine does some time later.
        for (const std::string& address : addresses) AwaitUsable(address);
        // Set before `run`, so the result says that the network was made, not how `run` fared.
        isMade = true;
        run();
    }).join();
    return isMade;
}

size_t Idle::CountClosed() const {
    size_t closed = 0;
    for (const int socket : _sockets) {
        pollfd ready{.fd = socket, .events = POLLIN};
        char byte = 0;
        // Looks without waiting, and peeks so that the byte stays for ReadAll. A socket with
        // unread bytes counts as open even if the server has closed it after them.
        if (poll(&ready, 1, 0) > 0 && ::recv(socket, &byte, 1, MSG_PEEK) <= 0) ++closed;
    }
    return closed;
}

}  // namespace wire
