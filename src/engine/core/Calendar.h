#pragma once

#include <cstdint>

/// The two dates, as 100 ns ticks of UTC since year 1. They follow the system's clock until a test pins them; from
/// then on they move with Time::Real, across restarts of the app, and the local zone is UTC.
namespace engine::Calendar {

inline constexpr int64_t TicksPerSecond = 10'000'000;
inline constexpr int64_t UnixEpochTicks = 621'355'968'000'000'000;

int64_t DeviceTicks();
/// What the embedded backend takes for the true time.
int64_t ServerTicks();
/// How far local time is ahead of UTC at that moment.
int64_t LocalOffsetTicks(int64_t utcTicks);

void PinDevice(int64_t ticks);
void PinServer(int64_t ticks);
void Unpin();
/// Moves pinned dates on.
void Advance(int64_t ticks);

}  // namespace engine::Calendar
