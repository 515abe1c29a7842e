/*
 * Checks HMAC-SHA256 digests and the signing and reading of HS256 tokens against fixed reference
 * values. The header and claims are signed as the exact text given, so even a changed space would
 * alter the token. Each refused token is matched with a word of its error.
 */
#include <gtest/gtest.h>

#include "engine/core/Encoding.h"
#include "engine/net/Signature.h"

using namespace engine;

namespace {

constexpr std::string_view Header = R"({"alg":"HS256","typ":"JWT"})";
constexpr std::string_view Claims = R"({"sub":"olvend-42","iss":"game-7","iat":1767225600,"exp":1798329600})";
/// Signed with "k3y-of-the-game" by another implementation.
constexpr std::string_view Reference =
    "eyJhbGciOiJIUzI1NiIsInR5cCI6IkpXVCJ9."
    "eyJzdWIiOiJvbHZlbmQtNDIiLCJpc3MiOiJnYW1lLTciLCJpYXQiOjE3NjcyMjU2MDAsImV4cCI6MTc5ODMyOTYwMH0."
    "x4Eak5H_eYzj4yJcOkw75txvVxpRHLrglBCau9BpkmY";

TEST(SignatureTest, HmacSha256GivesTheStandardDigest) {
    const std::string key(20, '\x0b');
    const std::string hex = "b0344c61d8db38535ca8afceaf0bf12b881dc200c9833da726e9376c2e32cff7";
    EXPECT_EQ(HmacSha256(key, "Hi There"), hex);
    EXPECT_EQ(ToHex(HmacSha256Bytes(key, "Hi There")), hex);
    EXPECT_EQ(Base64UrlEncode(HmacSha256Bytes("", "x")), "TLyWCZpkZ84AJGHxBUm0iYJl6-YYi0XvrMRCk1FuYsQ")
        << "an empty secret is an empty key";
}

TEST(SignatureTest, Hs256TokensMatchTheReferenceAndReadBack) {
    const std::string token = SignHs256Token(Header, Claims, "k3y-of-the-game");
    EXPECT_EQ(token, Reference);
    EXPECT_EQ(token.substr(0, token.find('.')), "eyJhbGciOiJIUzI1NiIsInR5cCI6IkpXVCJ9");

    const TokenReading reading = ReadHs256Token(token, "k3y-of-the-game");
    ASSERT_TRUE(reading) << reading.error;
    EXPECT_EQ(reading.claims, std::string(Claims));

    // The stray quote breaks the JSON, which neither signing nor reading looks into.
    const std::string unescaped = SignHs256Token(Header, R"({"sub":"a"b\"})", "");
    EXPECT_TRUE(ReadHs256Token(unescaped, "")) << "claims that are not valid JSON are still signed";
}

TEST(SignatureTest, BadTokensAreRefusedWithAClearError) {
    // The secret is the right one and only the header's algorithm differs, so the refusal must
    // come from the header, not the signature.
    const std::string other = SignHs256Token(R"({"alg":"none"})", Claims, "k3y-of-the-game");
    std::string tampered(Reference);
    // The fifth character from the end lies in the signature and is 'B' in the reference, so this
    // really changes it.
    tampered[tampered.size() - 5] = 'A';
    // "a+.b.c" fails because '+' belongs to ordinary base64 and not to the URL alphabet. The last
    // token keeps its final dot, so it has three parts with an empty signature.
    const std::pair<std::string, std::string_view> cases[] = {
        {"", "three parts"},
        {"a.b", "three parts"},
        {std::string(Reference) + ".x", "three parts"},
        {"a+.b.c", "base64url"},
        {other, "HS256"},
        {tampered, "signature"},
        {std::string(Reference.substr(0, Reference.rfind('.') + 1)), "signature"},
    };
    for (const auto& [token, error] : cases) {
        const TokenReading reading = ReadHs256Token(token, "k3y-of-the-game");
        EXPECT_FALSE(reading) << token;
        EXPECT_NE(reading.error.find(error), std::string::npos) << token << ": " << reading.error;
    }
    EXPECT_FALSE(ReadHs256Token(Reference, "another secret"));
}

}  // namespace
