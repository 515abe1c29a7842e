#pragma once

#include <atomic>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <thread>

/// The server's end of one connection, driven by a test's script on the server's thread.
class Peer {
public:
    virtual ~Peer() = default;

    /// The next whole message, or nothing once the connection has ended; a close frame is kept in `closeCode`.
    virtual std::optional<std::string> Read() = 0;
    /// A text message in `pieces` frames of about equal length.
    virtual void SendText(const std::string& text, int pieces = 1) = 0;
    virtual void SendBinary(const std::string& bytes) = 0;
    virtual void Close(uint16_t code, const std::string& reason) = 0;
    /// A ping; the payload of the pong that answers it lands in `pong` while the script reads.
    virtual void Ping(const std::string& payload) = 0;
    /// Bytes straight onto the connection, past the web socket's framing.
    virtual void WriteRaw(const std::string& bytes) = 0;
    /// What has come of the client's bytes, past the framing.
    virtual std::string ReadRaw() = 0;
    /// Ends the connection with a reset, or stops sending while still reading.
    virtual void Reset() = 0;
    virtual void HalfClose() = 0;
    /// Waits for the client to end the connection, reading nothing of what it sends.
    virtual void AwaitEnd() = 0;

    std::string target;
    std::map<std::string, std::string> headers;
    std::optional<uint16_t> closeCode;
    std::string closeReason;
    std::atomic<bool> isPonged = false;
    std::string pong;
};

/// A web-socket server on the loopback address for one connection at a time, plain or over TLS with a certificate for
/// "localhost" that it makes itself.
class LoopbackServer {
public:
    enum class Kind { Plain, Secure, GarbledHandshake };

    explicit LoopbackServer(Kind kind = Kind::Plain);
    LoopbackServer(const LoopbackServer&) = delete;
    /// Waits for the script to end.
    ~LoopbackServer();

    /// The address of `pathAndQuery` on this server.
    std::string Url(const std::string& pathAndQuery = "/") const;
    /// Runs `script` on the next connection, on the server's thread. The connection ends when the script returns.
    void Serve(std::function<void(Peer&)> script);
    /// Waits for the script.
    void Join();

    /// A file of the server's certificate, for a client that is to trust it.
    std::filesystem::path CertificateFile() const { return _certificateFile; }

    /// A loopback port on which nothing listens.
    static uint16_t ClosedPort();

    struct State;

private:
    Kind _kind;
    std::unique_ptr<State> _state;
    std::filesystem::path _certificateFile;
    std::thread _thread;
};
