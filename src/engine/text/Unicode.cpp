/*
 * Normalizes, trims and measures UTF-8 text one code point at a time. Reading goes through
 * Utf8::Take, so damaged bytes count as U+FFFD throughout.
 */
#include "engine/text/Unicode.h"

#include <cstdlib>
#include <memory>

#include <utf8proc.h>

#include "engine/text/Utf8.h"

namespace engine::Unicode {
namespace {

bool IsWhiteSpace(char32_t c) {
    // Unicode files these under control characters, so the separator categories below would miss
    // them.
    if ((c >= 0x9 && c <= 0xd) || c == 0x85) return true;
    const utf8proc_category_t category = utf8proc_category(static_cast<utf8proc_int32_t>(c));
    return category == UTF8PROC_CATEGORY_ZS || category == UTF8PROC_CATEGORY_ZL || category == UTF8PROC_CATEGORY_ZP;
}

}  // namespace

std::string ToFormC(std::string_view text) {
    // utf8proc_map fails on damaged UTF-8, so the round trip first swaps it for U+FFFD.
    const std::string repaired = Utf8::Encode(Utf8::Decode(text));
    utf8proc_uint8_t* composed = nullptr;
    const utf8proc_ssize_t length = utf8proc_map(reinterpret_cast<const utf8proc_uint8_t*>(repaired.data()),
                                                 static_cast<utf8proc_ssize_t>(repaired.size()), &composed,
                                                 static_cast<utf8proc_option_t>(UTF8PROC_STABLE | UTF8PROC_COMPOSE));
    // utf8proc_map allocates the buffer with malloc and leaves freeing it to the caller.
    const std::unique_ptr<utf8proc_uint8_t, decltype(&std::free)> owned(composed, &std::free);
    if (length < 0) return repaired;
    return {reinterpret_cast<const char*>(composed), static_cast<size_t>(length)};
}

std::string_view Trim(std::string_view text) {
    std::string_view rest = text;
    size_t start = 0;
    while (!rest.empty()) {
        std::string_view after = rest;
        if (!IsWhiteSpace(Utf8::Take(after))) break;
        start += rest.size() - after.size();
        rest = after;
    }
    size_t end = start;
    while (!rest.empty()) {
        const bool isSpace = IsWhiteSpace(Utf8::Take(rest));
        // The end moves past each character that is not white space, so inner spaces stay and
        // trailing ones fall off. A blank text gives an empty view.
        if (!isSpace) end = text.size() - rest.size();
    }
    return text.substr(start, end - start);
}

int Utf16Length(std::string_view text) {
    int length = 0;
    while (!text.empty()) length += Utf8::Take(text) > 0xffff ? 2 : 1;
    return length;
}

}  // namespace engine::Unicode
