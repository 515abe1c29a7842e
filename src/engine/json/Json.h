#pragma once

#include <concepts>
#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// Text that is not JSON, or a value of the wrong type.
class JsonError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// Any JSON value. An object keeps its members in the order in which they were set.
///
///     Json body = Json::Object().Set("time", now).Set("ids", Json::Array().Add(1).Add(2));
///     int64_t time = body["time"].AsLong().value_or(0);
class Json {
public:
    enum class Kind { Null, Bool, Integer, Float, Text, Array, Object };
    struct Member;

    /// Deeper text is refused.
    static constexpr int MaxDepth = 64;

    Json();
    Json(std::nullptr_t);
    Json(bool value);
    Json(int value);
    Json(int64_t value);
    /// Written with the fewest digits that read back as the same float.
    Json(float value);
    Json(double value);
    Json(const char* text);
    Json(std::string_view text);
    Json(std::string text);
    static Json Array();
    static Json Object();

    Json(const Json&);
    Json(Json&&) noexcept;
    Json& operator=(const Json&);
    Json& operator=(Json&&) noexcept;
    ~Json();

    /// Throws JsonError.
    static Json Parse(std::string_view text);
    static std::optional<Json> TryParse(std::string_view text);
    /// On one line, unless `indent` is above 0.
    std::string Dump(int indent = 0) const;

    Kind Type() const { return _kind; }
    bool IsNull() const { return _kind == Kind::Null; }
    bool IsNumber() const { return _kind == Kind::Integer || _kind == Kind::Float; }
    bool IsText() const { return _kind == Kind::Text; }
    bool IsArray() const { return _kind == Kind::Array; }
    bool IsObject() const { return _kind == Kind::Object; }

    /// Nothing when the value does not fit. A text that spells such a value fits, and so does 5.0 for an integer.
    std::optional<bool> AsBool() const;
    std::optional<int> AsInt() const;
    std::optional<int64_t> AsLong() const;
    std::optional<double> AsDouble() const;
    /// A text as it is, null as the empty text, and anything else as its JSON.
    std::string AsText() const;

    /// Empty for anything but an array.
    const std::vector<Json>& Items() const { return _items; }
    /// Empty for anything but an object.
    const std::vector<Member>& Members() const { return _members; }
    /// The member, or no pointer.
    const Json* Find(std::string_view name) const;
    /// The member, or a null value.
    const Json& operator[](std::string_view name) const;

    /// Makes this an array and appends to it.
    Json& Add(Json item);
    /// Makes this an object and adds or replaces a member.
    Json& Set(std::string_view name, Json value);
    void Remove(std::string_view name);

    bool operator==(const Json& other) const;

private:
    friend class JsonBuilder;

    Kind _kind = Kind::Null;
    int64_t _integer = 0;
    double _float = 0;
    std::string _text;
    std::vector<Json> _items;
    std::vector<Member> _members;
};

struct Json::Member {
    std::string name;
    Json value;
};

}  // namespace engine
