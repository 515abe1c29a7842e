#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>

#include <fmt/format.h>

#include "engine/json/Record.h"
#include "game/social/GenericResponseOps.h"

// A record's JSON to the byte, for the tables of what the game sends and reads.
namespace recordtext {

/// The request id of every request of a table: otherwise the time when it was built.
inline constexpr int64_t RequestId = 1767225600000;

/// A request's text: the common members that every request carries first, then `own`.
inline std::string Request(std::string_view own) {
    vintral::SocialBaseData base;
    base.request_id = RequestId;
    std::string text = engine::ToJson(base);
    text.pop_back();
    if (own.empty()) return text + "}";
    return fmt::format("{},{}}}", text, own);
}

/// What a `T` read from `text` writes again.
template <class T>
std::string ReadAndWrite(const std::string& text) {
    return engine::ToJson(engine::FromJson<T>(text).value());
}

/// One row: the record, what writes it, and the text it must write.
struct Case {
    const char* record;
    std::string written;
    std::string text;
};

template <class T>
Case RoundTrip(const char* record, std::string text) {
    return {record, ReadAndWrite<T>(text), std::move(text)};
}

/// For a request that is only ever built and sent.
template <class T>
Case Written(const char* record, T value, std::string text) {
    value.request_id = RequestId;
    return {record, engine::ToJson(value), std::move(text)};
}

}  // namespace recordtext
