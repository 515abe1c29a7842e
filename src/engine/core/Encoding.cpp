/*
 * Writes bytes as base64url, percent-encoded text or hex, and reads base64url back. Both base64
 * directions push input into the low end of a bit buffer and take output from the top of its
 * unread bits. The two percent-encoders share one loop and differ in the marks they leave bare and
 * in how they write a space.
 */
#include "engine/core/Encoding.h"

#include <array>

#include <fmt/format.h>

namespace engine {
namespace {

constexpr std::string_view Base64UrlDigits = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-_";

// Derived from the digit string, so encoder and decoder cannot disagree. -1 marks a byte that is
// no digit, which includes the padding sign '='.
constexpr std::array<int8_t, 256> Base64UrlValues = [] {
    std::array<int8_t, 256> values{};
    values.fill(-1);
    for (size_t i = 0; i < Base64UrlDigits.size(); ++i)
        values[static_cast<unsigned char>(Base64UrlDigits[i])] = int8_t(i);
    return values;
}();

// Accepts ASCII only, whatever the locale, so each byte of a multi-byte UTF-8 character is
// percent-encoded.
bool IsAlphanumeric(char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9');
}

template <class Keep>
std::string PercentEncode(std::string_view text, bool spaceIsPlus, Keep keep) {
    std::string encoded;
    encoded.reserve(text.size());
    for (const char c : text) {
        if (spaceIsPlus && c == ' ')
            encoded += '+';
        else if (IsAlphanumeric(c) || keep(c))
            encoded += c;
        else
            encoded += fmt::format("%{:02X}", static_cast<unsigned char>(c));
    }
    return encoded;
}

}  // namespace

std::string Base64UrlEncode(std::string_view bytes) {
    std::string text;
    // The exact length without padding, rounded up: 1 byte takes 2 digits, 2 take 3 and 3 take 4.
    text.reserve((bytes.size() * 4 + 2) / 3);
    uint32_t bits = 0;
    int count = 0;
    for (const char byte : bytes) {
        // Only the low `count` bits are still unread; older ones may shift out of the top
        // unnoticed.
        bits = bits << 8 | static_cast<unsigned char>(byte);
        for (count += 8; count >= 6; count -= 6) text += Base64UrlDigits[bits >> (count - 6) & 63];
    }
    // One or two bytes past a multiple of three leave 2 or 4 bits, which are filled with zeros on
    // the right to make a last digit.
    if (count > 0) text += Base64UrlDigits[bits << (6 - count) & 63];
    return text;
}

std::optional<std::string> Base64UrlDecode(std::string_view text) {
    // A single digit over carries 6 bits, too few for a byte, so no input encodes to such a
    // length.
    if (text.size() % 4 == 1) return std::nullopt;
    std::string bytes;
    bytes.reserve(text.size() * 3 / 4);
    uint32_t bits = 0;
    int count = 0;
    for (const char c : text) {
        const int value = Base64UrlValues[static_cast<unsigned char>(c)];
        if (value < 0) return std::nullopt;
        bits = bits << 6 | uint32_t(value);
        count += 6;
        if (count >= 8) {
            count -= 8;
            bytes += static_cast<char>(bits >> count & 255);
        }
    }
    // The bits left over must be the zeros that the encoder puts there, so a byte string has just
    // one accepted spelling: "QQ" decodes to "A", while "QR" is refused.
    if ((bits & ((1u << count) - 1)) != 0) return std::nullopt;
    return bytes;
}

std::string PercentEncodePath(std::string_view text) {
    return PercentEncode(text, false, [](char c) { return c == '-' || c == '.' || c == '_' || c == '~'; });
}

std::string PercentEncodeForm(std::string_view text) {
    return PercentEncode(text, true, [](char c) { return c == '*' || c == '-' || c == '.' || c == '_'; });
}

std::string ToHex(std::string_view bytes) {
    std::string hex;
    hex.reserve(bytes.size() * 2);
    for (const char byte : bytes) hex += fmt::format("{:02x}", static_cast<unsigned char>(byte));
    return hex;
}

}  // namespace engine
