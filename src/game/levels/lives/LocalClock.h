#pragma once

#include "engine/core/DateTime.h"

/// Lives are timed by the device's own clock, in ticks of local time, so that they return while the app is closed.
namespace vintral::LocalClock {

inline int64_t NowTicks() {
    return engine::DateTime::Now().Ticks();
}

/// Negative when the clock has been moved back.
inline engine::TimeSpan Since(int64_t ticks) {
    return engine::DateTime::Now() - engine::DateTime(ticks);
}

}  // namespace vintral::LocalClock
