#pragma once

#include "engine/core/DateTime.h"

namespace vintral {

/// A saved stretch of time that a grant starts or extends. Zeros mean none.
struct TimedPeriod {
    int64_t startUtcTicks = 0;
    int durationSeconds = 0;

    /// Whole seconds; 0 when it is over or its start is no date.
    int RemainingSeconds(engine::DateTime utcNow) const;
    /// Starts now, and lasts for what is left of this one and `seconds` more.
    TimedPeriod Extended(engine::DateTime utcNow, int seconds) const;
};

}  // namespace vintral
