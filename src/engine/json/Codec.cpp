/*
 * Converts between Json and C++ values, one member at a time. JsonMembers walks a record's names
 * and fields together, either reading from a source or writing to a target, and hands each value
 * to the functions its Field carries. Read overloads throw JsonError on a value of the wrong kind;
 * ReadItem alone decides by the mode whether that error goes on or is dropped. Vectors and colours
 * go through JsonMembers again, so the same rules hold inside them.
 */
#include "engine/json/Codec.h"

#include <fmt/format.h>

#include "engine/core/DateTime.h"
#include "engine/core/Strings.h"

namespace engine {
namespace {

[[noreturn]] void ThrowExpected(std::string_view expected, const Json& found) {
    // The value found is cut to 40 characters, so that a large object does not flood the message.
    throw JsonError(fmt::format("expected {}, found {:.40}", expected, found.Dump()));
}

template <class T>
T Required(const std::optional<T>& value, std::string_view expected, const Json& source) {
    if (!value) ThrowExpected(expected, source);
    return *value;
}

}  // namespace

// Null passes as an object does; a list, text or number is refused here, before any member is
// visited.
JsonMembers::JsonMembers(const Json& source, JsonMode mode) : _source(&source), _mode(mode) {
    if (!source.IsObject() && !source.IsNull()) ThrowExpected("an object", source);
}

JsonMembers::JsonMembers(Json& target, JsonLists lists, bool omitsNulls)
    : _target(&target), _lists(lists), _omitsNulls(omitsNulls) {}

void JsonMembers::Visit(std::string_view name, const json::Field& field) {
    if (!IsReading()) {
        Json value = field.write(field.value, _lists);
        // Whether a value is null shows only once it is written. Leaving it out loses nothing for
        // a reader whose field starts out null, since a missing member leaves its field untouched.
        if (!(_omitsNulls && value.IsNull())) _target->Set(name, std::move(value));
    } else if (const Json* member = _source->Find(name)) {
        try {
            json::ReadItem(*member, field.value, field.read, _mode);
        } catch (const JsonError& error) {
            // Each level puts its name in front, so a strict read of a bad x within size ends as
            // "size: x: expected an integer, found ...".
            throw JsonError(fmt::format("{}: {}", name, error.what()));
        }
    }
}

// The names are one comma-separated text in the order of the fields, with at least one name for
// each field.
void JsonMembers::VisitAll(std::string_view names, const json::Field* fields, size_t count) {
    for (const json::Field& field : std::span(fields, count)) {
        const size_t comma = names.find(',');
        Visit(Trim(names.substr(0, comma)), field);
        // From "x, y" the first round takes "x" and leaves " y", which Trim cleans. At the last
        // name comma is npos, and adding 1 wraps to 0, so nothing is removed.
        names.remove_prefix(comma + 1);
    }
}

namespace json {

void Read(const Json& source, bool& value, JsonMode) {
    value = Required(source.AsBool(), "true or false", source);
}

void Read(const Json& source, int& value, JsonMode) {
    value = Required(source.AsInt(), "an integer", source);
}

void Read(const Json& source, int64_t& value, JsonMode) {
    value = Required(source.AsLong(), "an integer", source);
}

void Read(const Json& source, float& value, JsonMode) {
    value = static_cast<float>(Required(source.AsDouble(), "a number", source));
}

void Read(const Json& source, double& value, JsonMode) {
    value = Required(source.AsDouble(), "a number", source);
}

void Read(const Json& source, std::string& value, JsonMode) {
    // Numbers, booleans and null are let through to AsText.
    if (source.IsArray() || source.IsObject()) ThrowExpected("a text", source);
    value = source.AsText();
}

void Read(const Json& source, Vec2& value, JsonMode mode) {
    // A source with only x changes x and leaves y as the caller had it.
    JsonMembers(source, mode).All("x, y", value.x, value.y);
}

void Read(const Json& source, Vec2i& value, JsonMode mode) {
    JsonMembers(source, mode).All("x, y", value.x, value.y);
}

void Read(const Json& source, Vec3& value, JsonMode mode) {
    JsonMembers(source, mode).All("x, y, z", value.x, value.y, value.z);
}

void Read(const Json& source, Color& value, JsonMode mode) {
    JsonMembers(source, mode).All("r, g, b, a", value.r, value.g, value.b, value.a);
}

void Read(const Json& source, DateTime& value, JsonMode) {
    value = Required(DateTime::Parse(source.AsText()), "a date", source);
}

void Read(const Json& source, Json& value, JsonMode) {
    value = source;
}

Json Write(Vec2 value, JsonLists) {
    return Json().Set("x", value.x).Set("y", value.y);
}

Json Write(Vec2i value, JsonLists) {
    return Json().Set("x", value.x).Set("y", value.y);
}

Json Write(Vec3 value, JsonLists) {
    return Json().Set("x", value.x).Set("y", value.y).Set("z", value.z);
}

Json Write(Color value, JsonLists) {
    return Json().Set("r", value.r).Set("g", value.g).Set("b", value.b).Set("a", value.a);
}

Json Write(const DateTime& value, JsonLists) {
    return value.ToIso();
}

Json ParseOrNull(std::string_view text) {
    return IsBlank(text) ? Json() : Json::Parse(text);
}

int ReadEnum(const Json& source, const detail::EnumNameTable& names) {
    // Text is looked up among the names; anything else must be an integer, which is taken without
    // a look at the table.
    return Required(source.IsText() ? detail::EnumValue(names, source.AsText()) : source.AsInt(), "a known name",
                    source);
}

// Takes both forms that FinishList gives: [1, 2] and an object with [1, 2] under "$values" yield
// the same items.
const std::vector<Json>& ItemsOf(const Json& list) {
    const Json* wrapped = list.Find("$values");
    const Json& array = wrapped ? *wrapped : list;
    if (!array.IsArray() && !array.IsNull()) ThrowExpected("a list", list);
    return array.Items();
}

const std::vector<Json::Member>& EntriesOf(const Json& map) {
    if (!map.IsObject() && !map.IsNull()) ThrowExpected("an object", map);
    return map.Members();
}

// False means that the error was dropped. The item may then be partly changed, as whatever was
// read before the failure stays.
bool ReadItem(const Json& source, void* item, decltype(Field::read) read, JsonMode mode) {
    try {
        read(source, item, mode);
        return true;
    } catch (const JsonError&) {
        if (mode == JsonMode::Strict) throw;
        return false;
    }
}

Json FinishList(Json array, JsonLists lists) {
    if (lists == JsonLists::Bare) return array;
    Json wrapped;
    wrapped.Set("$type", "List").Set("$values", std::move(array));
    return wrapped;
}

std::string TypeOf(const Json& object) {
    // Only the part before the first comma counts: "Shape, Assembly" gives "Shape".
    return std::string(Trim(Split(object["$type"].AsText(), ',').front()));
}

void ThrowUnknownType(const Json& object) {
    ThrowExpected("a known $type", object["$type"]);
}

}  // namespace json
}  // namespace engine
