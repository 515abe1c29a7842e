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
/// Connections open at once, web sockets among them. Beyond this, or when descriptors run out, the oldest connection
/// that has sent nothing of its request makes way for a new one, and only when there is none the oldest whose request
/// is still arriving. Web sockets take three quarters of them at most, so that requests always find room.
inline constexpr size_t MostConnections = 512;
/// Connections of one client address at once, web sockets among them: a new one beyond this ends that address's own
/// oldest, as above, so that one address cannot take the room of others. A few players behind one router, or a test
/// run of several games on one machine, each keep a socket and a few requests.
inline constexpr size_t MostConnectionsPerAddress = 128;
/// Web sockets of one client address at once: one more is refused.
inline constexpr size_t MostSocketsPerAddress = 96;
/// Web sockets of one player (the token's subject) at once: one more closes that player's oldest.
inline constexpr size_t MostSocketsPerPlayer = 4;
/// A web socket that sends no message for this long, only pings or nothing at all, is closed; its client connects
/// again when it has something to say.
inline constexpr int QuietSocketSeconds = 30 * 60;

}  // namespace backend::Limits
