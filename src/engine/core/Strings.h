#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include <fmt/format.h>

/// Everyday operations on UTF-8 text. Letter case and white space mean those of ASCII.
namespace engine {

std::string_view Trim(std::string_view text);
/// Empty, or only white space.
bool IsBlank(std::string_view text);
std::string ToLower(std::string_view text);
bool EqualsIgnoreCase(std::string_view a, std::string_view b);
std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to);

/// Keeps empty pieces: n separators give n + 1 pieces.
std::vector<std::string> Split(std::string_view text, char separator);
/// The pieces that are integers.
std::vector<int> SplitInts(std::string_view text, char separator = ',');

template <class List>
std::string Join(const List& list, std::string_view separator) {
    return fmt::to_string(fmt::join(list, separator));
}

std::string FormatTexts(std::string_view pattern, std::span<const std::string> arguments);

/// Fills "{0}", "{1}"… in a pattern that may come from outside; "{{" and "}}" are braces, and anything else stays as
/// it is. For a pattern written in the code, use fmt::format.
template <class... Args>
std::string Format(std::string_view pattern, const Args&... arguments) {
    const std::string texts[] = {fmt::to_string(arguments)...};
    return FormatTexts(pattern, texts);
}

}  // namespace engine
