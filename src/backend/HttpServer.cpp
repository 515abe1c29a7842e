#include "backend/HttpServer.h"

#include <atomic>
#include <cstring>
#include <deque>
#include <list>
#include <map>
#include <mutex>
#include <optional>
#include <set>
#include <thread>

#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/steady_timer.hpp>
#include <boost/beast/core/buffers_to_string.hpp>
#include <boost/beast/core/flat_buffer.hpp>
#include <boost/beast/core/string.hpp>
#include <boost/beast/core/tcp_stream.hpp>
#include <boost/beast/http.hpp>
#include <boost/beast/websocket.hpp>
#include <netinet/tcp.h>
#include <sys/resource.h>

#include "backend/Limits.h"
#include "backend/Refusal.h"
#include "backend/Sockets.h"

namespace backend {
namespace {

namespace asio = boost::asio;
namespace beast = boost::beast;
namespace wire = boost::beast::http;
namespace websocket = boost::beast::websocket;
using asio::ip::tcp;
using boost::system::error_code;
using namespace engine::http;

using WireRequest = wire::request<wire::string_body>;
using WireResponse = wire::response<wire::string_body>;

constexpr int LargestWireStatus = 999;
// Frames waiting for a client that reads too slowly; beyond them it is closed.
constexpr size_t MostQueuedFrames = 256;
// How long the acceptor rests when the system will not give it a connection, as when descriptors have run out.
constexpr auto AcceptRest = std::chrono::milliseconds(50);
// How long a web socket that the server closes may take to answer the close before its connection is dropped.
constexpr auto CloseGrace = std::chrono::seconds(1);
// Descriptors kept back from the connections' share, for the store's files, the log and the acceptor.
constexpr size_t SpareDescriptors = 32;

size_t MostConnections(size_t wanted) {
    rlimit limit{};
    if (getrlimit(RLIMIT_NOFILE, &limit) != 0 || limit.rlim_cur == RLIM_INFINITY) return wanted;
    const size_t room = limit.rlim_cur > SpareDescriptors * 2 ? limit.rlim_cur - SpareDescriptors : limit.rlim_cur / 2;
    return std::min(wanted, room);
}

std::optional<Method> MethodOf(wire::verb verb) {
    switch (verb) {
        case wire::verb::get: return Method::Get;
        case wire::verb::post: return Method::Post;
        case wire::verb::put: return Method::Put;
        default: return {};
    }
}

Request FromWire(const WireRequest& received, Method method) {
    Request request{.method = method, .url = received.target(), .body = received.body()};
    for (const auto& field : received) request.headers.emplace(field.name_string(), field.value());
    return request;
}

Response Ask(const Handler& handler, const WireRequest& received) {
    const std::optional<Method> method = MethodOf(received.method());
    if (!method) return ErrorReply(405, ErrorCode::WrongMethod, "The server takes GET, POST and PUT");
    const Request request = FromWire(received, *method);
    try {
        return handler(request);
    } catch (const std::exception&) {
        return ErrorReply(500, ErrorCode::Failed, "The server failed on this request");
    }
}

WireResponse ToWire(Response response, bool keepAlive) {
    WireResponse sent;
    const bool isLong = response.status > LargestWireStatus;
    sent.result(isLong ? 400 : response.status);
    if (isLong) sent.set(LongStatusHeader, std::to_string(response.status));
    sent.set(wire::field::content_type, "application/json");
    sent.keep_alive(keepAlive);
    sent.body() = std::move(response.body);
    sent.prepare_payload();
    return sent;
}

/// What a request that cannot be read is answered with; nothing for a client that has gone or never began.
std::optional<Response> RefusalOf(const error_code& error, bool hasBegun) {
    if (error == wire::error::end_of_stream || error == asio::error::eof) {
        if (!hasBegun) return std::nullopt;
        return ErrorReply(400, ErrorCode::BadRequest, "The request was cut off");
    }
    if (error == beast::error::timeout) {
        if (!hasBegun) return std::nullopt;
        return ErrorReply(408, ErrorCode::TooSlow, "The request took too long to arrive");
    }
    if (error == wire::error::header_limit) return ErrorReply(431, ErrorCode::TooLarge, "The headers are too large");
    if (error == wire::error::body_limit) return ErrorReply(413, ErrorCode::TooLarge, "The body is too large");
    if (error.category() == make_error_code(wire::error::bad_target).category() ||
        error == wire::error::buffer_overflow) {
        return ErrorReply(400, ErrorCode::BadRequest, "The request is not HTTP/1.1: " + error.message());
    }
    return std::nullopt;
}

/// As `ClientOf`.
asio::ip::address ClientOfAddress(const asio::ip::address& address) {
    if (!address.is_v6()) return address;
    const asio::ip::address_v6 v6 = address.to_v6();
    if (v6.is_v4_mapped()) return asio::ip::make_address_v4(asio::ip::v4_mapped, v6);
    if (v6.is_link_local()) return address;
    asio::ip::address_v6::bytes_type bytes = v6.to_bytes();
    std::fill(bytes.begin() + 8, bytes.end(), 0);
    return asio::ip::address_v6(bytes);
}

class SocketSession;

/// What the connections of one server share: the web sockets, in all and of each client address, which hold their
/// descriptors as long as they live and count against the cap of connections as requests do. When the sockets' share
/// is full, the address that holds the most makes room for an address that holds fewer, so that each keeps its share
/// however many players one address has. A socket that makes way keeps its descriptor until its client answers the
/// close or its grace ends, so it counts against the connections till then, and so few of them at once are let be
/// that the sockets never hold more descriptors than their share and a few. A socket may end on any thread.
struct Room {
    /// Whether one more socket of `from` may be had; when it may, the socket that makes way for it, if one must, which
    /// leaves its address's count and is closed by the caller. Counts the new one, which `Hold` then names.
    std::optional<std::shared_ptr<SocketSession>> TakeSocket(const asio::ip::address& from);
    /// The socket that `TakeSocket` counted.
    void Hold(const asio::ip::address& from, const std::shared_ptr<SocketSession>& socket) {
        const std::scoped_lock guard(_guard);
        OfAddress& own = _socketsOf[from];
        --own.coming;
        own.held.emplace_back(socket.get(), socket);
    }
    /// Of one that ends.
    void GiveBackSocket(const asio::ip::address& from, const SocketSession* socket) {
        const std::scoped_lock guard(_guard);
        if (_leaving.erase(socket) > 0) {
            --sockets;
            return;
        }
        const auto found = _socketsOf.find(from);
        if (found == _socketsOf.end()) return;
        std::vector<Held>& held = found->second.held;
        const auto at = std::ranges::find(held, socket, &Held::first);
        if (at == held.end()) return;
        held.erase(at);
        Forget(found);
    }

    /// Every socket that holds a descriptor, those that make way among them.
    std::atomic<size_t> sockets = 0;
    /// Of those that do not make way.
    size_t mostSockets = 1;
    /// Of those that make way, at once: beyond them a socket is refused, until they have gone.
    size_t mostLeaving = 0;
    std::chrono::milliseconds quietSocketLifetime{};

private:
    using Held = std::pair<const SocketSession*, std::weak_ptr<SocketSession>>;
    struct OfAddress {
        std::vector<Held> held;
        /// Counted, not yet held.
        size_t coming = 0;
        size_t Count() const { return held.size() + coming; }
    };

    void Forget(std::map<asio::ip::address, OfAddress>::iterator address) {
        --sockets;
        if (address->second.Count() == 0) _socketsOf.erase(address);
    }

    std::mutex _guard;
    std::map<asio::ip::address, OfAddress> _socketsOf;
    std::set<const SocketSession*> _leaving;
};

/// A web socket that the hub admitted: what the client sends goes to the hub, and what the hub sends leaves in order.
/// One that sends nothing that the hub takes for the room's quiet lifetime, though it may ping or send frames that the
/// hub denies, is closed. Made only for a socket that the room has taken.
class SocketSession : public std::enable_shared_from_this<SocketSession> {
public:
    SocketSession(tcp::socket socket, asio::ip::address from, SocketHub& hub, Room& room)
        : _socket(std::move(socket)), _quiet(_socket.get_executor()), _hub(hub), _room(room), _from(std::move(from)) {}
    ~SocketSession() { _room.GiveBackSocket(_from, this); }

    /// When the hub last took a message of it, or when it opened.
    std::chrono::steady_clock::time_point LastTalk() const { return _lastTalk.load(); }

    void Accept(const WireRequest& upgrade, SocketIdentity who) {
        // A chat's frames are small and come in pairs (a message, then its acknowledgement): none waits for the
        // client's acknowledgement of the one before.
        error_code ignored;
        beast::get_lowest_layer(_socket).socket().set_option(tcp::no_delay(true), ignored);
        _socket.set_option(websocket::stream_base::timeout::suggested(beast::role_type::server));
        _socket.read_message_max(Limits::LargestFrame);
        _socket.async_accept(upgrade, [self = shared_from_this(), who = std::move(who)](error_code error) mutable {
            if (error) return;
            const std::weak_ptr<SocketSession> weak = self;
            self->_number = self->_hub.Open(std::move(who), {.send =
                                                                 [weak](std::string text) {
                                                                     if (const auto alive = weak.lock()) {
                                                                         alive->Send(std::move(text));
                                                                     }
                                                                 },
                                                             .close =
                                                                 [weak](std::string reason) {
                                                                     if (const auto alive = weak.lock()) {
                                                                         alive->Close(std::move(reason));
                                                                     }
                                                                 }});
            self->Hush();
            self->Read();
        });
    }

    /// From any thread.
    void Close(std::string reason) {
        asio::post(_socket.get_executor(), [self = shared_from_this(), reason = std::move(reason)] {
            if (self->_isClosing) return;
            self->_isClosing = true;
            self->_socket.async_close({websocket::close_code::going_away, reason}, [self](error_code) {});
            // A client that does not answer the close keeps its descriptor only a moment.
            self->_quiet.expires_after(CloseGrace);
            self->_quiet.async_wait([weak = self->weak_from_this()](error_code error) {
                const std::shared_ptr<SocketSession> alive = weak.lock();
                if (error || !alive) return;
                error_code ignored;
                beast::get_lowest_layer(alive->_socket).socket().close(ignored);
            });
        });
    }

private:
    void Read() {
        _socket.async_read(_buffer, [self = shared_from_this()](error_code error, size_t) {
            if (error) {
                self->_quiet.cancel();
                return self->_hub.Closed(self->_number);
            }
            const std::string text = beast::buffers_to_string(self->_buffer.data());
            self->_buffer.consume(self->_buffer.size());
            if (self->_hub.Receive(self->_number, text)) self->Hush();
            self->Read();
        });
    }

    /// From now, the quiet lifetime. A ping is answered by the stream itself, and is not a message; nor is a frame that
    /// the hub denies, which anyone could send to keep a socket.
    void Hush() {
        if (_isClosing) return;
        _lastTalk = std::chrono::steady_clock::now();
        _quiet.expires_after(_room.quietSocketLifetime);
        _quiet.async_wait([weak = weak_from_this()](error_code error) {
            const std::shared_ptr<SocketSession> self = weak.lock();
            if (!error && self) self->Close("The socket sent no message for too long");
        });
    }

    /// From any thread.
    void Send(std::string text) {
        asio::post(_socket.get_executor(), [self = shared_from_this(), text = std::move(text)]() mutable {
            if (self->_queue.size() >= MostQueuedFrames) return self->Close("The client reads too slowly");
            self->_queue.push_back(std::move(text));
            if (self->_queue.size() == 1) self->WriteNext();
        });
    }

    void WriteNext() {
        _socket.text(true);
        _socket.async_write(asio::buffer(_queue.front()), [self = shared_from_this()](error_code error, size_t) {
            if (error) return;
            self->_queue.pop_front();
            if (!self->_queue.empty()) self->WriteNext();
        });
    }

    websocket::stream<beast::tcp_stream> _socket;
    asio::steady_timer _quiet;
    SocketHub& _hub;
    Room& _room;
    asio::ip::address _from;
    beast::flat_buffer _buffer;
    std::deque<std::string> _queue;
    uint64_t _number = 0;
    bool _isClosing = false;
    std::atomic<std::chrono::steady_clock::time_point> _lastTalk = std::chrono::steady_clock::now();
};

std::optional<std::shared_ptr<SocketSession>> Room::TakeSocket(const asio::ip::address& from) {
    // Let go only after the guard: a socket looked at may have no other owner left by then, and its end takes the
    // guard.
    std::shared_ptr<SocketSession> makingWay;
    std::vector<std::shared_ptr<SocketSession>> looked;
    const std::scoped_lock guard(_guard);
    OfAddress& own = _socketsOf[from];
    if (sockets - _leaving.size() >= mostSockets) {
        if (_leaving.size() >= mostLeaving) {
            if (own.Count() == 0) _socketsOf.erase(from);
            return std::nullopt;
        }
        // Of the address that holds the most, if it holds two more than this one, so that it still holds as many as
        // this one will: its socket that has been quiet the longest.
        auto heaviest = _socketsOf.end();
        for (auto at = _socketsOf.begin(); at != _socketsOf.end(); ++at) {
            if (at->second.Count() >= own.Count() + 2 &&
                (heaviest == _socketsOf.end() || at->second.Count() > heaviest->second.Count())) {
                heaviest = at;
            }
        }
        if (heaviest == _socketsOf.end()) {
            if (own.Count() == 0) _socketsOf.erase(from);
            return std::nullopt;
        }
        std::vector<Held>& held = heaviest->second.held;
        auto quietest = held.end();
        for (auto at = held.begin(); at != held.end(); ++at) {
            std::shared_ptr<SocketSession> socket = at->second.lock();
            if (!socket) continue;
            looked.push_back(socket);
            if (!makingWay || socket->LastTalk() < makingWay->LastTalk()) {
                makingWay = socket;
                quietest = at;
            }
        }
        // Every one of them is ending, and gives its room back in a moment.
        if (!makingWay) {
            if (own.Count() == 0) _socketsOf.erase(from);
            return std::nullopt;
        }
        held.erase(quietest);
        // Its address, which held two more than this one, keeps an entry; the socket keeps its descriptor a moment.
        _leaving.insert(makingWay.get());
    }
    ++_socketsOf[from].coming;
    ++sockets;
    return makingWay;
}

/// One client's connection: its requests, one after another, and their answers.
class Session : public std::enable_shared_from_this<Session> {
public:
    /// What it is doing, which decides whether it may make way for another connection, and in which turn.
    enum class Phase {
        /// Waiting for a request, or between two, having sent nothing of it: the first to go.
        Silent,
        /// Its request is arriving: it goes only when no silent one is left.
        Begun,
        /// Its request is answered, or it is being refused: it finishes.
        Busy,
    };

    Session(tcp::socket socket, asio::ip::address from, const Handler& handler, SocketHub* sockets, Room& room,
            std::chrono::milliseconds readDeadline)
        : _socket(std::move(socket)),
          _from(std::move(from)),
          _deadline(_socket.get_executor()),
          _handler(handler),
          _sockets(sockets),
          _room(room),
          _readDeadline(readDeadline) {}

    void Start() { ReadHeader(); }
    const asio::ip::address& From() const { return _from; }

    /// In which turn it makes way for another connection, the lowest first: one that has sent nothing, then one that
    /// has sent less than a request line, as no client's first packet does however slow its link, then one whose
    /// request is further on. None while it is answered.
    std::optional<int> TurnToMakeWay() {
        switch (_phase) {
            case Phase::Silent: return 0;
            case Phase::Begun: return HasSentALine() ? 2 : 1;
            case Phase::Busy: return std::nullopt;
        }
        return std::nullopt;
    }
    void End() {
        error_code ignored;
        _deadline.cancel();
        _socket.shutdown(tcp::socket::shutdown_both, ignored);
        _socket.close(ignored);
    }

private:
    /// Whether the whole request line of its request has come: the parser has read it, or, when it came in pieces,
    /// waits for the end of the headers with the line in the buffer.
    bool HasSentALine() {
        if (!_hasSentALine) {
            const asio::const_buffer bytes = _buffer.cdata();
            _hasSentALine =
                !_parser->get().method_string().empty() || std::memchr(bytes.data(), '\n', bytes.size()) != nullptr;
        }
        return _hasSentALine;
    }

    /// Past the deadline, what the socket is doing is given up, and the request is refused as too slow.
    void Limit() {
        _deadline.expires_after(_readDeadline);
        _deadline.async_wait([self = shared_from_this()](error_code error) {
            if (error) return;
            self->_isLate = true;
            error_code ignored;
            self->_socket.cancel(ignored);
        });
    }

    void ReadHeader() {
        _parser.emplace();
        _hasSentALine = false;
        _parser->header_limit(Limits::LargestHeader);
        _parser->body_limit(Limits::LargestBody);
        Limit();
        // Begun as soon as a byte of it has come, which may be before the connection was taken.
        error_code unknown;
        if (_buffer.size() > 0 || _socket.available(unknown) > 0) {
            _phase = Phase::Begun;
            return ReadRestOfHeader();
        }
        _phase = Phase::Silent;
        _socket.async_wait(tcp::socket::wait_read, [self = shared_from_this()](error_code error) {
            if (error) return self->Refuse(error);
            self->_phase = Phase::Begun;
            self->ReadRestOfHeader();
        });
    }

    void ReadRestOfHeader() {
        wire::async_read_header(_socket, _buffer, *_parser, [self = shared_from_this()](error_code error, size_t size) {
            self->OnHeader(error, size);
        });
    }

    /// `size`: the bytes of the request line and the headers. The parser's own limit does not always hold for all of
    /// them together (it depends on how they arrive), so the whole is measured here as well.
    void OnHeader(error_code error, size_t size) {
        if (!error && size > Limits::LargestHeader) error = wire::error::header_limit;
        if (error) return Refuse(error);
        if (beast::iequals(_parser->get()[wire::field::expect], "100-continue")) {
            _continue = std::make_shared<WireResponse>(wire::status::continue_, 11);
            wire::async_write(_socket, *_continue, [self = shared_from_this()](error_code failed, size_t) {
                if (failed) return self->End();
                self->ReadBody();
            });
            return;
        }
        ReadBody();
    }

    void ReadBody() {
        wire::async_read(_socket, _buffer, *_parser,
                         [self = shared_from_this()](error_code error, size_t) { self->OnRequest(error); });
    }

    void OnRequest(error_code error) {
        if (error) return Refuse(error);
        _phase = Phase::Busy;
        _deadline.cancel();
        const WireRequest& request = _parser->get();
        if (_sockets && websocket::is_upgrade(request)) return Upgrade(request);
        Write(ToWire(Ask(_handler, request), request.keep_alive()));
    }

    /// The token is checked before the socket is taken: a refusal is an HTTP answer like any other. Beyond the
    /// sockets' share of the connections none is taken, unless another address holding more makes way.
    void Upgrade(const WireRequest& request) {
        std::variant<SocketIdentity, Response> admitted = _sockets->Admit(FromWire(request, Method::Get));
        if (Response* refusal = std::get_if<Response>(&admitted)) return Write(ToWire(std::move(*refusal), false));
        const std::optional<std::shared_ptr<SocketSession>> taken = _room.TakeSocket(_from);
        if (!taken) {
            return Write(ToWire(ErrorReply(503, ErrorCode::Full, "The server holds as many sockets as it can"), false));
        }
        if (*taken) (*taken)->Close("The server makes room for the sockets of another address");
        const auto socket = std::make_shared<SocketSession>(std::move(_socket), _from, *_sockets, _room);
        _room.Hold(_from, socket);
        socket->Accept(request, std::get<SocketIdentity>(std::move(admitted)));
    }

    void Refuse(error_code error) {
        _phase = Phase::Busy;
        _deadline.cancel();
        if (_isLate) error = beast::error::timeout;
        const bool hasBegun = _buffer.size() > 0 || _parser->got_some();
        if (const std::optional<Response> refusal = RefusalOf(error, hasBegun)) return Write(ToWire(*refusal, false));
        End();
    }

    void Write(WireResponse response) {
        _response = std::move(response);
        _isLate = false;
        Limit();
        wire::async_write(_socket, _response, [self = shared_from_this()](error_code error, size_t) {
            self->_deadline.cancel();
            if (error || !self->_response.keep_alive()) return self->End();
            self->ReadHeader();
        });
    }

    tcp::socket _socket;
    asio::ip::address _from;
    asio::steady_timer _deadline;
    const Handler& _handler;
    SocketHub* _sockets;
    Room& _room;
    std::chrono::milliseconds _readDeadline;
    beast::flat_buffer _buffer;
    std::optional<wire::request_parser<wire::string_body>> _parser;
    WireResponse _response;
    std::shared_ptr<WireResponse> _continue;
    Phase _phase = Phase::Silent;
    bool _hasSentALine = false;
    bool _isLate = false;
};

}  // namespace

std::string ClientOf(const std::string& address) {
    error_code bad;
    const asio::ip::address read = asio::ip::make_address(address, bad);
    return bad ? "" : ClientOfAddress(read).to_string();
}

struct HttpServer::Listener {
    using Options = HttpServer::Options;

    Listener(const Options& options, Handler handler, SocketHub* sockets)
        : handler(std::move(handler)),
          sockets(sockets),
          acceptor(context, {asio::ip::make_address(options.address), options.port}),
          rest(context),
          readDeadline(options.readDeadline),
          most(MostConnections(options.mostConnections)),
          mostPerAddress(std::clamp<size_t>(options.mostConnectionsPerAddress, 1, most)) {
        room.mostSockets = std::max<size_t>(1, most * 3 / 4);
        room.mostLeaving = (most - room.mostSockets) / 2;
        room.quietSocketLifetime = options.quietSocketLifetime;
#ifdef TCP_DEFER_ACCEPT
        // Where the system has no such hold, an empty connection is the first to make way, which is all that it holds.
        if (options.silentGrace.count() > 0) {
            const int seconds = static_cast<int>(options.silentGrace.count());
            setsockopt(acceptor.native_handle(), IPPROTO_TCP, TCP_DEFER_ACCEPT, &seconds, sizeof seconds);
        }
#endif
    }

    void Accept() {
        acceptor.async_accept([this](error_code error, tcp::socket socket) {
            if (error) return Rest();
            error_code gone;
            const asio::ip::address from = ClientOfAddress(socket.remote_endpoint(gone).address());
            // One that finds no room, all being busy, is closed at once; its client may try again.
            if (!gone && MakeRoomFor(from)) {
                const auto session =
                    std::make_shared<Session>(std::move(socket), from, handler, sockets, room, readDeadline);
                sessions.push_back(session);
                session->Start();
            }
            Accept();
        });
    }

    /// Out of descriptors, or another failure of the system: an idle connection goes, and the acceptor waits a little
    /// rather than spin on the same failure.
    void Rest() {
        if (!acceptor.is_open()) return;
        if (const std::optional<asio::ip::address> heaviest = MakingWay(std::nullopt)) EndIdle(*heaviest);
        rest.expires_after(AcceptRest);
        rest.async_wait([this](error_code error) {
            if (!error) Accept();
        });
    }

    /// Ends idle connections, of the address at its cap and then of the addresses that hold the most, until one more
    /// from `from` fits under both caps, beside the sockets. False when it cannot.
    bool MakeRoomFor(const asio::ip::address& from) {
        std::erase_if(sessions, [](const std::weak_ptr<Session>& session) { return session.expired(); });
        while (CountIdle()[from] + 1 > mostPerAddress) {
            if (!EndIdle(from)) return false;
        }
        while (sessions.size() + room.sockets + 1 > most) {
            const std::optional<asio::ip::address> heaviest = MakingWay(from);
            if (!heaviest || !EndIdle(*heaviest)) return false;
        }
        return true;
    }

    /// The idle connections of each client address: what a flood holds, where a player's requests are answered in a
    /// moment and its sockets are counted apart.
    std::map<asio::ip::address, size_t> CountIdle() const {
        std::map<asio::ip::address, size_t> counts;
        for (const std::weak_ptr<Session>& weak : sessions) {
            if (const std::shared_ptr<Session> session = weak.lock(); session && session->TurnToMakeWay()) {
                ++counts[session->From()];
            }
        }
        return counts;
    }

    /// The address whose idle connection makes way for one more from `from`: the one that holds the most, if it holds
    /// two more than `from`, so that it still holds as many as `from` will; else `from` itself. With none given, the
    /// one that holds the most. None when no idle connection is left.
    std::optional<asio::ip::address> MakingWay(const std::optional<asio::ip::address>& from) const {
        std::map<asio::ip::address, size_t> counts = CountIdle();
        std::optional<asio::ip::address> chosen;
        size_t largest = 0;
        if (from) {
            chosen = *from;
            largest = counts[*from] + 1;
        }
        for (const auto& [address, count] : counts) {
            if (count > largest) {
                chosen = address;
                largest = count;
            }
        }
        if (!chosen || counts[*chosen] == 0) return std::nullopt;
        return chosen;
    }

    /// Of the address, the first in turn to make way, the oldest of those in the same turn.
    bool EndIdle(const asio::ip::address& from) {
        auto first = sessions.end();
        int firstTurn = 0;
        for (auto at = sessions.begin(); at != sessions.end(); ++at) {
            const std::shared_ptr<Session> session = at->lock();
            if (!session || session->From() != from) continue;
            const std::optional<int> turn = session->TurnToMakeWay();
            if (turn && (first == sessions.end() || *turn < firstTurn)) {
                first = at;
                firstTurn = *turn;
            }
        }
        if (first == sessions.end()) return false;
        first->lock()->End();
        sessions.erase(first);
        return true;
    }

    Handler handler;
    SocketHub* sockets;
    std::list<std::weak_ptr<Session>> sessions;
    // Before the context, whose handlers hold the sockets that count themselves in it.
    Room room;
    asio::io_context context;
    tcp::acceptor acceptor;
    asio::steady_timer rest;
    std::chrono::milliseconds readDeadline;
    size_t most;
    size_t mostPerAddress;
    std::jthread thread;
};

HttpServer::HttpServer(uint16_t port, Handler handler) : HttpServer(Options{.port = port}, std::move(handler)) {}

HttpServer::HttpServer(const Options& options, Handler handler, SocketHub* sockets)
    : _listener(std::make_unique<Listener>(options, std::move(handler), sockets)) {
    _listener->Accept();
    _listener->thread = std::jthread([&context = _listener->context] { context.run(); });
}

HttpServer::~HttpServer() {
    _listener->context.stop();
    _listener->thread = {};
}

std::string HttpServer::Url() const {
    const tcp::endpoint endpoint = _listener->acceptor.local_endpoint();
    const std::string host =
        endpoint.address().is_v6() ? "[" + endpoint.address().to_string() + "]" : endpoint.address().to_string();
    return "http://" + host + ":" + std::to_string(endpoint.port());
}

}  // namespace backend
