/*
 * Converts between UTF-8 bytes and code points, with Take as the one decoder, which Decode repeats
 * until the text is empty.
 */
#include "engine/text/Utf8.h"

#include <bit>
#include <cstdint>

namespace engine::Utf8 {

char32_t Take(std::string_view& text) {
    constexpr char32_t Replacement = 0xfffd;
    const auto lead = uint8_t(text.front());
    text.remove_prefix(1);
    // The count of leading one bits is the sequence length: 0 for ASCII, 1 for a stray trailing
    // byte, 2 to 4 for a lead byte.
    const int length = std::countl_one(lead);
    if (length == 0) return lead;
    if (length == 1 || length > 4) return Replacement;

    char32_t character = lead & (0x7f >> length);
    for (int i = 1; i < length; ++i) {
        // The offending byte stays in the text, so E2 82 41 gives U+FFFD and then "A".
        if (text.empty() || (text.front() & 0xc0) != 0x80) return Replacement;
        character = character << 6 | (text.front() & 0x3f);
        text.remove_prefix(1);
    }
    return character;
}

std::u32string Decode(std::string_view text) {
    std::u32string characters;
    while (!text.empty()) characters += Take(text);
    return characters;
}

std::string Encode(std::u32string_view text) {
    std::string bytes;
    for (const char32_t character : text) {
        const int trailing = (character >= 0x80) + (character >= 0x800) + (character >= 0x10000);
        // The cast to char keeps the low byte. For U+20AC, trailing is 2, 0xff80 >> 2 ends in E0,
        // and the bytes become E2 82 AC.
        const int leadMark = trailing == 0 ? 0 : 0xff80 >> trailing;
        bytes += char(leadMark | character >> 6 * trailing);
        for (int i = trailing - 1; i >= 0; --i) bytes += char(0x80 | (character >> 6 * i & 0x3f));
    }
    return bytes;
}

}  // namespace engine::Utf8
