#include "backend/Exchange.h"

#include <fmt/format.h>

#include "backend/Limits.h"
#include "backend/Refusal.h"
#include "engine/core/Calendar.h"
#include "engine/text/Utf8.h"

namespace backend {

using namespace engine;

int64_t Exchange::NowMilliseconds() const {
    return (now - Calendar::UnixEpochTicks) / (Calendar::TicksPerSecond / 1000);
}

void CheckText(std::string_view text, std::string_view member, size_t longest) {
    const std::u32string characters = Utf8::Decode(text);
    if (Utf8::Encode(characters) != text) {
        throw Refusal(400, ErrorCode::WrongType, fmt::format("\"{}\" is not UTF-8 text", member));
    }
    if (characters.size() > longest) {
        throw Refusal(400, ErrorCode::TooLong, fmt::format("\"{}\" is longer than {} characters", member, longest));
    }
    for (const char32_t character : characters) {
        if (character < 0x20 || character == 0x7f) {
            throw Refusal(400, ErrorCode::WrongType, fmt::format("\"{}\" holds a control character", member));
        }
    }
}

void CheckList(size_t size, std::string_view member) {
    if (size <= Limits::LongestList) return;
    throw Refusal(400, ErrorCode::TooMany, fmt::format("\"{}\" has more than {} items", member, Limits::LongestList));
}

}  // namespace backend
