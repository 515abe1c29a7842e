#pragma once

#include <algorithm>
#include <optional>
#include <string_view>
#include <tuple>
#include <vector>

#include "engine/json/Codec.h"

/// Lists the members that a record reads and writes, in order and under their own names:
///
///     struct Reward { int amount = 1; std::vector<Good> goods; JSON_MEMBERS(amount, goods) };
///
/// Where the names differ, give them apart, separated by commas:
///
///     struct Switch { bool isOn = false; int maxCount = 0; JSON_NAMED_MEMBERS("is_on, max_count", isOn, maxCount) };
///
/// A record that does more than list its members writes the function by hand: `void Members(JsonMembers& m)`.
///
/// A member is a bool, a number, a text, an `enum class`, a Vec2, Vec3, Color, DateTime or Json, another record, or a
/// list, set, map, `optional` or `shared_ptr` of those. Reading ignores unknown members, leaves absent ones alone and
/// replaces a list whole. Only `optional` and `shared_ptr` can hold null: it empties a text or a list and leaves a
/// nested record as it is.
///
/// A record leaves out its null members with `static constexpr bool OmitsNulls = true`.
///
/// A `shared_ptr<Base>` can hold a derived class when Base has a virtual `Members`, `virtual std::string_view
/// JsonType() const` (written as "$type") and `static std::shared_ptr<Base> MakeJsonType(std::string_view type)`, which
/// is given "$type" up to its comma and answers null for a name it does not know.
#define JSON_MEMBERS(...)                              \
    void Members(::engine::JsonMembers& jsonMembers) { \
        jsonMembers.All(#__VA_ARGS__, __VA_ARGS__);    \
    }

/// The same for a derived record; the members of `Base` come first.
#define JSON_MEMBERS_AFTER(Base, ...)                  \
    void Members(::engine::JsonMembers& jsonMembers) { \
        Base::Members(jsonMembers);                    \
        jsonMembers.All(#__VA_ARGS__, __VA_ARGS__);    \
    }

/// The members under the names of `names`, in the same order; a name too many or too few does not compile.
#define JSON_NAMED_MEMBERS(names, ...)                                                                        \
    void Members(::engine::JsonMembers& jsonMembers) {                                                        \
        static_assert(::engine::json::NameCount(names) == std::tuple_size_v<decltype(std::tie(__VA_ARGS__))>, \
                      "one name a member");                                                                   \
        jsonMembers.All(names, __VA_ARGS__);                                                                  \
    }

/// The same for a derived record; the members of `Base` come first.
#define JSON_NAMED_MEMBERS_AFTER(Base, names, ...)                                                            \
    void Members(::engine::JsonMembers& jsonMembers) {                                                        \
        Base::Members(jsonMembers);                                                                           \
        static_assert(::engine::json::NameCount(names) == std::tuple_size_v<decltype(std::tie(__VA_ARGS__))>, \
                      "one name a member");                                                                   \
        jsonMembers.All(names, __VA_ARGS__);                                                                  \
    }

namespace engine {

namespace json {
/// How many names a list separated by commas holds.
constexpr size_t NameCount(std::string_view names) {
    return static_cast<size_t>(std::ranges::count(names, ',')) + 1;
}
}  // namespace json

template <class T>
Json ToJsonValue(const T& value, JsonLists lists = JsonLists::Bare) {
    return json::Write(value, lists);
}

template <class T>
std::string ToJson(const T& value) {
    return ToJsonValue(value).Dump();
}

/// Reads into a value that exists already. Throws JsonError.
template <class T>
void ReadJson(const Json& source, T& value, JsonMode mode = JsonMode::Strict) {
    json::Read(source, value, mode);
}

/// Nothing for a blank text or null. Throws JsonError for anything else that is not a `T`.
template <class T>
std::optional<T> FromJson(std::string_view text, JsonMode mode = JsonMode::Strict) {
    const Json source = json::ParseOrNull(text);
    if (source.IsNull()) return std::nullopt;
    T value = T();
    json::Read(source, value, mode);
    return value;
}

/// Nothing on any failure.
template <class T>
std::optional<T> TryFromJson(std::string_view text, JsonMode mode = JsonMode::Strict) {
    try {
        return FromJson<T>(text, mode);
    } catch (const JsonError&) {
        return std::nullopt;
    }
}

/// The entries of a list whose entries a text may give as null, without those, in their order.
template <class T>
std::vector<T> WithoutNulls(const std::vector<std::optional<T>>& list) {
    std::vector<T> entries;
    for (const std::optional<T>& entry : list) {
        if (entry) entries.push_back(*entry);
    }
    return entries;
}

/// The same of a list that may be null itself, which has no entries.
template <class T>
std::vector<T> WithoutNulls(const std::optional<std::vector<std::optional<T>>>& list) {
    return list ? WithoutNulls(*list) : std::vector<T>();
}

}  // namespace engine
