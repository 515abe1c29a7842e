#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

namespace vintral::JwtHelper {

/// 360 days, in seconds: how long a token of the player holds.
inline constexpr int64_t TokenLifeSeconds = 31104000;

/// A JSON object's members in the order they are written; a claim is a text or a whole number.
using TextMembers = std::vector<std::pair<std::string, std::string>>;
using ClaimMembers = std::vector<std::pair<std::string, std::variant<std::string, int64_t>>>;

/// An HS256 token of the player: "sub" the user id, "iss" the game id, "iat" now, "exp" 360 days on, and "social_id"
/// when one is given. Signed with the game's secret; never logged.
std::string GenerateJwtToken(std::string_view olvendId, std::string_view gameId, std::string_view gameSecret,
                             std::string_view socialId);

/// Compact JSON with no white space, members in their order. Keys and texts are escaped, so that a quote or a
/// backslash in an id cannot change the claims; ordinary ids come out as they stand.
std::string SerializeJson(const TextMembers& members);
std::string SerializeJson(const ClaimMembers& members);

/// Base64url without padding.
std::string Base64UrlEncode(std::string_view bytes);
/// Base64url of HMAC-SHA256 over `input`, keyed with `secret`.
std::string CreateSignature(std::string_view input, std::string_view secret);

}  // namespace vintral::JwtHelper
