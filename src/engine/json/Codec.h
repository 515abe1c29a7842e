/*
 * Converts between Json and C++ values. The plain `Read` and `Write` overloads take the leaf
 * types, while the two templates choose a branch at compile time for records, enums, optionals,
 * pointers, maps and lists, and call themselves for what those hold. A record passes its members
 * to `JsonMembers`, which works in one direction at a time and sees each member as a `Field`: an
 * untyped pointer with the two functions that know its type. The mode or the list style travels
 * down through the nested calls.
 */
#pragma once

#include <memory>
#include <span>
#include <type_traits>

#include "engine/core/Color.h"
#include "engine/core/EnumNames.h"
#include "engine/core/Math.h"
#include "engine/json/Json.h"

// How each type is read and written. Include Record.h, which says how to use it.

namespace engine {

class DateTime;
class JsonMembers;

/// Whether a bad member fails the whole record or is skipped.
enum class JsonMode { Strict, Tolerant };
/// How lists are written: as arrays, or as objects with "$type" and "$values". Both are always read.
enum class JsonLists { Bare, Typed };

namespace json {

// The value is a non-const reference, so just the exact type picks one of these. Another type,
// such as `short`, goes to the template, whose last branch does not compile for it.
void Read(const Json& source, bool& value, JsonMode);
void Read(const Json& source, int& value, JsonMode);
void Read(const Json& source, int64_t& value, JsonMode);
void Read(const Json& source, float& value, JsonMode);
void Read(const Json& source, double& value, JsonMode);
void Read(const Json& source, std::string& value, JsonMode);
void Read(const Json& source, Vec2& value, JsonMode);
void Read(const Json& source, Vec2i& value, JsonMode);
void Read(const Json& source, Vec3& value, JsonMode);
void Read(const Json& source, Color& value, JsonMode);
void Read(const Json& source, DateTime& value, JsonMode);
void Read(const Json& source, Json& value, JsonMode);
template <class T>
void Read(const Json& source, T& value, JsonMode mode);

// Bools, numbers and texts need no overload here: they convert to Json and take that branch of the
// template.
Json Write(Vec2 value, JsonLists);
Json Write(Vec2i value, JsonLists);
Json Write(Vec3 value, JsonLists);
Json Write(Color value, JsonLists);
Json Write(const DateTime& value, JsonLists);
template <class T>
Json Write(const T& value, JsonLists lists);

/// A value of any type, so that the loops over members and items are compiled once.
struct Field {
    // Borrowed, and cast back without a check, so it must point to the same type that `read` and
    // `write` were made for.
    void* value;
    void (*read)(const Json& source, void* value, JsonMode mode);
    Json (*write)(const void* value, JsonLists lists);
};

template <class T>
void ReadAs(const Json& source, void* value, JsonMode mode) {
    // The qualified name finds just the overloads declared above. A type with its own codec
    // elsewhere must therefore specialise the template, as NearestInt does; an overload declared
    // later would be passed over.
    json::Read(source, *static_cast<T*>(value), mode);
}
template <class T>
Json WriteAs(const void* value, JsonLists lists) {
    return json::Write(*static_cast<const T*>(value), lists);
}

Json ParseOrNull(std::string_view text);
int ReadEnum(const Json& source, const detail::EnumNameTable& names);
const std::vector<Json>& ItemsOf(const Json& list);
const std::vector<Json::Member>& EntriesOf(const Json& map);
/// False when the item is bad and the mode skips it.
bool ReadItem(const Json& source, void* item, decltype(Field::read) read, JsonMode mode);
Json FinishList(Json array, JsonLists lists);
std::string TypeOf(const Json& object);
[[noreturn]] void ThrowUnknownType(const Json& object);

}  // namespace json

/// Visits a record's members, to read them or to write them.
class JsonMembers {
public:
    JsonMembers(const Json& source, JsonMode mode);
    JsonMembers(Json& target, JsonLists lists, bool omitsNulls);

    template <class T>
    void operator()(std::string_view name, T& value) {
        Visit(name, {&value, &json::ReadAs<T>, &json::WriteAs<T>});
    }

    /// `names` are separated by commas.
    template <class... T>
    void All(std::string_view names, T&... values) {
        // One field for each member, in the order of `names`, since position is all that ties a
        // name to its member. The array lives just for this call.
        const json::Field fields[] = {{&values, &json::ReadAs<T>, &json::WriteAs<T>}...};
        VisitAll(names, fields, sizeof...(T));
    }

    bool IsReading() const { return _source != nullptr; }

private:
    void Visit(std::string_view name, const json::Field& field);
    void VisitAll(std::string_view names, const json::Field* fields, size_t count);

    // `IsReading` goes by this pointer alone, so it has to stay null while writing.
    const Json* _source = nullptr;
    Json* _target = nullptr;
    JsonMode _mode = JsonMode::Strict;
    JsonLists _lists = JsonLists::Bare;
    bool _omitsNulls = false;
};

namespace json {

template <class T>
concept IsRecord = requires(T& record, JsonMembers& members) {
    record.Members(members);
};
template <class T>
concept IsMap = requires {
    typename T::mapped_type;
};
template <class T>
concept IsOptional = requires(T& optional) {
    optional.has_value();
};
template <class T>
concept IsPointer = requires {
    typename T::element_type;
};

// Makes the object that a pointer will hold. A type with `MakeJsonType` chooses the class from the
// source's type name, and a null answer throws; other types are default-constructed.
template <class T>
std::shared_ptr<T> MakeFor(const Json& source) {
    if constexpr (requires { T::MakeJsonType(std::string_view()); }) {
        std::shared_ptr<T> made = T::MakeJsonType(TypeOf(source));
        if (!made) ThrowUnknownType(source);
        return made;
    } else {
        return std::make_shared<T>();
    }
}

template <class T>
void Read(const Json& source, T& value, JsonMode mode) {
    if constexpr (IsRecord<T>) {
        // Reads into `value` itself, where the optional, map and list branches below fill a fresh
        // object and assign it at the end.
        JsonMembers members(source, mode);
        value.Members(members);
    } else if constexpr (std::is_enum_v<T>) {
        value = static_cast<T>(ReadEnum(source, detail::EnumNames<T>()));
    } else if constexpr (IsOptional<T> || IsPointer<T>) {
        // Stays empty for a null source, which clears `value`. As `value` is assigned last, a
        // throw on the way leaves it as it was.
        T read;
        if (!source.IsNull()) {
            if constexpr (IsPointer<T>) {
                // A new object each time, so other owners of the old one see no change and none of
                // its members carry over.
                read = MakeFor<typename T::element_type>(source);
            } else {
                // Starts from the present value, so members absent from the source survive: an
                // optional holding amount 5 and bonus 7, read from {"amount": 6}, ends with 6 and
                // 7.
                read = value ? *value : typename T::value_type();
            }
            json::Read(source, *read, mode);
        }
        value = std::move(read);
    } else if constexpr (IsMap<T>) {
        T map;
        for (const Json::Member& entry : EntriesOf(source)) {
            auto key = typename T::key_type();
            auto item = typename T::mapped_type();
            // The name goes in as a text Json, so keys are read by the same functions as values.
            // An entry is dropped when either half is refused.
            if (ReadItem(entry.name, &key, &ReadAs<decltype(key)>, mode) &&
                ReadItem(entry.value, &item, &ReadAs<decltype(item)>, mode)) {
                // Where two names read as the same key, the later entry replaces the earlier.
                map[key] = std::move(item);
            }
        }
        value = std::move(map);
    } else {
        T list;
        for (const Json& element : ItemsOf(source)) {
            auto item = typename T::value_type();
            // A refused item leaves no gap: the items after it move up.
            if (!ReadItem(element, &item, &ReadAs<decltype(item)>, mode)) continue;
            // Vectors have `push_back`; sets do not and take `insert`, which drops duplicates.
            if constexpr (requires { list.push_back(std::move(item)); }) {
                list.push_back(std::move(item));
            } else {
                list.insert(std::move(item));
            }
        }
        value = std::move(list);
    }
}

template <class T>
Json Write(const T& value, JsonLists lists) {
    if constexpr (IsRecord<T>) {
        Json object = Json::Object();
        // Set before the members, so it comes first in the object. A virtual `JsonType` names the
        // derived class even when `T` is the base.
        if constexpr (requires { value.JsonType(); }) object.Set("$type", value.JsonType());
        // The inner `requires` tests the value of `OmitsNulls`, not just its presence; a record
        // without it counts as false.
        JsonMembers members(
            object, lists, requires { requires T::OmitsNulls; });
        // One function serves reading and writing, so it cannot be const; writing changes nothing.
        const_cast<T&>(value).Members(members);
        return object;
    } else if constexpr (std::is_enum_v<T>) {
        return static_cast<int>(value);
    } else if constexpr (std::is_convertible_v<T, Json>) {
        return value;
    } else if constexpr (IsOptional<T> || IsPointer<T>) {
        return value ? json::Write(*value, lists) : Json();
    } else if constexpr (IsMap<T>) {
        Json object = Json::Object();
        // Names have to be texts, so a key is written as Json first: the int 5 becomes "5", and a
        // text stays as it is, without quotes.
        for (const auto& [key, item] : value) object.Set(json::Write(key, lists).AsText(), json::Write(item, lists));
        return object;
    } else {
        Json array = Json::Array();
        for (const typename T::value_type& item : value) array.Add(json::Write(item, lists));
        return FinishList(std::move(array), lists);
    }
}

}  // namespace json
}  // namespace engine
