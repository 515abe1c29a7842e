#pragma once

#include <exception>
#include <optional>
#include <string>

#include "engine/json/Record.h"

// How the social client's stores read back a record that they keep on the device as JSON.
namespace vintral::StoredRecord {

void LogUnreadable(const std::exception& error, bool isJson);

/// Nothing for an empty text, or one that holds what is not a `T`; a text that cannot be read is logged.
template <class T>
std::optional<T> Read(const std::string& text) {
    if (text.empty()) return std::nullopt;
    try {
        return engine::FromJson<T>(text);
    } catch (const engine::JsonError& error) {
        LogUnreadable(error, true);
    } catch (const std::exception& error) {
        LogUnreadable(error, false);
    }
    return std::nullopt;
}

}  // namespace vintral::StoredRecord
