#pragma once

#include <string>
#include <string_view>

/// What Unicode says about a text, beyond the ASCII rules of engine/core/Strings.h.
namespace engine::Unicode {

/// Composed form (NFC), so that "é" typed as one character or as "e" and an accent is the same text. Damaged bytes
/// become U+FFFD.
std::string ToFormC(std::string_view text);
/// Without the characters that Unicode counts as white space at either end: the ASCII ones, U+0085, no-break and
/// other spaces, and the line and paragraph separators.
std::string_view Trim(std::string_view text);
/// In 16-bit units, as other platforms count a text's length: a character beyond U+FFFF counts 2.
int Utf16Length(std::string_view text);

}  // namespace engine::Unicode
