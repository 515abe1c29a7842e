#pragma once

#include <cstdint>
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
/// A socket connected to the port of the loopback address from the address `from`, or -1.
int Connect(uint16_t port, const char* from = Here);
Reply Parse(std::string_view text);

/// A POST signed as GenericNetworkManager signs it.
std::string SignedPost(std::string_view path, std::string_view body, std::string_view gameId, std::string_view secret);

/// Connections that are opened and then left, having sent `bytes`. Closed with this object.
class Idle {
public:
    Idle(uint16_t port, size_t count, std::string_view bytes = "", const char* from = Here);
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
