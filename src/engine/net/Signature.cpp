/*
 * Computes HMAC-SHA256 digests with OpenSSL, and builds and checks three-part HS256 tokens with
 * them. Signing and reading run the same digest over the two encoded parts and the dot between
 * them. Reading checks the shape, the encoding, the algorithm and then the signature, and the
 * first failure gives the reason.
 */
#include "engine/net/Signature.h"

#include <openssl/crypto.h>
#include <openssl/hmac.h>
#include <openssl/sha.h>

#include "engine/core/Encoding.h"
#include "engine/json/Json.h"

namespace engine {
namespace {

TokenReading Refused(std::string error) {
    return {std::nullopt, std::move(error)};
}

}  // namespace

std::string HmacSha256Bytes(std::string_view key, std::string_view message) {
    std::string digest(SHA256_DIGEST_LENGTH, '\0');
    HMAC(EVP_sha256(), key.empty() ? "" : key.data(), static_cast<int>(key.size()),
         reinterpret_cast<const unsigned char*>(message.data()), message.size(),
         reinterpret_cast<unsigned char*>(digest.data()), nullptr);
    return digest;
}

std::string HmacSha256(std::string_view key, std::string_view message) {
    return ToHex(HmacSha256Bytes(key, message));
}

std::string SignHs256Token(std::string_view headerJson, std::string_view claimsJson, std::string_view secret) {
    const std::string signedPart = Base64UrlEncode(headerJson) + "." + Base64UrlEncode(claimsJson);
    return signedPart + "." + Base64UrlEncode(HmacSha256Bytes(secret, signedPart));
}

TokenReading ReadHs256Token(std::string_view token, std::string_view secret) {
    const size_t first = token.find('.');
    // With no first dot `second` becomes npos too, so one test below refuses both "a" and "a.b";
    // its other half refuses "a.b.c.d".
    const size_t second = first == std::string_view::npos ? first : token.find('.', first + 1);
    if (second == std::string_view::npos || token.find('.', second + 1) != std::string_view::npos) {
        return Refused("The token is not three parts joined by dots");
    }
    const std::optional<std::string> header = Base64UrlDecode(token.substr(0, first));
    // In "aa.bbb.cc" the dots are at 2 and 6, so the middle part has 6 - 2 - 1 = 3 characters.
    const std::optional<std::string> claims = Base64UrlDecode(token.substr(first + 1, second - first - 1));
    const std::optional<std::string> signature = Base64UrlDecode(token.substr(second + 1));
    if (!header || !claims || !signature) return Refused("A part of the token is not base64url");

    const std::optional<Json> headerFields = Json::TryParse(*header);
    if (!headerFields || (*headerFields)["alg"].AsText() != "HS256")
        return Refused("The token is not signed with HS256");

    const std::string expected = HmacSha256Bytes(secret, token.substr(0, second));
    // CRYPTO_memcmp reads the same number of bytes from both sides, so the sizes must agree first.
    // Its time does not depend on where the bytes differ.
    if (signature->size() != expected.size() ||
        CRYPTO_memcmp(signature->data(), expected.data(), expected.size()) != 0) {
        return Refused("The token's signature does not match");
    }
    return {*claims, {}};
}

}  // namespace engine
