#pragma once

#include <exception>
#include <string>
#include <string_view>

#include "engine/core/Log.h"
#include "engine/json/Record.h"

namespace vintral {

/// A saved record's text, or nothing when it does not write: then `failure`, followed by the reason, is logged as an
/// error.
template <class Record>
std::string RecordJson(const Record& record, std::string_view failure) {
    try {
        return engine::ToJson(record);
    } catch (const std::exception& error) {
        engine::Log::Error(std::string(failure) + error.what());
        return {};
    }
}

}  // namespace vintral
