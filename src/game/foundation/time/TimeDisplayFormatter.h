#pragma once

#include <string>

#include "engine/core/TimeSpan.h"

/// The countdown texts of feature timers. Time that has run out reads "0s".
namespace vintral::TimeDisplayFormatter {

/// The two largest units: "1d 5h", "2h 10m", "59m 59s", "12s".
std::string FormatRemaining(engine::TimeSpan remaining);
/// One unit, hours at most: "48h", "5m", "12s".
std::string ShortFormatRemaining(engine::TimeSpan remaining);

}  // namespace vintral::TimeDisplayFormatter
