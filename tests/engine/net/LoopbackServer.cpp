/*
 * Runs a small blocking web-socket server for tests. The constructor opens a listening port, Serve
 * starts a thread that accepts one connection, performs the handshakes and hands the script a
 * Peer, and Join waits for that thread. What a script records is to be read after Join, unless it
 * is atomic. The certificate helpers build a throwaway identity for the TLS kind.
 */
#include "engine/net/LoopbackServer.h"

#include <atomic>

#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/ssl.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/http.hpp>
#include <boost/beast/websocket.hpp>
#include <boost/beast/websocket/ssl.hpp>
#include <openssl/pem.h>
#include <openssl/x509v3.h>
#include <unistd.h>

namespace {

namespace asio = boost::asio;
namespace beast = boost::beast;
namespace http = beast::http;
namespace websocket = beast::websocket;
using tcp = asio::ip::tcp;
using boost::system::error_code;

// One implementation for both transports: Next is the layer below the web socket, a bare TCP
// socket or a TLS stream over one. Calls without an error_code throw on failure, which ends the
// script in Serve's catch.
template <class Next>
class PeerOf final : public Peer {
public:
    // Automatic fragmentation would split large writes into frames of the library's choosing;
    // turned off, one write is one frame, as SendText needs.
    explicit PeerOf(Next next) : _socket(std::move(next)) { _socket.auto_fragment(false); }

    // Reads the upgrade request by hand, since its target and headers are to be kept for the
    // script, and then lets the web socket answer it. Of repeated headers the last one stays.
    void Accept() {
        beast::flat_buffer buffer;
        http::request<http::string_body> request;
        http::read(_socket.next_layer(), buffer, request);
        target = request.target();
        for (const auto& field : request) headers[std::string(field.name_string())] = std::string(field.value());
        _socket.accept(request);
    }

    // Any error ends the reading with nothing, but only a proper close frame fills in closeCode
    // and closeReason. Pings and pongs are handled inside this call too.
    std::optional<std::string> Read() override {
        beast::flat_buffer buffer;
        error_code error;
        _socket.read(buffer, error);
        if (!error) return beast::buffers_to_string(buffer.data());
        if (error == websocket::error::closed) {
            closeCode = _socket.reason().code;
            closeReason = std::string(_socket.reason().reason.data(), _socket.reason().reason.size());
        }
        return {};
    }

    // Rounds the piece length up: 13 characters in 3 pieces give (13 + 2) / 3 = 5, so frames of 5,
    // 5 and 3. `pieces` must be at least 1, and short texts may need fewer frames than asked. The
    // loop tests at its end so that an empty text still sends one frame.
    void SendText(const std::string& text, int pieces) override {
        _socket.text(true);
        const size_t length = std::max<size_t>(1, (text.size() + pieces - 1) / pieces);
        size_t at = 0;
        do {
            const std::string piece = text.substr(at, length);
            at += piece.size();
            // The flag marks the message's last frame, set once no text remains.
            _socket.write_some(at >= text.size(), asio::buffer(piece));
        } while (at < text.size());
    }

    void SendBinary(const std::string& bytes) override {
        _socket.binary(true);
        _socket.write(asio::buffer(bytes));
    }

    // Blocks until the client's close frame arrives or the connection fails, dropping messages
    // that come in between.
    void Close(uint16_t code, const std::string& reason) override {
        _socket.close(websocket::close_reason(static_cast<websocket::close_code>(code), reason));
    }

    // The callback runs only inside a later read, so a script must keep reading for the pong to be
    // seen.
    void Ping(const std::string& payload) override {
        _socket.control_callback([this](websocket::frame_type kind, beast::string_view data) {
            if (kind != websocket::frame_type::pong) return;
            // The payload is stored before the atomic flag is set, so a thread that sees the flag
            // may read it.
            pong = std::string(data);
            isPonged = true;
        });
        _socket.ping(websocket::ping_data(payload));
    }

    void WriteRaw(const std::string& bytes) override { asio::write(_socket.next_layer(), asio::buffer(bytes)); }

    std::string ReadRaw() override {
        std::array<char, 512> bytes{};
        return std::string(bytes.data(), _socket.next_layer().read_some(asio::buffer(bytes)));
    }

    void Reset() override {
        tcp::socket& socket = beast::get_lowest_layer(_socket);
        // Lingering for zero seconds turns the close into a TCP reset instead of an orderly end.
        socket.set_option(asio::socket_base::linger(true, 0));
        socket.close();
    }

    // Only the sending side is shut, without a close frame. It then waits, because returning would
    // end the script and close the other direction too.
    void HalfClose() override {
        tcp::socket& socket = beast::get_lowest_layer(_socket);
        socket.shutdown(tcp::socket::shutdown_send);
        AwaitEnd();
    }

    // Drains and discards bytes from the TCP socket itself, below TLS and framing, until an error
    // such as end of stream.
    void AwaitEnd() override {
        std::array<char, 512> ignored{};
        error_code error;
        while (!error) beast::get_lowest_layer(_socket).read_some(asio::buffer(ignored), error);
    }

private:
    websocket::stream<Next> _socket;
};

using Key = std::unique_ptr<EVP_PKEY, decltype(&EVP_PKEY_free)>;
using Certificate = std::unique_ptr<X509, decltype(&X509_free)>;

// The certificate is passed as both issuer and subject, as it signs itself. X509_add_ext stores a
// copy at the end of the list, so the extension is freed here.
void AddExtension(X509* certificate, int id, const char* value) {
    X509V3_CTX context;
    X509V3_set_ctx_nodb(&context);
    X509V3_set_ctx(&context, certificate, certificate, nullptr, nullptr, 0);
    X509_EXTENSION* extension = X509V3_EXT_conf_nid(nullptr, &context, id, value);
    X509_add_ext(certificate, extension, -1);
    X509_EXTENSION_free(extension);
}

/// A self-signed certificate for "localhost" and 127.0.0.1, valid for a day.
std::pair<Key, Certificate> MakeCertificate() {
    Key key(EVP_EC_gen("P-256"), EVP_PKEY_free);
    Certificate certificate(X509_new(), X509_free);
    X509* cert = certificate.get();
    // The field counts from zero: 2 means version 3, the one that allows extensions.
    X509_set_version(cert, 2);
    ASN1_INTEGER_set(X509_get_serialNumber(cert), 1);
    X509_gmtime_adj(X509_getm_notBefore(cert), -3600);
    X509_gmtime_adj(X509_getm_notAfter(cert), 24 * 3600);
    X509_set_pubkey(cert, key.get());
    X509_NAME* name = X509_get_subject_name(cert);
    X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char*>("localhost"), -1, -1,
                               0);
    X509_set_issuer_name(cert, name);
    // Marked as an authority, the certificate can serve as the client's trust root as well as the
    // server's own.
    AddExtension(cert, NID_basic_constraints, "critical,CA:TRUE");
    AddExtension(cert, NID_subject_alt_name, "DNS:localhost,IP:127.0.0.1");
    // Signing comes last because the signature covers every field set above.
    X509_sign(cert, key.get(), EVP_sha256());
    return {std::move(key), std::move(certificate)};
}

void WriteCertificate(X509* certificate, const std::filesystem::path& file) {
    FILE* out = std::fopen(file.c_str(), "w");
    PEM_write_X509(out, certificate);
    std::fclose(out);
}

}  // namespace

// The acceptor is built on `io`, so `io` must stay declared before it. Port 0 lets the system pick
// a free one, and listening starts at once, so a client may connect before Serve reaches accept.
struct LoopbackServer::State {
    asio::io_context io;
    tcp::acceptor acceptor{io, tcp::endpoint(asio::ip::make_address("127.0.0.1"), 0)};
    asio::ssl::context tls{asio::ssl::context::tls_server};
};

LoopbackServer::LoopbackServer(Kind kind) : _kind(kind), _state(std::make_unique<State>()) {
    if (kind != Kind::Secure) return;
    // The process id and this counter keep file names apart between test processes and between
    // servers within one.
    static std::atomic<int> made = 0;
    const auto [key, certificate] = MakeCertificate();
    // The TLS context takes its own references, so the key and certificate may be released when
    // the constructor returns.
    SSL_CTX_use_certificate(_state->tls.native_handle(), certificate.get());
    SSL_CTX_use_PrivateKey(_state->tls.native_handle(), key.get());
    _certificateFile = std::filesystem::temp_directory_path() /
                       ("vintral-loopback-" + std::to_string(getpid()) + "-" + std::to_string(++made) + ".pem");
    WriteCertificate(certificate.get(), _certificateFile);
}

// The thread uses _state and must end before the members go. A served script whose client never
// connects would keep this waiting.
LoopbackServer::~LoopbackServer() {
    Join();
    if (!_certificateFile.empty()) std::filesystem::remove(_certificateFile);
}

std::string LoopbackServer::Url(const std::string& pathAndQuery) const {
    const uint16_t port = _state->acceptor.local_endpoint().port();
    return _kind == Kind::Secure ? "wss://localhost:" + std::to_string(port) + pathAndQuery
                                 : "ws://127.0.0.1:" + std::to_string(port) + pathAndQuery;
}

// Waits for the previous script first, as assigning over a running std::thread would terminate the
// program.
void LoopbackServer::Serve(std::function<void(Peer&)> script) {
    Join();
    _thread = std::thread([this, script = std::move(script)] {
        // An exception that escaped the thread's function would end the whole process.
        try {
            tcp::socket socket(_state->io);
            _state->acceptor.accept(socket);
            // Answers the request with a reply that is no upgrade and returns, so the script is
            // never called for this kind.
            if (_kind == Kind::GarbledHandshake) {
                std::array<char, 4096> request{};
                socket.read_some(asio::buffer(request));
                asio::write(socket, asio::buffer(std::string("HTTP/1.1 200 OK\r\nnonsense\r\n\r\n\x01\x02")));
                return;
            }
            if (_kind == Kind::Secure) {
                asio::ssl::stream<tcp::socket> tls(std::move(socket), _state->tls);
                // TLS has to be set up before the upgrade request can be read through it.
                tls.handshake(asio::ssl::stream_base::server);
                PeerOf<asio::ssl::stream<tcp::socket>> peer(std::move(tls));
                peer.Accept();
                script(peer);
            } else {
                PeerOf<tcp::socket> peer(std::move(socket));
                peer.Accept();
                script(peer);
            }
        } catch (const std::exception&) {
            // The client went away: the script ends there.
        }
    });
}

// Does nothing when no script was started or it was already joined, so repeated calls are fine.
void LoopbackServer::Join() {
    if (_thread.joinable()) _thread.join();
}

// Lets the system choose a port, then gives it up again as the acceptor closes on return.
uint16_t LoopbackServer::ClosedPort() {
    asio::io_context io;
    tcp::acceptor acceptor(io, tcp::endpoint(asio::ip::make_address("127.0.0.1"), 0));
    return acceptor.local_endpoint().port();
}
