#include "playtest/garbage/Garbage.h"

#include <limits>

#include "engine/json/Json.h"

using namespace engine;

namespace playtest {
namespace {

#ifdef __SANITIZE_ADDRESS__
// The sanitizers stop at a sum that overflows, which the optimised build defines, so they get numbers with some room.
constexpr int HugeInt = 1'000'000;
constexpr int64_t HugeLong = 4'000'000'000'000'000'000;
#else
constexpr int HugeInt = std::numeric_limits<int>::max();
constexpr int64_t HugeLong = std::numeric_limits<int64_t>::max();
#endif
constexpr float HugeFloat = 1e30f;
constexpr auto Nonsense = "yarn";

/// A JSON value with one place in it changed.
struct Variant {
    std::string place;
    std::string damage;
    Json whole;
};

/// What a value might become and still be of its kind.
std::vector<Variant> Extremes(const Json& value) {
    switch (value.Type()) {
        case Json::Kind::Integer:
            return {{"", "zero", 0}, {"", "negative", -1}, {"", "huge", value.AsInt() ? Json(HugeInt) : HugeLong}};
        case Json::Kind::Float: return {{"", "zero", 0}, {"", "negative", -1}, {"", "huge", HugeFloat}};
        case Json::Kind::Text: return {{"", "empty", ""}, {"", "nonsense", Nonsense}};
        case Json::Kind::Array: return {{"", "empty", Json::Array()}, {"", "null", nullptr}};
        case Json::Kind::Object: return {{"", "empty", Json::Object()}, {"", "null", nullptr}};
        default: return {};
    }
}

/// The first item stands for all of a list.
std::vector<Variant> Variants(const Json& value) {
    std::vector<Variant> variants = Extremes(value);
    for (const auto& [name, member] : value.Members()) {
        for (const Variant& inner : Variants(member)) {
            variants.push_back({"." + name + inner.place, inner.damage, Json(value).Set(name, inner.whole)});
        }
    }
    if (value.Items().empty()) return variants;
    for (const Variant& inner : Variants(value.Items().front())) {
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

    void AddParsable(std::string_view damage, Store::Value value, std::string_view place = {}) {
        items.push_back({fmt::format("{}{} {}", _key, place, damage), _key, std::move(value), false});
    }

    void AddTexts(const std::string& good) {
        const Json json = Json::TryParse(good).value_or(Json());
        const bool isRecord = json.IsObject() || json.IsArray();
        AddUnparsable("empty", "");
        AddUnparsable("nonsense", Nonsense);
        AddUnparsable("cut-off", isRecord ? good.substr(0, good.size() / 2) : R"({"values":[1,)");
        AddParsable("negative", "-1");
        AddParsable("huge", std::to_string(HugeInt));
        if (!isRecord) {
            AddParsable("zero", "0");
            AddParsable("huger", std::to_string(HugeLong));
            return;
        }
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
    if (const std::string* text = std::get_if<std::string>(&good)) {
        list.AddUnparsable("a number", 7);
        list.AddTexts(*text);
        return list.items;
    }
    list.AddUnparsable("a text", Nonsense);
    if (std::holds_alternative<int>(good)) {
        list.AddParsable("negative", -1);
        list.AddParsable("lowest", -HugeInt - 1);
        list.AddParsable("huge", HugeInt);
    } else {
        list.AddParsable("negative", -1.0f);
        list.AddParsable("huge", HugeFloat);
        list.AddParsable("not a number", std::numeric_limits<float>::quiet_NaN());
    }
    return list.items;
}

}  // namespace playtest
