/*
 * Text helpers that work byte by byte and change only ASCII letters, so multi-byte UTF-8
 * characters pass through intact. `Trim` returns a view into its argument, which must outlive it;
 * the functions that build text return their own copies.
 */
#include "engine/core/Strings.h"

#include <algorithm>

#include "engine/core/Lists.h"
#include "engine/core/Parse.h"

namespace engine {
namespace {

constexpr std::string_view WhiteSpace = " \t\n\v\f\r";

char Lower(char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

}  // namespace

std::string_view Trim(std::string_view text) {
    const size_t first = text.find_first_not_of(WhiteSpace);
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(WhiteSpace) - first + 1);
}

bool IsBlank(std::string_view text) {
    return Trim(text).empty();
}

std::string ToLower(std::string_view text) {
    std::string result(text);
    std::ranges::transform(result, result.begin(), Lower);
    return result;
}

bool EqualsIgnoreCase(std::string_view a, std::string_view b) {
    return std::ranges::equal(a, b, {}, Lower, Lower);
}

std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to) {
    std::string result;
    // An empty `from` would be found at the start for ever, so it skips the loop. Inserted text is
    // not searched again: replacing "aa" by "b" in "aaa" gives "ba".
    for (size_t at; !from.empty() && (at = text.find(from)) != std::string_view::npos;) {
        result.append(text.substr(0, at)).append(to);
        text.remove_prefix(at + from.size());
    }
    return result.append(text);
}

std::vector<std::string> Split(std::string_view text, char separator) {
    std::vector<std::string> pieces;
    for (size_t at; (at = text.find(separator)) != std::string_view::npos; text.remove_prefix(at + 1)) {
        pieces.emplace_back(text.substr(0, at));
    }
    // The rest after the last separator is a piece even when empty, so empty text gives one empty
    // piece.
    pieces.emplace_back(text);
    return pieces;
}

std::vector<int> SplitInts(std::string_view text, char separator) {
    std::vector<int> numbers;
    for (const std::string& piece : Split(text, separator)) {
        if (const std::optional<int> number = ParseInt(piece)) numbers.push_back(*number);
    }
    return numbers;
}

// Reads the pattern from the left and consumes at least one character a turn. Arguments go
// straight to the result, so braces inside them are never taken for placeholders.
std::string FormatTexts(std::string_view pattern, std::span<const std::string> arguments) {
    std::string result;
    while (!pattern.empty()) {
        const size_t close = pattern[0] == '{' ? pattern.find('}') : std::string_view::npos;
        // For "{1}" the text between the braces is "1". For "{{0}}" it is "{0", which is no
        // integer, so the doubled braces below give "{0}".
        const int index = close == std::string_view::npos ? -1 : ParseInt(pattern.substr(1, close - 1)).value_or(-1);
        if (HasIndex(arguments, index)) {
            result += arguments[index];
            pattern.remove_prefix(close + 1);
        } else {
            result += pattern[0];
            pattern.remove_prefix(pattern.starts_with("{{") || pattern.starts_with("}}") ? 2 : 1);
        }
    }
    return result;
}

}  // namespace engine
