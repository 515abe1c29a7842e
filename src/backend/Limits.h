#pragma once

#include <cstddef>

#include "engine/net/WebSocketConnection.h"

/// What the backend takes from a client. Anything beyond is refused with a clear error, and the rest go on.
namespace backend::Limits {

/// Of a request's body, and of a web socket's message.
inline constexpr size_t LargestBody = 256 << 10;
inline constexpr size_t LargestFrame = 16 << 10;
/// Of a web socket's message that the backend sends, such as a team's history: what the game's client reads at most.
inline constexpr size_t LargestSentMessage = engine::WebSocketConnection::LargestMessage;
/// The request line and every header together.
inline constexpr size_t LargestHeader = 8 << 10;
/// Of a name that a player chooses, in characters.
inline constexpr size_t LongestName = 64;
/// Of a text that a player writes, such as a chat message, in characters.
inline constexpr size_t LongestText = 1000;
/// Items of a list that a request sends.
inline constexpr size_t LongestList = 500;
/// A connection that takes longer than this to send its request, or stays idle as long between two, is ended.
inline constexpr int ReadSeconds = 10;
/// Connections open at once, web sockets among them. Beyond this, or when descriptors run out, an idle connection (its
/// request not yet all come) of the client address that holds the most makes way for a new one, so that each address
/// keeps its share: of that address, one that has sent nothing first, then one that has sent less than a request line,
/// then the oldest. Web sockets take three quarters of them at most, so that requests always find room; when they are
/// full, the address that holds the most sockets closes its quietest for another address's.
inline constexpr size_t MostConnections = 512;
/// Idle connections of one client address at once, what a flood holds: a new one beyond this ends that address's own,
/// as above. Its players' sockets (each player's capped below) and requests being answered do not count, so that many
/// players behind one shared address are all served.
inline constexpr size_t MostConnectionsPerAddress = 128;
/// Web sockets of one player (the token's subject) at once: one more closes that player's oldest.
inline constexpr size_t MostSocketsPerPlayer = 4;
/// A web socket that sends no message for this long, only pings or nothing at all, is closed; its client connects
/// again when it has something to say.
inline constexpr int QuietSocketSeconds = 30 * 60;

}  // namespace backend::Limits
