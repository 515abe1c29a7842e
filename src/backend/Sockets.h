#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <set>
#include <string>
#include <string_view>
#include <variant>

#include "engine/json/Json.h"
#include "engine/net/EmbeddedWebSocket.h"
#include "engine/net/HttpMessage.h"

namespace backend {

class Backend;
class SocketHub;

/// The address under which the game's sockets reach the embedded backend.
inline constexpr const char* EmbeddedSocketUrl = "wss://backend.vintral.invalid";

/// The path of the chat's web socket, below the chat host.
inline constexpr const char* ChatSocketPath = "/chat_server/api/v1/ws/qz";

/// Who a socket belongs to, as its token and its address say.
struct SocketIdentity {
    /// The token's subject: the SDK's user id.
    std::string userId;
    /// The `social_id` of the address.
    std::string socialId;
};

/// One received envelope: `{"id", "type", "channel", "payload"}`.
struct Envelope {
    std::string id;
    std::string type;
    std::string channel;
    engine::Json payload;
};

/// What a channel's handler is given for a frame that its sender, a member, sent to it.
struct SocketFrame {
    SocketHub& hub;
    uint64_t connection;
    const SocketIdentity& sender;
    const Envelope& envelope;
    /// The backend's clock, in ticks of 100 ns since year 1.
    int64_t now;
};

/// A kind of channel, by the start of its name: who may join one, and what a frame sent to it does.
struct ChannelKind {
    std::string_view prefix;
    bool (*mayJoin)(const SocketIdentity& who, std::string_view channel, Backend& backend);
    /// Empty: the channel takes no frames but "connect".
    void (*onFrame)(SocketFrame& frame, Backend& backend);
};

/// Adds a service's channels, from a file of its own folder, as the program starts, as AddRoutes does.
bool AddChannels(std::initializer_list<ChannelKind> kinds);

/// The chat's sockets: who may open one, which channels each connection has joined, and the frames between them.
/// The same over the network and inside the game. Safe on any thread; a connection's frames leave in order.
class SocketHub {
public:
    /// Where frames go to one connection, and how it is closed. Called without the hub's lock held.
    struct Peer {
        std::function<void(std::string text)> send;
        std::function<void(std::string reason)> close;
    };

    explicit SocketHub(Backend& backend);
    ~SocketHub();

    /// Checks an upgrade request before it is taken: the path, the token's signature, issuer and expiry, and that its
    /// subject is a player of the store. Either who it belongs to, or the refusal to answer with.
    std::variant<SocketIdentity, engine::http::Response> Admit(const engine::http::Request& upgrade);

    /// A connection that was admitted. Answers its number. A player who holds as many as the limit has their oldest
    /// closed.
    uint64_t Open(SocketIdentity who, Peer peer);
    /// Both at once, for a client in the same process: the same frames, with no network between.
    std::variant<uint64_t, engine::http::Response> Connect(const engine::http::Request& upgrade, Peer peer);
    /// A text that the connection sent. Answers whether it was taken as talk, rather than denied.
    bool Receive(uint64_t connection, std::string_view text);
    /// The connection has closed, from either side.
    void Closed(uint64_t connection);

    /// Takes the channel off every connection of the player, who is no longer one of its members: what is published
    /// there reaches them no more, and what they send there is denied.
    void Leave(std::string_view socialId, std::string_view channel);
    /// Sends an envelope to every connection that has joined the channel; answers how many.
    size_t Publish(std::string_view channel, std::string_view type, const engine::Json& payload);
    /// Sends an envelope to one connection.
    void SendTo(uint64_t connection, std::string_view channel, std::string_view type, const engine::Json& payload);
    /// "acked" for a received envelope, with `payload_type` and a payload.
    void Acknowledge(uint64_t connection, const Envelope& envelope, std::string_view payloadType,
                     const engine::Json& payload = engine::Json::Object());
    void Deny(uint64_t connection, std::string_view channel, std::string_view sourceId, std::string_view reason);
    /// Closes every connection, as a server that goes away.
    void CloseAll(const std::string& reason);
    size_t CountOpen();

private:
    struct Connection {
        SocketIdentity who;
        Peer peer;
        std::set<std::string, std::less<>> channels;
    };

    bool Join(uint64_t connection, const Envelope& envelope);
    std::shared_ptr<Connection> Find(uint64_t connection);

    Backend& _backend;
    std::mutex _guard;
    std::map<uint64_t, std::shared_ptr<Connection>> _connections;
    uint64_t _last = 0;
    uint64_t _lastFrame = 0;
};

/// The hub of `backend` for the engine's sockets in the same process: the game's own backend serves its chat so.
engine::EmbeddedSocketServer::Connect InProcess(const std::shared_ptr<Backend>& backend);

}  // namespace backend
