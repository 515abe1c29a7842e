#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

/// A client that writes HTTP as it stands, good or bad, to a port of the loopback address.
namespace wire {

struct Reply {
    /// 0 when nothing that looks like HTTP came back.
    int status = 0;
    std::string headers;
    std::string body;
};

enum class Then { Wait, EndWriting };

/// The client's own address: another of the loopback's, such as "127.0.0.2", stands for another client machine.
inline constexpr const char* Here = "127.0.0.1";

/// Sends the bytes and reads until the server closes, or until `seconds` pass. With EndWriting, the server sees the
/// end of what is sent at once, as when a client goes away halfway.
Reply Send(uint16_t port, std::string_view bytes, double seconds = 5, Then then = Then::Wait, const char* from = Here);
/// A socket connected to the port of the address `to` from the address `from`, or -1: by default, from and to the
/// loopback address; IPv6 addresses for both, such as those of `InOwnNetwork`.
int Connect(uint16_t port, const char* from = Here, const char* to = Here);
Reply Parse(std::string_view text);

/// A request whose first bytes are sent now and the rest when asked, as over a slow link.
class Halting {
public:
    Halting(uint16_t port, std::string_view first, const char* from = Here, const char* to = Here);
    ~Halting();
    Halting(const Halting&) = delete;
    /// Sends the rest, and reads until the server closes or two seconds pass.
    Reply Finish(std::string_view rest);

private:
    int _socket;
};

/// Runs `run` on a thread of its own in a network of its own, whose loopback holds `addresses` (IPv6, each of a /64)
/// beside 127.0.0.1 and ::1, as machines of one network or of several. False, without running it, where the system
/// does not let this process make one.
bool InOwnNetwork(const std::vector<std::string>& addresses, const std::function<void()>& run);

/// A POST signed as GenericNetworkManager signs it.
std::string SignedPost(std::string_view path, std::string_view body, std::string_view gameId, std::string_view secret);

/// Connections that are opened and then left, having sent `bytes`. Closed with this object.
class Idle {
public:
    Idle(uint16_t port, size_t count, std::string_view bytes = "", const char* from = Here, const char* to = Here);
    ~Idle();
    Idle(const Idle&) = delete;
    /// How many the server has closed so far.
    size_t CountClosed() const;
    /// What each has been answered, read until the server closes it or `seconds` pass for all.
    std::vector<Reply> ReadAll(double seconds = 10);

private:
    std::vector<int> _sockets;
};

}  // namespace wire
