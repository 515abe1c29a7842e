/*
 * Makes lists of bad values for one key, to be fed to the game in place of good ones.
 * RemoteGarbage deals in text alone, while SavedGarbage picks the damage by the type the store
 * holds and shares AddTexts for strings. GarbageList names each entry after key, place and damage
 * and marks whether the game can read it as a value. For JSON records, Variants walks the good
 * value and returns whole documents with one spot changed in each.
 */
#include "playtest/garbage/Garbage.h"

#include <limits>

#include "engine/json/Json.h"

using namespace engine;

namespace playtest {
namespace {

// The numbers that a value read from outside may hold, and that sums and products of it must survive.
constexpr int Lowest = std::numeric_limits<int>::min();
constexpr int Highest = std::numeric_limits<int>::max();
// One more than Highest, 2147483648. The shift is done in 64 bits because the result does not fit
// an int.
constexpr int64_t PastInt = int64_t{1} << 31;
constexpr int64_t HighestLong = std::numeric_limits<int64_t>::max();
constexpr double Enormous = 1e300;
constexpr float HighestFloat = std::numeric_limits<float>::max();
constexpr auto Nonsense = "yarn";
constexpr size_t LongTextSize = 100'000;

std::string LongText() {
    std::string text;
    while (text.size() < LongTextSize) text += Nonsense;
    return text;
}

/// A JSON value with one place in it changed.
struct Variant {
    std::string place;
    std::string damage;
    Json whole;
};

/// What a value might become and still be of its kind.
std::vector<Variant> Extremes(const Json& value) {
    // Kinds without a case, such as booleans, yield no variants, so a member of that kind is left
    // as it is.
    switch (value.Type()) {
        case Json::Kind::Integer:
        case Json::Kind::Float:
            return {{"", "zero", 0},          {"", "negative", -1},  {"", "INT_MIN", Lowest},
                    {"", "INT_MAX", Highest}, {"", "2^31", PastInt}, {"", "INT64_MAX", HighestLong},
                    {"", "1e300", Enormous}};
        case Json::Kind::Text: return {{"", "empty", ""}, {"", "nonsense", Nonsense}, {"", "long", LongText()}};
        case Json::Kind::Array: return {{"", "empty", Json::Array()}, {"", "null", nullptr}};
        case Json::Kind::Object: return {{"", "empty", Json::Object()}, {"", "null", nullptr}};
        default: return {};
    }
}

/// The first item stands for all of a list.
std::vector<Variant> Variants(const Json& value) {
    // Damages the value itself first, then each member by recursion. For {"a":{"b":5}} that gives
    // two variants of the whole, two of ".a" and seven of ".a.b", eleven in all; the one named
    // ".a.b" "zero" is {"a":{"b":0}}.
    std::vector<Variant> variants = Extremes(value);
    for (const auto& [name, member] : value.Members()) {
        for (const Variant& inner : Variants(member)) {
            // Sets the member on a fresh copy, so that damage does not pile up from one variant to
            // the next.
            variants.push_back({"." + name + inner.place, inner.damage, Json(value).Set(name, inner.whole)});
        }
    }
    // Must come before front() and subspan(1) below, which both need at least one item.
    if (value.Items().empty()) return variants;
    for (const Variant& inner : Variants(value.Items().front())) {
        // Rebuilds the list with the changed item first and the others untouched: [1,2,3] becomes
        // [0,2,3] for "[0]" "zero".
        Json list = Json::Array().Add(inner.whole);
        for (const Json& item : std::span(value.Items()).subspan(1)) list.Add(item);
        variants.push_back({"[0]" + inner.place, inner.damage, list});
    }
    return variants;
}

class GarbageList {
public:
    explicit GarbageList(std::string key) : _key(std::move(key)) {}

    void AddUnparsable(std::string_view damage, Store::Value value) {
        items.push_back({fmt::format("{} {}", _key, damage), _key, std::move(value), true});
    }

    void AddWide(std::string_view damage, int64_t value) {
        // The number goes into `wide`, since it does not fit the int that a Store::Value holds;
        // the 0 only fills the place.
        items.push_back({fmt::format("{} {}", _key, damage), _key, 0, true, value});
    }

    void AddParsable(std::string_view damage, Store::Value value, std::string_view place = {}) {
        items.push_back({fmt::format("{}{} {}", _key, place, damage), _key, std::move(value), false});
    }

    void AddTexts(const std::string& good) {
        const Json json = Json::TryParse(good).value_or(Json());
        // Text that does not parse, and JSON that is a bare number or string, both count as no
        // record and take the shorter path below.
        const bool isRecord = json.IsObject() || json.IsArray();
        AddUnparsable("empty", "");
        AddUnparsable("nonsense", Nonsense);
        // Half a record lacks its closing bracket: {"a":1} is cut to {"a. Half of a plain text
        // could still be a good value, as "12" cut to "1", so a fixed broken record is used there.
        AddUnparsable("cut-off", isRecord ? good.substr(0, good.size() / 2) : R"({"values":[1,)");
        AddUnparsable("long", LongText());
        if (!isRecord) {
            AddParsable("negative", "-1");
            // Whether the key is read as an integer or a fraction, each of these is out of range for some reader.
            AddParsable("zero", "0");
            AddParsable("INT_MIN", std::to_string(Lowest));
            AddParsable("INT_MAX", std::to_string(Highest));
            AddParsable("2^31", std::to_string(PastInt));
            AddParsable("INT64_MAX", std::to_string(HighestLong));
            AddParsable("1e300", "1e300");
            return;
        }
        // A number is no record, so the record's reader must fall back as for any text it cannot read.
        AddUnparsable("negative", "-1");
        // Swaps the outer kind, so the text is valid JSON that a reader of the good record cannot
        // use: an array gets an object, and an object an array.
        AddUnparsable("wrong type", json.IsArray() ? "{}" : "[1]");
        for (const Variant& variant : Variants(json)) AddParsable(variant.damage, variant.whole.Dump(), variant.place);
    }

    std::vector<Garbage> items;

private:
    std::string _key;
};

}  // namespace

std::vector<Garbage> RemoteGarbage(const std::string& key, const std::string& good) {
    GarbageList list(key);
    list.AddTexts(good);
    return list.items;
}

std::vector<Garbage> SavedGarbage(const std::string& key, const Store::Value& good) {
    GarbageList list(key);
    // Text goes first and returns, because the entries below are for stored numbers.
    if (const std::string* text = std::get_if<std::string>(&good)) {
        list.AddUnparsable("a number", 7);
        list.AddTexts(*text);
        return list.items;
    }
    list.AddUnparsable("a text", Nonsense);
    if (std::holds_alternative<int>(good)) {
        list.AddParsable("negative", -1);
        list.AddParsable("INT_MIN", Lowest);
        list.AddParsable("INT_MAX", Highest);
        list.AddWide("2^31", PastInt);
        list.AddWide("INT64_MAX", HighestLong);
    } else {
        // The suffix matters: a plain -1 would be stored as an int, which is another type than the
        // good value has.
        list.AddParsable("negative", -1.0f);
        list.AddParsable("FLT_MAX", HighestFloat);
        list.AddParsable("infinite", std::numeric_limits<float>::infinity());
        list.AddParsable("not a number", std::numeric_limits<float>::quiet_NaN());
    }
    return list.items;
}

}  // namespace playtest
