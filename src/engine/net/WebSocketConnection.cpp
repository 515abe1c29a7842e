/*
 * Runs one web-socket connection with Boost.Beast on a thread of its own and hands the results to
 * the main thread. Connect, SendText and Close store their callback under a number in Begin, then
 * post work to the Core's io context, where a StreamSession does it. An operation comes back
 * through Settle and a received piece through Deliver; both look the connection up by id in Live,
 * so one that is gone is simply not found. `busy` counts unsettled operations, which lets Step
 * wait for them. Abandon joins the thread before it frees the session that the thread uses.
 */
#include "engine/net/WebSocketConnection.h"

#include <array>
#include <atomic>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>

#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/ssl.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/ssl.hpp>
#include <boost/beast/websocket.hpp>
#include <boost/beast/websocket/ssl.hpp>

#include "engine/core/Log.h"
#include "engine/core/Strings.h"
#include "engine/core/Threads.h"

namespace engine {
namespace {

namespace asio = boost::asio;
namespace beast = boost::beast;
namespace websocket = beast::websocket;
using tcp = asio::ip::tcp;
using boost::system::error_code;
using State = WebSocketConnection::State;
using Received = WebSocketConnection::Received;

constexpr auto ConnectTimeout = std::chrono::seconds(30);
/// A silent server is pinged after half of this, and dropped after all of it.
constexpr auto IdleTimeout = std::chrono::seconds(60);
constexpr size_t SendBufferSize = 65536;
/// A headless step waits no longer than this for a socket, even when its peer has stopped reading.
constexpr auto LongestJoin = ConnectTimeout + std::chrono::seconds(5);

const char* const PlainIsForLoopback = "Plain ws is only for loopback hosts; use wss";

/// Where a URL leads. Parsing refuses what would change the request line: spaces, control characters, user info.
struct Target {
    bool isSecure = false;
    std::string host;
    std::string port;
    /// The Host header: the URL's authority as it stands.
    std::string authority;
    std::string pathAndQuery;
};

bool IsPort(std::string_view text) {
    // Five digits at most keep std::stoi from overflowing. "99999" passes this line and is refused
    // by the range below, as is "0".
    if (text.empty() || text.size() > 5 || !std::all_of(text.begin(), text.end(), ::isdigit)) return false;
    const int port = std::stoi(std::string(text));
    return port > 0 && port <= 65535;
}

std::optional<Target> ParseUrl(std::string_view url) {
    if (std::any_of(url.begin(), url.end(), [](unsigned char c) { return c <= ' ' || c == 0x7f; })) return {};
    const size_t schemeEnd = url.find("://");
    if (schemeEnd == std::string_view::npos) return {};
    const std::string scheme = ToLower(url.substr(0, schemeEnd));
    if (scheme != "ws" && scheme != "wss") return {};

    Target target{.isSecure = scheme == "wss"};
    std::string_view rest = url.substr(schemeEnd + 3);
    rest = rest.substr(0, rest.find('#'));
    // npos is the largest size_t, so the minimum is whichever of the two characters comes first,
    // or npos when there is neither.
    const size_t authorityEnd = std::min(rest.find('/'), rest.find('?'));
    target.authority = rest.substr(0, authorityEnd);
    if (authorityEnd != std::string_view::npos) target.pathAndQuery = rest.substr(authorityEnd);
    // The request line needs a path: an empty one becomes "/", and "?a=1" becomes "/?a=1".
    if (target.pathAndQuery.empty() || target.pathAndQuery[0] == '?') target.pathAndQuery.insert(0, "/");
    if (target.authority.find('@') != std::string::npos) return {};

    std::string_view authority = target.authority;
    std::string_view portText;
    // An IPv6 address has colons of its own, so the port is looked for only after the bracket:
    // "[::1]:8080" gives the host "::1" and the port "8080".
    if (authority.starts_with('[')) {
        const size_t close = authority.find(']');
        if (close == std::string_view::npos) return {};
        target.host = authority.substr(1, close - 1);
        const std::string_view after = authority.substr(close + 1);
        if (!after.empty() && !after.starts_with(':')) return {};
        if (!after.empty()) portText = after.substr(1);
    } else {
        const size_t colon = authority.rfind(':');
        target.host = authority.substr(0, colon);
        if (colon != std::string_view::npos) portText = authority.substr(colon + 1);
    }
    if (target.host.empty()) return {};
    // A colon with nothing after it counts as no port and also gets the scheme's default.
    if (portText.empty()) {
        target.port = target.isSecure ? "443" : "80";
    } else if (IsPort(portText)) {
        target.port = portText;
    } else {
        return {};
    }
    return target;
}

bool IsAddress(const std::string& host) {
    error_code error;
    asio::ip::make_address(host, error);
    return !error;
}

// Nothing is resolved here. Apart from loopback addresses only the name "localhost" passes, and
// StreamSession::Open later checks what that resolves to.
bool IsLoopbackName(const std::string& host) {
    error_code error;
    const asio::ip::address address = asio::ip::make_address(host, error);
    return error ? ToLower(host) == "localhost" : address.is_loopback();
}

std::string Describe(const error_code& error) {
    return error.message();
}

}  // namespace

/// What the socket's thread shares with the main thread.
struct WebSocketConnection::Core {
    class Session;
    template <class Next>
    class StreamSession;

    /// On the socket's thread: hands the end of an operation to the main thread.
    void Settle(uint64_t operation, std::string error);
    void Deliver(Received received);

    uint64_t id = 0;
    // Atomic, because the socket's thread and the main thread both read and write it without the
    // mutex.
    std::atomic<State> state = State::NeverStarted;
    std::mutex mutex;
    std::condition_variable idle;
    // Operations begun and not yet settled, guarded by `mutex`: Begin adds one, Settle takes one
    // away, and Abandon sets it to zero.
    int busy = 0;

    asio::io_context io;
    // Keeps io.run() from returning whenever there is nothing to do, so the thread stays until
    // Abandon stops the context.
    asio::executor_work_guard<asio::io_context::executor_type> work{io.get_executor()};
    std::optional<asio::ssl::context> tls;
    /// Made on the main thread before the socket's thread starts; then used there alone, until the thread has ended.
    std::unique_ptr<Session> session;
    std::thread thread;
};

class WebSocketConnection::Core::Session {
public:
    // A text or a close. Both share one queue, so a close goes out after the texts queued before
    // it.
    struct Outgoing {
        uint64_t operation = 0;
        bool isClose = false;
        std::string text;
        websocket::close_reason reason;
    };

    virtual ~Session() = default;
    virtual void Open(uint64_t operation, std::map<std::string, std::string> headers) = 0;
    virtual void Queue(Outgoing outgoing) = 0;
};

template <class Next>
class WebSocketConnection::Core::StreamSession final : public Session {
public:
    static constexpr bool IsSecure = !std::is_same_v<Next, beast::tcp_stream>;

    // The arguments build the stream: the io context alone for a plain one, the io context and the
    // TLS context for a secure one.
    template <class... Arguments>
    StreamSession(Core& core, Target target, Arguments&... arguments)
        : _core(core), _target(std::move(target)), _resolver(core.io), _socket(arguments...) {}

    void Open(uint64_t operation, std::map<std::string, std::string> headers) override {
        // Kept in a member because the decorator reads them only later, when the upgrade request
        // is built.
        _headers = std::move(headers);
        _resolver.async_resolve(_target.host, _target.port,
                                [this, operation](error_code error, const tcp::resolver::results_type& results) {
                                    if (error) return Fail(operation, Describe(error));
                                    std::vector<tcp::endpoint> endpoints;
                                    for (const auto& entry : results) {
                                        // Even "localhost" may resolve to something else, so a
                                        // plain connection keeps only loopback endpoints and fails
                                        // when none is left.
                                        if (IsSecure || entry.endpoint().address().is_loopback())
                                            endpoints.push_back(entry.endpoint());
                                    }
                                    if (endpoints.empty()) return Fail(operation, PlainIsForLoopback);
                                    // One limit of 30 seconds covers both the TCP connect and the
                                    // TLS handshake, as it is not set again between them.
                                    beast::get_lowest_layer(_socket).expires_after(ConnectTimeout);
                                    beast::get_lowest_layer(_socket).async_connect(
                                        endpoints, [this, operation](error_code error, const tcp::endpoint&) {
                                            if (error) return Fail(operation, Describe(error));
                                            Secure(operation);
                                        });
                                });
    }

    void Queue(Outgoing outgoing) override {
        _outgoing.push_back(std::move(outgoing));
        Pump();
    }

private:
    void Secure(uint64_t operation) {
        if constexpr (IsSecure) {
            auto& tls = _socket.next_layer();
            // The server name extension carries host names only, so it is left out when the host
            // is an address.
            if (!IsAddress(_target.host)) SSL_set_tlsext_host_name(tls.native_handle(), _target.host.c_str());
            tls.set_verify_mode(asio::ssl::verify_peer);
            // Besides the certificate chain, the certificate must match the host in the URL. This
            // has to be set before the handshake starts.
            tls.set_verify_callback(asio::ssl::host_name_verification(_target.host));
            tls.async_handshake(asio::ssl::stream_base::client, [this, operation](error_code error) {
                if (error) return Fail(operation, Describe(error));
                Handshake(operation);
            });
        } else {
            Handshake(operation);
        }
    }

    void Handshake(uint64_t operation) {
        // From here the web-socket stream keeps its own time-outs. The limit set for connecting
        // would otherwise still run and cut a working connection.
        beast::get_lowest_layer(_socket).expires_never();
        websocket::stream_base::timeout timeout{};
        timeout.handshake_timeout = ConnectTimeout;
        timeout.idle_timeout = IdleTimeout;
        timeout.keep_alive_pings = true;
        _socket.set_option(timeout);
        _socket.set_option(websocket::stream_base::decorator([this](websocket::request_type& request) {
            for (const auto& [name, value] : _headers) request.set(name, value);
        }));
        _socket.write_buffer_bytes(SendBufferSize);
        _socket.read_message_max(LargestMessage);
        _socket.async_handshake(_target.authority, _target.pathAndQuery, [this, operation](error_code error) {
            if (error) return Fail(operation, Describe(error));
            // The state changes before Settle posts the callback, so the callback does not find
            // Connecting. Reading starts after that, which puts the opening ahead of the first
            // piece.
            _core.state = State::Open;
            _core.Settle(operation, "");
            Read();
        });
    }

    void Fail(uint64_t operation, std::string error) {
        _core.state = State::Closed;
        _core.Settle(operation, std::move(error));
    }

    void Read() {
        // Each read gives at most one buffer of a message, so a long message arrives as several
        // pieces, the last with `endsMessage` set. The bytes are copied out before the next read
        // reuses the buffer.
        _socket.async_read_some(asio::buffer(_buffer), [this](error_code error, size_t size) {
            if (error) return EndReading(error);
            _core.Deliver({.kind = _socket.got_text() ? Received::Kind::Text : Received::Kind::Binary,
                           .bytes = std::string(_buffer.data(), size),
                           .endsMessage = _socket.is_message_done()});
            Read();
        });
    }

    void EndReading(const error_code& error) {
        _core.state = State::Closed;
        if (error == websocket::error::closed) {
            const websocket::close_reason& reason = _socket.reason();
            std::optional<uint16_t> status;
            // `none` means that the close frame had no status; it is passed on as an empty
            // optional, not as a number.
            if (reason.code != websocket::close_code::none) status = reason.code;
            return _core.Deliver({.kind = Received::Kind::Close, .closeStatus = status});
        }
        const bool isProtocolError = error == websocket::condition::protocol_violation;
        _core.Deliver({.kind = isProtocolError ? Received::Kind::ProtocolError : Received::Kind::Error,
                       .bytes = Describe(error)});
        error_code ignored;
        // After an error other than a close frame, closing the TCP socket makes a write still
        // under way fail, so its operation is settled too.
        beast::get_lowest_layer(_socket).socket().close(ignored);
    }

    void Pump() {
        // Beast allows one write at a time, so the rest wait in the queue until `finished` calls
        // Pump again.
        if (_isWriting || _outgoing.empty()) return;
        _isWriting = true;
        // The write reads from this element until it ends. A deque does not move its elements on
        // push_back, so texts queued meanwhile leave the reference valid.
        Outgoing& next = _outgoing.front();
        // The extra parameters let one handler serve both async_close, which gives an error alone,
        // and async_write, which adds a byte count.
        const auto finished = [this](error_code error, auto&&...) {
            const Outgoing done = std::move(_outgoing.front());
            _outgoing.pop_front();
            _isWriting = false;
            if (done.isClose) _core.state = State::Closed;
            _core.Settle(done.operation, error ? Describe(error) : "");
            Pump();
        };
        if (next.isClose) {
            // Only Open becomes Closing, so a connection that the reading side has already marked
            // Closed does not come back to life.
            if (_core.state == State::Open) _core.state = State::Closing;
            _socket.async_close(next.reason, finished);
        } else {
            _socket.text(true);
            _socket.async_write(asio::buffer(next.text), finished);
        }
    }

    Core& _core;
    Target _target;
    tcp::resolver _resolver;
    websocket::stream<Next> _socket;
    std::map<std::string, std::string> _headers;
    std::array<char, ReceiveBufferSize> _buffer{};
    std::deque<Outgoing> _outgoing;
    bool _isWriting = false;
};

namespace {

// Numbers are not used again, so a step posted for an old connection cannot reach a newer one.
// There is no lock: connections are made on the main thread.
uint64_t lastConnectionId = 0;

/// The connections alive now, by id, so that what a socket's thread posts finds its connection or nothing. It is not
/// a Static: the connections take themselves out, and may outlive the app that made them.
std::map<uint64_t, WebSocketConnection*>& Live() {
    static std::map<uint64_t, WebSocketConnection*> live;
    return live;
}

}  // namespace

void WebSocketConnection::Core::Settle(uint64_t operation, std::string error) {
    // Captures the id and not the Core, which may be gone when this runs.
    Threads::PostToMain([id = id, operation, error = std::move(error)] {
        const auto connection = Live().find(id);
        if (connection != Live().end()) connection->second->Finish(operation, error);
    });
    const std::lock_guard lock(mutex);
    // Lowered after the post above, so when Step sees zero the result is already waiting on the
    // main thread.
    if (--busy == 0) idle.notify_all();
}

void WebSocketConnection::Core::Deliver(Received received) {
    Threads::PostToMain([id = id, received = std::move(received)] {
        const auto connection = Live().find(id);
        if (connection == Live().end() || !connection->second->_receive) return;
        // A copy, since the listener may drop the connection.
        const auto receive = connection->second->_receive;
        receive(received);
    });
}

const char* WebSocketConnection::NameOf(State state) {
    switch (state) {
        case State::NeverStarted: return "NeverStarted";
        case State::Connecting: return "Connecting";
        case State::Open: return "Open";
        case State::Closing: return "Closing";
        case State::Closed: return "Closed";
    }
    return "Unknown";
}

WebSocketConnection::WebSocketConnection(std::function<void(const Received&)> receive)
    : _core(std::make_shared<Core>()), _receive(std::move(receive)) {
    _core->id = ++lastConnectionId;
    Live()[_core->id] = this;
}

WebSocketConnection::~WebSocketConnection() {
    // The callbacks that Abandon returns are dropped here uncalled. An owner that wants them to
    // end calls Abandon itself first.
    Abandon();
    Live().erase(_core->id);
}

WebSocketConnection::State WebSocketConnection::GetState() const {
    return _core->state;
}

// Stores the callback before any work is posted, so Finish can find it. Each Begin needs one
// Settle, or Step waits for this operation until its limit.
uint64_t WebSocketConnection::Begin(Done done) {
    static uint64_t lastOperation = 0;
    const uint64_t operation = ++lastOperation;
    _pending.emplace(operation, std::move(done));
    const std::lock_guard lock(_core->mutex);
    ++_core->busy;
    return operation;
}

void WebSocketConnection::Finish(uint64_t operation, const std::string& error) {
    // Taken out before the call: the callback then lives in this local, and may destroy the
    // connection while it runs. After Abandon there is no entry, so a late result does nothing.
    const auto entry = _pending.extract(operation);
    if (entry && entry.mapped()) entry.mapped()(error);
}

void WebSocketConnection::Connect(const std::string& url, const std::map<std::string, std::string>& headers,
                                  Done done) {
    const uint64_t operation = Begin(std::move(done));
    // A refusal goes through Settle like any other result, so `done` is not called from inside
    // Connect but in a posted step.
    if (_core->state != State::NeverStarted) return _core->Settle(operation, "The socket was used before");
    _core->state = State::Connecting;
    const std::optional<Target> target = ParseUrl(url);
    const char* refusal = !target                                              ? "The address is not a web-socket URL"
                          : !target->isSecure && !IsLoopbackName(target->host) ? PlainIsForLoopback
                                                                               : nullptr;
    if (refusal) {
        _core->state = State::Closed;
        return _core->Settle(operation, refusal);
    }

    if (target->isSecure) {
        _core->tls.emplace(asio::ssl::context::tls_client);
        _core->tls->set_default_verify_paths();
        _core->session = std::make_unique<Core::StreamSession<beast::ssl_stream<beast::tcp_stream>>>(
            *_core, *target, _core->io, *_core->tls);
    } else {
        _core->session = std::make_unique<Core::StreamSession<beast::tcp_stream>>(*_core, *target, _core->io);
    }
    // The thread holds a bare pointer to the Core, which is why Abandon must join it before the
    // Core can go. An exception leaving a thread would end the whole process, so it is caught and
    // logged.
    _core->thread = std::thread([core = _core.get()] {
        try {
            core->io.run();
        } catch (const std::exception& error) {
            Log::Error("[WebSocketConnection] The socket's thread stopped: {}", error.what());
        }
    });
    asio::post(_core->io, [session = _core->session.get(), operation, headers] { session->Open(operation, headers); });
}

void WebSocketConnection::SendText(std::string text, Done done) {
    const uint64_t operation = Begin(std::move(done));
    // There is no session before Connect has accepted an address, nor after Abandon.
    if (!_core->session) return _core->Settle(operation, "The socket is not open");
    asio::post(_core->io, [session = _core->session.get(), operation, text = std::move(text)]() mutable {
        session->Queue({.operation = operation, .text = std::move(text)});
    });
}

void WebSocketConnection::Close(uint16_t status, std::string reason, Done done) {
    const uint64_t operation = Begin(std::move(done));
    if (!_core->session) return _core->Settle(operation, "The socket is not open");
    asio::post(_core->io, [session = _core->session.get(), operation, status, reason = std::move(reason)] {
        session->Queue(
            {.operation = operation, .isClose = true, .reason = {static_cast<websocket::close_code>(status), reason}});
    });
}

std::vector<WebSocketConnection::Done> WebSocketConnection::Abandon() {
    if (_core->thread.joinable()) {
        // stop() lets a handler that is already running finish and starts no other. Only after the
        // join is it certain that nothing uses the session.
        _core->io.stop();
        _core->thread.join();
    }
    _core->session.reset();
    if (_core->state != State::NeverStarted) _core->state = State::Closed;
    {
        const std::lock_guard lock(_core->mutex);
        // The operations given up here will not be settled, so the count is cleared and Step does
        // not wait for them.
        _core->busy = 0;
    }
    _core->idle.notify_all();
    _receive = nullptr;

    std::vector<Done> unfinished;
    // Returned and not called, so the caller decides how they end; WebSocketClient calls each with
    // an error.
    for (auto& [operation, done] : _pending) unfinished.push_back(std::move(done));
    _pending.clear();
    return unfinished;
}

void WebSocketConnection::Step(bool waitForWork) {
    if (!waitForWork) return;
    for (const auto& [id, connection] : Live()) {
        Core& core = *connection->_core;
        std::unique_lock lock(core.mutex);
        // Waits for each connection in turn, up to 30 + 5 = 35 seconds. The map stays as it is
        // meanwhile, because the results are only posted and their callbacks run in a later step.
        core.idle.wait_for(lock, LongestJoin, [&] { return core.busy == 0; });
    }
}

}  // namespace engine
