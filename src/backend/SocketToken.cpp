#include "backend/SocketToken.h"

#include "engine/json/Json.h"
#include "engine/net/Signature.h"

namespace backend {

std::optional<std::string> CheckToken(std::string_view token, std::string_view issuer, std::string_view secret,
                                      int64_t nowSeconds) {
    // An empty secret would take a token that anybody made.
    if (secret.empty()) return std::nullopt;
    const engine::TokenReading reading = engine::ReadHs256Token(token, secret);
    if (!reading) return std::nullopt;
    const std::optional<engine::Json> claims = engine::Json::TryParse(*reading.claims);
    if (!claims || !claims->IsObject()) return std::nullopt;
    // Each claim of its own JSON type: a text that spells a time, or a number for a subject, is no claim.
    const engine::Json& issued = (*claims)["iss"];
    const engine::Json& expires = (*claims)["exp"];
    const engine::Json& subject = (*claims)["sub"];
    const std::optional<int64_t> expiry = expires.IsNumber() ? expires.AsLong() : std::nullopt;
    if (!issued.IsText() || issued.AsText() != issuer || !expiry || *expiry <= nowSeconds || !subject.IsText() ||
        subject.AsText().empty()) {
        return std::nullopt;
    }
    return subject.AsText();
}

}  // namespace backend
