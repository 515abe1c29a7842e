#include "game/social/JwtHelper.h"

#include "engine/core/Calendar.h"
#include "engine/json/Json.h"
#include "engine/net/Signature.h"

namespace vintral::JwtHelper {

using namespace engine;

std::string GenerateJwtToken(std::string_view userId, std::string_view gameId, std::string_view gameSecret,
                             std::string_view socialId) {
    const int64_t now = (Calendar::ServerTicks() - Calendar::UnixEpochTicks) / Calendar::TicksPerSecond;
    Json claims =
        Json::Object().Set("sub", userId).Set("iss", gameId).Set("iat", now).Set("exp", now + TokenLifeSeconds);
    if (!socialId.empty()) claims.Set("social_id", socialId);
    const Json header = Json::Object().Set("alg", "HS256").Set("typ", "JWT");
    return SignHs256Token(header.Dump(), claims.Dump(), gameSecret);
}

}  // namespace vintral::JwtHelper
