/*
 * Implements how a Json value is made, converted, searched, changed and compared; parsing and
 * dumping are in JsonText.cpp. The kind says which field holds the value, and the other fields
 * keep their defaults. Lookups and comparisons rely on that, as they read fields without asking
 * for the kind first. The `As` conversions answer with nothing, rather than throw, when a value
 * does not fit.
 */
#include "engine/json/Json.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

#include <fmt/format.h>

#include "engine/core/Parse.h"

namespace engine {
namespace {

/// 0.1f as 0.1, not as 0.10000000149011612.
double Widened(float value) {
    const std::optional<double> shortest = ParseDouble(fmt::to_string(value));
    // The shorter digits count just when they narrow back to the same float. NaN equals nothing,
    // so it falls through to `value`.
    return shortest && static_cast<float>(*shortest) == value ? *shortest : value;
}

}  // namespace

Json::Json() = default;
Json::Json(std::nullptr_t) {}
// Kept as 0 or 1 in `_integer`, but the kind stays Bool, so it is not a number to `AsLong`.
Json::Json(bool value) : _kind(Kind::Bool), _integer(value) {}
Json::Json(int value) : Json(int64_t{value}) {}
Json::Json(int64_t value) : _kind(Kind::Integer), _integer(value) {}
Json::Json(float value) : Json(Widened(value)) {}
// Without this overload a literal would turn into a bool, because a pointer converts to bool
// before it converts to a class. The pointer must not be null.
Json::Json(const char* text) : Json(std::string(text)) {}
Json::Json(std::string_view text) : Json(std::string(text)) {}
Json::Json(std::string text) : _kind(Kind::Text), _text(std::move(text)) {}

// JSON has no number for what is not finite, so those travel as texts.
Json::Json(double value) : _kind(Kind::Float), _float(value) {
    if (!std::isfinite(value)) *this = std::isnan(value) ? "NaN" : value > 0 ? "Infinity" : "-Infinity";
}

// Defaulted here because `Member` is still incomplete inside the class, and copying or destroying
// a vector of it needs the full type.
Json::Json(const Json&) = default;
Json::Json(Json&&) noexcept = default;
Json& Json::operator=(Json&&) noexcept = default;
Json::~Json() = default;

// Through a copy, because `other` may be a part of this value.
Json& Json::operator=(const Json& other) {
    return *this = Json(other);
}

Json Json::Array() {
    Json array;
    array._kind = Kind::Array;
    return array;
}

Json Json::Object() {
    Json object;
    object._kind = Kind::Object;
    return object;
}

std::optional<bool> Json::AsBool() const {
    if (_kind == Kind::Bool || _kind == Kind::Integer) return _integer != 0;
    return IsText() ? ParseBool(_text) : std::nullopt;
}

std::optional<int> Json::AsInt() const {
    const std::optional<int64_t> number = AsLong();
    if (!number || !std::in_range<int>(*number)) return std::nullopt;
    return static_cast<int>(*number);
}

std::optional<int64_t> Json::AsLong() const {
    if (_kind == Kind::Integer) return _integer;
    // The bound comes before the cast because casting a double of 2^63 or more is undefined. 5.0
    // gives 5, and 5.5 gives nothing.
    if (_kind == Kind::Float && std::trunc(_float) == _float && std::abs(_float) < 0x1p63) {
        return static_cast<int64_t>(_float);
    }
    return IsText() ? ParseLong(_text) : std::nullopt;
}

std::optional<double> Json::AsDouble() const {
    using Limits = std::numeric_limits<double>;
    // An integer beyond 2^53 may be rounded here.
    if (IsNumber()) return _kind == Kind::Float ? _float : static_cast<double>(_integer);
    if (_text == "NaN") return Limits::quiet_NaN();
    if (_text == "Infinity") return Limits::infinity();
    if (_text == "-Infinity") return -Limits::infinity();
    return ParseDouble(_text);
}

std::string Json::AsText() const {
    return IsText() || IsNull() ? _text : Dump();
}

// From the back: where a text names a member twice, the later one holds.
const Json* Json::Find(std::string_view name) const {
    for (auto member = _members.rbegin(); member != _members.rend(); ++member) {
        if (member->name == name) return &member->value;
    }
    return nullptr;
}

const Json& Json::operator[](std::string_view name) const {
    // One shared null for every absent name, so lookups can be chained: `body["a"]["b"]` is null
    // when "a" is missing.
    static const Json null;
    const Json* member = Find(name);
    return member ? *member : null;
}

Json& Json::Add(Json item) {
    // A value of another kind is dropped first. `item` is a copy of its own, so it may come from
    // this very value.
    if (!IsArray()) *this = Array();
    _items.push_back(std::move(item));
    return *this;
}

Json& Json::Set(std::string_view name, Json value) {
    if (!IsObject()) *this = Object();
    if (const Json* present = Find(name)) {
        // The cast is allowed because this object is not const here. The member keeps its place in
        // the order.
        const_cast<Json&>(*present) = std::move(value);
    } else {
        _members.push_back({std::string(name), std::move(value)});
    }
    return *this;
}

void Json::Remove(std::string_view name) {
    // Erases every member of that name; if just the last went, `Find` would turn up an earlier
    // one.
    std::erase_if(_members, [&](const Member& member) { return member.name == name; });
}

bool Json::operator==(const Json& other) const {
    // 1 and 1.0 are equal, though 1 and "1" are not.
    if (_kind != other._kind) return IsNumber() && other.IsNumber() && AsDouble() == other.AsDouble();
    const auto isInOther = [&](const Member& member) {
        const Json* theirs = other.Find(member.name);
        return theirs && *theirs == member.value;
    };
    // Items must match in order, while members are looked up by name and may stand in any order.
    return _integer == other._integer && _float == other._float && _text == other._text && _items == other._items &&
           _members.size() == other._members.size() && std::ranges::all_of(_members, isInOther);
}

}  // namespace engine
