#pragma once

#include <optional>

#include "engine/json/Json.h"
#include "engine/json/Record.h"

/// The chat's JSON rules: a null member is neither written nor read, so an incoming null leaves its property unset.
namespace vintral::ChatJson {

/// The same value with every null member of every object left out.
engine::Json WithoutNulls(const engine::Json& value);

/// Nothing for null or a missing value. Throws engine::JsonError for what is not an object of a `T`.
template <class T>
std::optional<T> Read(const engine::Json& source) {
    if (source.IsNull()) return std::nullopt;
    if (!source.IsObject()) throw engine::JsonError("The value is not a JSON object");
    T record{};
    engine::ReadJson(WithoutNulls(source), record);
    return record;
}

template <class T>
engine::Json Write(const T& record) {
    return WithoutNulls(engine::ToJsonValue(record));
}

}  // namespace vintral::ChatJson
