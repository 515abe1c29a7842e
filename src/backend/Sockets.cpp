/*
 * Admits chat sockets, keeps the table of open ones and carries JSON envelopes between them and
 * the channel handlers. A socket passes Admit, gets its number from Open, joins channels with
 * "connect" frames through Receive, and leaves the table by Closed. One mutex guards the table,
 * each connection's joined channels and both counters. Callbacks and handlers run after it is
 * released, because they may call back into the hub. InProcess wires the same path to a client in
 * the same process.
 */
#include "backend/Sockets.h"

#include <atomic>
#include <vector>

#include <fmt/format.h>

#include "backend/Backend.h"
#include "backend/Limits.h"
#include "backend/Refusal.h"
#include "backend/SocketToken.h"
#include "engine/core/Calendar.h"
#include "engine/core/Log.h"
#include "engine/core/Strings.h"
#include "engine/store/Sql.h"

namespace backend {
namespace {

using namespace engine;
using namespace engine::http;

// Made on the first call, so that AddChannels works from an initialiser in whichever order those
// run.
std::vector<ChannelKind>& Kinds() {
    static std::vector<ChannelKind> kinds;
    return kinds;
}

// The first kind added whose prefix fits wins, and something must follow the prefix: with "team."
// the channel "team.7" fits and "team." does not. The pointer goes into the vector, so adding
// kinds later could leave it dangling.
const ChannelKind* KindOf(std::string_view channel) {
    for (const ChannelKind& kind : Kinds()) {
        if (channel.starts_with(kind.prefix) && channel.size() > kind.prefix.size()) return &kind;
    }
    return nullptr;
}

/// The value of one member of the address's query, as it stands.
std::string QueryValue(std::string_view url, std::string_view name) {
    const size_t query = url.find('?');
    if (query == std::string_view::npos) return {};
    for (const std::string& pair : Split(url.substr(query + 1), '&')) {
        // The "=" must come right after the name: for "token", the pair "token=abc" gives "abc",
        // while "tokens=1" is passed over. Percent escapes are not decoded.
        if (pair.starts_with(name) && pair.size() > name.size() && pair[name.size()] == '=') {
            return pair.substr(name.size() + 1);
        }
    }
    return {};
}

std::string TokenOf(const Request& upgrade) {
    for (const auto& [field, value] : upgrade.headers) {
        // "Bearer " is 7 characters, so a header with nothing after it falls through to the
        // address's query.
        if (EqualsIgnoreCase(field, "Authorization") && value.size() > 7 &&
            EqualsIgnoreCase(value.substr(0, 7), "Bearer ")) {
            return value.substr(7);
        }
    }
    return QueryValue(upgrade.url, "token");
}

std::string EnvelopeText(std::string_view channel, std::string_view type, const Json& payload, uint64_t id) {
    return Json::Object()
        .Set("id", fmt::format("s{}", id))
        .Set("type", type)
        .Set("channel", channel)
        .Set("payload", payload)
        .Dump();
}

// Nothing for a text that is no JSON object, or whose payload is neither an object nor null. Empty
// types and channels pass here and are denied by Receive.
std::optional<Envelope> ReadEnvelope(std::string_view text) {
    const std::optional<Json> json = Json::TryParse(text);
    if (!json || !json->IsObject()) return std::nullopt;
    Envelope envelope{.id = (*json)["id"].AsText(),
                      .type = ToLower((*json)["type"].AsText()),
                      .channel = (*json)["channel"].AsText(),
                      .payload = (*json)["payload"]};
    // Handlers can thus count on an object, even when the client sent no payload.
    if (envelope.payload.IsNull()) envelope.payload = Json::Object();
    if (!envelope.payload.IsObject()) return std::nullopt;
    return envelope;
}

}  // namespace

bool AddChannels(std::initializer_list<ChannelKind> kinds) {
    Kinds().insert(Kinds().end(), kinds.begin(), kinds.end());
    return true;
}

SocketHub::SocketHub(Backend& backend) : _backend(backend) {}

SocketHub::~SocketHub() = default;

std::variant<SocketIdentity, Response> SocketHub::Admit(const Request& upgrade) {
    // Without a "?", find gives npos and substr keeps the whole address, so a bare path compares
    // as well.
    if (upgrade.url.substr(0, upgrade.url.find('?')) != ChatSocketPath) {
        return ErrorReply(404, ErrorCode::NotFound, "There is no socket at this path");
    }
    const Settings& settings = _backend.GetSettings();
    // The clock counts 100 ns ticks since year 1, while the token's expiry is in Unix seconds:
    // 50,000,000 ticks past the Unix epoch become 5.
    const int64_t nowSeconds = (_backend.Now() - Calendar::UnixEpochTicks) / Calendar::TicksPerSecond;
    const std::optional<std::string> subject =
        CheckToken(TokenOf(upgrade), settings.gameId, settings.gameSecret, nowSeconds);
    if (!subject) return ErrorReply(401, ErrorCode::BadToken, "The socket's token is missing, wrong or expired");
    SocketIdentity who{.userId = *subject, .socialId = QueryValue(upgrade.url, "social_id")};
    if (who.socialId.empty() || who.socialId.size() > Limits::LongestName) {
        return ErrorReply(400, ErrorCode::MissingMember, "The socket's address has no social_id");
    }
    // A subject that the store does not know would be a player made up for the socket alone, each with its own share.
    bool isPlayer = false;
    // A store that fails answers 500, so that it is not mistaken for an unknown player, who gets
    // 403.
    try {
        _backend.WithStore([&](Sql::Database& store) {
            isPlayer = store.QueryValue("SELECT 1 FROM players WHERE user_id = ?", {who.userId}).has_value();
        });
    } catch (const std::exception& error) {
        Log::Error("[SocketHub] The players could not be read: {}", error.what());
        return ErrorReply(500, ErrorCode::Failed, "The server failed on this socket");
    }
    if (!isPlayer) return ErrorReply(403, ErrorCode::BadToken, "The socket's token names no player of this server");
    return who;
}

uint64_t SocketHub::Open(SocketIdentity who, Peer peer) {
    // Filled under the lock but called after it: a peer's close may call Closed, which takes the
    // same mutex, and that would deadlock.
    std::vector<std::function<void(std::string)>> closes;
    uint64_t number = 0;
    {
        const std::scoped_lock guard(_guard);
        // The oldest make way: a client that connects again may not yet know that its last socket is gone.
        size_t held = 0;
        for (const auto& [each, connection] : _connections) held += connection->who.userId == who.userId ? 1 : 0;
        // The map is ordered by number and numbers only grow, so the walk meets the oldest first.
        // With a limit of 4 and 4 held, one is erased and the new socket makes 4 again.
        for (auto at = _connections.begin(); held >= Limits::MostSocketsPerPlayer && at != _connections.end();) {
            if (at->second->who.userId != who.userId) {
                ++at;
                continue;
            }
            closes.push_back(at->second->peer.close);
            at = _connections.erase(at);
            --held;
        }
        // Numbers start at 1, so 0 never names a connection.
        number = ++_last;
        _connections.emplace(number, std::make_shared<Connection>(Connection{std::move(who), std::move(peer), {}}));
    }
    for (const auto& close : closes) close("The player has opened more sockets than the server keeps");
    return number;
}

std::variant<uint64_t, Response> SocketHub::Connect(const Request& upgrade, Peer peer) {
    std::variant<SocketIdentity, Response> admitted = Admit(upgrade);
    if (Response* refusal = std::get_if<Response>(&admitted)) return std::move(*refusal);
    return Open(std::get<SocketIdentity>(std::move(admitted)), std::move(peer));
}

// A number already gone is no error, which matters because Open erases an entry before its close
// callback leads here.
void SocketHub::Closed(uint64_t connection) {
    const std::scoped_lock guard(_guard);
    _connections.erase(connection);
}

// The shared pointer keeps the connection alive when another thread erases it meanwhile. Its
// identity and peer stay unchanged after Open, but its channels may be touched only under the
// lock.
std::shared_ptr<SocketHub::Connection> SocketHub::Find(uint64_t connection) {
    const std::scoped_lock guard(_guard);
    const auto found = _connections.find(connection);
    return found == _connections.end() ? nullptr : found->second;
}

bool SocketHub::Receive(uint64_t connection, std::string_view text) {
    const std::shared_ptr<Connection> sender = Find(connection);
    if (!sender) return false;
    // Checked before parsing, so there is no channel or id yet to name in the denial.
    if (text.size() > Limits::LargestFrame) {
        Deny(connection, "", "", "The frame is too large");
        return false;
    }
    const std::optional<Envelope> envelope = ReadEnvelope(text);
    if (!envelope || envelope->type.empty() || envelope->channel.empty()) {
        Deny(connection, envelope ? envelope->channel : "", envelope ? envelope->id : "",
             "The frame is not an envelope with a type and a channel");
        return false;
    }
    // Joining comes before the membership check, which a newcomer could not pass.
    if (envelope->type == "connect") return Join(connection, *envelope);

    const ChannelKind* kind = KindOf(envelope->channel);
    bool isMember = false;
    {
        // Held just for the lookup, since Leave may change the set on another thread and the
        // handler below may itself publish through the hub.
        const std::scoped_lock guard(_guard);
        isMember = sender->channels.contains(envelope->channel);
    }
    if (!isMember || !kind || !kind->onFrame) {
        Deny(connection, envelope->channel, envelope->id, "The sender has not joined this channel");
        return false;
    }
    // The frame refers to locals of this call, so a handler must not keep it.
    SocketFrame frame{*this, connection, sender->who, *envelope, _backend.Now()};
    try {
        kind->onFrame(frame, _backend);
        return true;
    } catch (const Refusal& refusal) {
        Deny(connection, envelope->channel, envelope->id, refusal.what());
    } catch (const std::exception& error) {
        Log::Error("[SocketHub] A frame of type {} failed: {}", envelope->type, error.what());
        Deny(connection, envelope->channel, envelope->id, "The server failed on this frame");
    }
    return false;
}

bool SocketHub::Join(uint64_t connection, const Envelope& envelope) {
    const std::shared_ptr<Connection> sender = Find(connection);
    const ChannelKind* kind = KindOf(envelope.channel);
    // The kind decides outside the lock, so it may use the backend and the hub.
    if (!sender || !kind || !kind->mayJoin(sender->who, envelope.channel, _backend)) {
        Deny(connection, envelope.channel, envelope.id, "The sender may not join this channel");
        return false;
    }
    {
        const std::scoped_lock guard(_guard);
        // Joining twice changes nothing in the set and is acknowledged again.
        sender->channels.emplace(envelope.channel);
    }
    Acknowledge(connection, envelope, "connected");
    return true;
}

void SocketHub::Leave(std::string_view socialId, std::string_view channel) {
    const std::scoped_lock guard(_guard);
    for (const auto& [number, connection] : _connections) {
        if (connection->who.socialId != socialId) continue;
        if (const auto joined = connection->channels.find(channel); joined != connection->channels.end()) {
            connection->channels.erase(joined);
        }
    }
}

size_t SocketHub::Publish(std::string_view channel, std::string_view type, const Json& payload) {
    // The send functions are copied so that they run without the lock; a connection that closes
    // meanwhile may still be sent this envelope.
    std::vector<std::function<void(std::string)>> targets;
    uint64_t id = 0;
    {
        const std::scoped_lock guard(_guard);
        for (const auto& [number, connection] : _connections) {
            if (connection->channels.contains(channel)) targets.push_back(connection->peer.send);
        }
        // One id for all receivers, from the counter that SendTo shares. It is used up even when
        // nobody has joined.
        id = ++_lastFrame;
    }
    const std::string text = EnvelopeText(channel, type, payload, id);
    for (const auto& send : targets) send(text);
    return targets.size();
}

void SocketHub::SendTo(uint64_t connection, std::string_view channel, std::string_view type, const Json& payload) {
    const std::shared_ptr<Connection> target = Find(connection);
    // A connection that has gone is skipped silently, and no id is spent.
    if (!target) return;
    uint64_t id = 0;
    {
        const std::scoped_lock guard(_guard);
        id = ++_lastFrame;
    }
    target->peer.send(EnvelopeText(channel, type, payload, id));
}

void SocketHub::Acknowledge(uint64_t connection, const Envelope& envelope, std::string_view payloadType,
                            const Json& payload) {
    // The envelope's own id goes back as `source_event_id`, so the client can match the answer to
    // its frame.
    SendTo(connection, envelope.channel, "acked",
           Json::Object().Set("payload_type", payloadType).Set("payload", payload).Set("source_event_id", envelope.id));
}

// Only tells the sender; the connection stays open and keeps its channels.
void SocketHub::Deny(uint64_t connection, std::string_view channel, std::string_view sourceId,
                     std::string_view reason) {
    SendTo(connection, channel, "denied", Json::Object().Set("reason", reason).Set("source_event_id", sourceId));
}

// The entries stay in the table until Closed is called for each.
void SocketHub::CloseAll(const std::string& reason) {
    std::vector<std::function<void(std::string)>> closes;
    {
        const std::scoped_lock guard(_guard);
        for (const auto& [number, connection] : _connections) closes.push_back(connection->peer.close);
    }
    for (const auto& close : closes) close(reason);
}

engine::EmbeddedSocketServer::Connect InProcess(const std::shared_ptr<Backend>& backend) {
    return [backend](const Request& opening, std::function<void(std::string)> deliver,
                     std::function<void(std::string)> closed)
               -> std::variant<engine::EmbeddedSocketServer::Session, std::string> {
        // Known once the hub has taken the socket; a close from the hub's side ends its place there too.
        const auto number = std::make_shared<std::atomic<uint64_t>>(0);
        // The hub keeps its side of the socket, so that side must not keep the backend, or neither would ever go.
        const std::weak_ptr<Backend> hubsBackend = backend;
        const std::variant<uint64_t, Response> connected = backend->Sockets().Connect(
            opening, {.send = std::move(deliver), .close = [hubsBackend, number, closed](std::string reason) {
                          closed(std::move(reason));
                          // The backend may already be gone when a close arrives; then there is no
                          // table left to clear.
                          if (const std::shared_ptr<Backend> alive = hubsBackend.lock())
                              alive->Sockets().Closed(*number);
                      }});
        if (const Response* refusal = std::get_if<Response>(&connected)) {
            // The client gets the refusal as one text, the status before the JSON body, such as
            // "401 {...}".
            return fmt::format("{} {}", refusal->status, refusal->body);
        }
        *number = std::get<uint64_t>(connected);
        // The session holds the backend strongly, so it lives as long as its client can still
        // send.
        return engine::EmbeddedSocketServer::Session{
            .send = [backend, number](std::string text) { backend->Sockets().Receive(*number, text); },
            .close = [backend, number] { backend->Sockets().Closed(*number); }};
    };
}

size_t SocketHub::CountOpen() {
    const std::scoped_lock guard(_guard);
    return _connections.size();
}

}  // namespace backend
