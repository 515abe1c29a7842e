/*
 * Works out what is left of a period, and folds that remainder into a new one.
 */
#include "game/boosters/timed/TimedPeriod.h"

#include <limits>

namespace vintral {

using engine::DateTime;
using engine::TimeSpan;

namespace {

int ClampSeconds(int64_t seconds) {
    return static_cast<int>(std::clamp<int64_t>(seconds, 0, std::numeric_limits<int>::max()));
}

}  // namespace

int TimedPeriod::RemainingSeconds(DateTime utcNow) const {
    if (startUtcTicks <= 0 || startUtcTicks > DateTime::MaxTicks || durationSeconds <= 0) return 0;
    const int64_t endTicks = startUtcTicks + durationSeconds * TimeSpan::TicksPerSecond;
    // With 1.9 seconds left this gives 1; a period that is over gives a negative number, which
    // becomes 0.
    return ClampSeconds((endTicks - utcNow.Ticks()) / TimeSpan::TicksPerSecond);
}

TimedPeriod TimedPeriod::Extended(DateTime utcNow, int seconds) const {
    // With 40 seconds left and 60 granted, the new period lasts 100. The sum is made in 64 bits,
    // so a huge one is capped instead of overflowing.
    return {utcNow.Ticks(), ClampSeconds(int64_t{RemainingSeconds(utcNow)} + seconds)};
}

}  // namespace vintral
