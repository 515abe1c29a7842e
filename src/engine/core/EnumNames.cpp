/*
 * Turns the compiler's spelling of an enum's values into a table of names, then looks names up in
 * both directions. A number takes the place of a name wherever the table has none.
 */
#include "engine/core/EnumNames.h"

#include "engine/core/Lists.h"
#include "engine/core/Parse.h"
#include "engine/core/Strings.h"

namespace engine::detail {
namespace {

constexpr std::string_view NameCharacters = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789_";

/// "Fruit::Apple" is a member; "(Fruit)2" is a value with no name.
std::string_view MemberName(std::string_view spelled) {
    // For a bare name the search gives npos, and npos + 1 wraps to 0, so the whole text is kept.
    const std::string_view last = spelled.substr(spelled.find_last_not_of(NameCharacters) + 1);
    // No member's name starts with a digit, so "(Fruit)2", cut down to "2", is known to be
    // unnamed.
    return ParseInt(last) ? std::string_view() : last;
}

}  // namespace

// GCC writes "… = {Fruit::Apple, (Fruit)1}]", and Clang the same in angle brackets.
EnumNameTable ReadEnumNames(std::string_view spelling) {
    // Cuts the closing brackets, or the last item would end in them and lose its name.
    spelling = spelling.substr(0, spelling.find_last_of(NameCharacters) + 1);
    EnumNameTable names;
    for (size_t comma; (comma = spelling.find(',')) != std::string_view::npos; spelling.remove_prefix(comma + 1)) {
        names.push_back(MemberName(spelling.substr(0, comma)));
    }
    names.push_back(MemberName(spelling));
    return names;
}

std::string EnumName(const EnumNameTable& names, int value) {
    return HasIndex(names, value) && !names[value].empty() ? std::string(names[value]) : std::to_string(value);
}

std::optional<int> EnumValue(const EnumNameTable& names, std::string_view name) {
    for (int value = 0; value < Count(names); ++value) {
        if (!names[value].empty() && EqualsIgnoreCase(names[value], Trim(name))) return value;
    }
    // A number is taken without a look at the table, so it may have no member.
    return ParseInt(name);
}

}  // namespace engine::detail
