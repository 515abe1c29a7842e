#pragma once

#include "engine/core/DateTime.h"

/// Dates as saved records and the backend hold them. A date that is not UTC is read as local time.
namespace vintral::DateTimeConvertUtils {

inline int64_t ToTicksUtc(engine::DateTime dateTime) {
    return dateTime.ToUtc().Ticks();
}

inline engine::DateTime FromTicksUtc(int64_t ticks) {
    return engine::DateTime(ticks, engine::DateKind::Utc);
}

inline int64_t ToUnixMilliseconds(engine::DateTime dateTime) {
    return dateTime.ToUtc().ToUnixMilliseconds();
}

/// A number outside the range of dates gives the nearer end.
inline engine::DateTime FromUnixMilliseconds(int64_t milliseconds) {
    return engine::DateTime::FromUnixMilliseconds(milliseconds)
        .value_or(FromTicksUtc(milliseconds < 0 ? 0 : engine::DateTime::MaxTicks));
}

}  // namespace vintral::DateTimeConvertUtils
