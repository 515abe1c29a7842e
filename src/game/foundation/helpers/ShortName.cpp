/*
 * Counts decoded characters, not bytes, against the limit; the dots come on top of it, so
 * "Marlene" with a limit of 3 becomes "Mar..", five characters long.
 */
#include "game/foundation/helpers/ShortName.h"

#include "engine/text/Utf8.h"

namespace vintral {

std::string ShortName(const std::string& text, int maxCharacters) {
    if (maxCharacters < 1 || text.empty()) return {};
    const std::u32string characters = engine::Utf8::Decode(text);
    if (static_cast<int>(characters.size()) <= maxCharacters) return text;
    return engine::Utf8::Encode(std::u32string_view(characters).substr(0, static_cast<size_t>(maxCharacters))) + "..";
}

}  // namespace vintral
