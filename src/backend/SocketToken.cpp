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
    const engine::Json& issued = (*claims)["iss"];
    const std::optional<int64_t> expiry = (*claims)["exp"].AsLong();
    const std::string subject = (*claims)["sub"].AsText();
    if (!issued.IsText() || issued.AsText() != issuer || !expiry || *expiry <= nowSeconds || subject.empty()) {
        return std::nullopt;
    }
    return subject;
}

}  // namespace backend
