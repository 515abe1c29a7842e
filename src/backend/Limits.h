#pragma once

#include <cstddef>

/// What the backend takes from a client. Anything beyond is refused with a clear error, and the rest go on.
namespace backend::Limits {

/// Of a request's body, and of a web socket's message.
inline constexpr size_t LargestBody = 256 << 10;
inline constexpr size_t LargestFrame = 16 << 10;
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
/// Connections open at once. The oldest idle one makes way for a new one beyond this, or when descriptors run out.
inline constexpr size_t MostConnections = 512;

}  // namespace backend::Limits
