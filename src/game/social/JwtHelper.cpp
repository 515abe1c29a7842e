/*
 * Builds the player's signed token: the header and the claims are written as JSON, each is encoded
 * as base64url, and the two joined by a dot are signed with HMAC-SHA256. The JSON is written by
 * hand so that members keep their given order and texts are escaped. GenerateJwtToken drives the
 * other functions and keeps no state between calls.
 */
#include "game/social/JwtHelper.h"

#include <fmt/format.h>

#include "engine/core/Calendar.h"
#include "engine/core/Encoding.h"
#include "engine/net/Signature.h"

namespace vintral::JwtHelper {
namespace {

using namespace engine;

void AppendQuoted(std::string& out, std::string_view text) {
    out.push_back('"');
    for (const char c : text) {
        switch (c) {
            case '"': out += "\\\""; break;
            case '\\': out += "\\\\"; break;
            case '\b': out += "\\b"; break;
            case '\f': out += "\\f"; break;
            case '\n': out += "\\n"; break;
            case '\r': out += "\\r"; break;
            case '\t': out += "\\t"; break;
            default:
                if (static_cast<unsigned char>(c) < 0x20) {
                    out += fmt::format("\\u{:04x}", static_cast<int>(c));
                } else {
                    out.push_back(c);
                }
        }
    }
    out.push_back('"');
}

void AppendValue(std::string& out, const std::string& text) {
    AppendQuoted(out, text);
}

// Numbers are written without quotes, as a token's "iat" and "exp" must be JSON numbers.
void AppendValue(std::string& out, const std::variant<std::string, int64_t>& value) {
    if (const auto* text = std::get_if<std::string>(&value)) return AppendQuoted(out, *text);
    out += std::to_string(std::get<int64_t>(value));
}

template <class Members>
std::string Serialize(const Members& members) {
    std::string out = "{";
    for (const auto& [key, value] : members) {
        // A length of 1 means that only the opening brace is there, so the first member gets no
        // comma. Repeated keys are not merged.
        if (out.size() > 1) out.push_back(',');
        AppendQuoted(out, key);
        out.push_back(':');
        AppendValue(out, value);
    }
    out.push_back('}');
    return out;
}

}  // namespace

std::string SerializeJson(const TextMembers& members) {
    return Serialize(members);
}

std::string SerializeJson(const ClaimMembers& members) {
    return Serialize(members);
}

std::string Base64UrlEncode(std::string_view bytes) {
    // The qualifier is needed: the bare name would find this function and call it without end.
    return engine::Base64UrlEncode(bytes);
}

std::string CreateSignature(std::string_view input, std::string_view secret) {
    // The key comes first in the HMAC call, the reverse of this function's own order.
    return Base64UrlEncode(HmacSha256Bytes(secret, input));
}

std::string GenerateJwtToken(std::string_view olvendId, std::string_view gameId, std::string_view gameSecret,
                             std::string_view socialId) {
    // The server's clock, which is the one that the chat's server checks the expiry by.
    const int64_t issuedAt = (Calendar::ServerTicks() - Calendar::UnixEpochTicks) / Calendar::TicksPerSecond;
    const TextMembers header{{"alg", "HS256"}, {"typ", "JWT"}};
    ClaimMembers claims{{"sub", std::string(olvendId)},
                        {"iss", std::string(gameId)},
                        {"iat", issuedAt},
                        {"exp", issuedAt + TokenLifeSeconds}};
    // An empty id leaves the claim out rather than sending it as an empty text.
    if (!socialId.empty()) claims.emplace_back("social_id", std::string(socialId));
    const std::string signingInput =
        Base64UrlEncode(SerializeJson(header)) + "." + Base64UrlEncode(SerializeJson(claims));
    // The signature covers the very text that is sent, so the encoded parts must not be rebuilt
    // after signing.
    return signingInput + "." + CreateSignature(signingInput, gameSecret);
}

}  // namespace vintral::JwtHelper
