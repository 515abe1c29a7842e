#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace engine {

/// HMAC-SHA256: the 32 bytes.
std::string HmacSha256Bytes(std::string_view key, std::string_view message);
/// HMAC-SHA256 as lower-case hexadecimal.
std::string HmacSha256(std::string_view key, std::string_view message);

/// A compact web token signed with HMAC-SHA256 ("HS256"): the two JSON texts in base64url, then the signature of
/// both. The texts go in as they are, so the caller decides their bytes.
std::string SignHs256Token(std::string_view headerJson, std::string_view claimsJson, std::string_view secret);

/// What reading a token found: the claims' JSON text, or why the token is refused.
struct TokenReading {
    std::optional<std::string> claims;
    std::string error;

    explicit operator bool() const { return claims.has_value(); }
};

/// Refuses a token that is not three base64url parts, whose header does not say "HS256", or whose signature is not
/// that of `secret`. The claims are not looked into: their expiry is the caller's.
TokenReading ReadHs256Token(std::string_view token, std::string_view secret);

}  // namespace engine
