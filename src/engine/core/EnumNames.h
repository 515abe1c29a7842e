#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

/// The names of an `enum class`'s members, for those with values from 0 to 99. Nothing needs declaring.
namespace engine {

namespace detail {

inline constexpr int NamedEnumValues = 100;

/// The compiler spells out the template's arguments, by name where they have one.
template <auto... Values>
const char* SpellValues() {
    return __PRETTY_FUNCTION__;
}

template <class Enum, int... Values>
const char* SpellEnum(std::integer_sequence<int, Values...>) {
    return SpellValues<static_cast<Enum>(Values)...>();
}

/// Indexed by value; empty where there is no member.
using EnumNameTable = std::vector<std::string_view>;
EnumNameTable ReadEnumNames(std::string_view spelling);
std::string EnumName(const EnumNameTable& names, int value);
std::optional<int> EnumValue(const EnumNameTable& names, std::string_view name);

template <class Enum>
const EnumNameTable& EnumNames() {
    static const EnumNameTable names =
        ReadEnumNames(SpellEnum<Enum>(std::make_integer_sequence<int, NamedEnumValues>()));
    return names;
}

}  // namespace detail

/// The member's name, or the number of a value that has none.
template <class Enum>
std::string EnumName(Enum value) {
    return detail::EnumName(detail::EnumNames<Enum>(), static_cast<int>(value));
}

/// From a name in any letter case, or a number.
template <class Enum>
std::optional<Enum> ParseEnum(std::string_view name) {
    const std::optional<int> value = detail::EnumValue(detail::EnumNames<Enum>(), name);
    return value ? std::optional(static_cast<Enum>(*value)) : std::nullopt;
}

}  // namespace engine
