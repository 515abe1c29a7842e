#pragma once

#include <string>
#include <string_view>

namespace engine::Utf8 {

/// Takes the first character off a text that is not empty. A damaged byte gives U+FFFD.
char32_t Take(std::string_view& text);
std::u32string Decode(std::string_view text);
std::string Encode(std::u32string_view text);

}  // namespace engine::Utf8
