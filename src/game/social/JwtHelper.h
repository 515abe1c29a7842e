#pragma once

#include <string>
#include <string_view>

namespace vintral::JwtHelper {

/// A year, in seconds: how long a token of the player holds.
inline constexpr int64_t TokenLifeSeconds = 31104000;

/// An HS256 token of the player: "sub" the user id, "iss" the game id, "iat" now, "exp" a year on, and "social_id"
/// when one is given. Signed with the game's secret; never logged.
std::string GenerateJwtToken(std::string_view userId, std::string_view gameId, std::string_view gameSecret,
                             std::string_view socialId);

}  // namespace vintral::JwtHelper
