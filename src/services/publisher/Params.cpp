/*
 * Collects an event's parameters in three lists, one for each value type. Every Set overload goes
 * through Put and returns the object, so calls can be chained.
 */
#include "services/publisher/Params.h"

#include "engine/core/Log.h"

namespace OlvendSDK {
namespace {

// Replacing a present key works even in a full list and keeps its place in the order. The limit
// counts each list apart: with 8 ints set, a ninth int key is dropped, while a new string key
// still fits.
template <class T>
void Put(Params::Values<T>& values, std::string_view typeName, std::string_view key, T value) {
    const auto present =
        std::find_if(values.begin(), values.end(), [&](const auto& entry) { return entry.first == key; });
    if (present != values.end()) {
        present->second = std::move(value);
    } else if (values.size() < Params::MaxParameterCount) {
        values.emplace_back(key, std::move(value));
    } else {
        engine::Log::Error("You cannot set more than {} {} values for event parameters.", Params::MaxParameterCount,
                           typeName);
    }
}

}  // namespace

Params& Params::Set(std::string_view key, std::string_view value) {
    Put(stringVals, "string", key, std::string(value));
    return *this;
}

Params& Params::Set(std::string_view key, int value) {
    Put(intVals, "int", key, value);
    return *this;
}

Params& Params::Set(std::string_view key, double value) {
    Put(doubleVals, "double", key, value);
    return *this;
}

}  // namespace OlvendSDK
