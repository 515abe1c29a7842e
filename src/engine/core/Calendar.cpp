/*
 * Answers both date queries from the system clock until a pin is set, then from two stored tick
 * counts. Pinning either date first freezes both at the present moment, so the two readers switch
 * over together.
 */
#include "engine/core/Calendar.h"

#include <atomic>
#include <chrono>
#include <ctime>

namespace engine::Calendar {
namespace {

// The dates stand outside the app, so they are not reset with it. Worker threads read them.
std::atomic<bool> pinned = false;
std::atomic<int64_t> pinnedDevice = 0;
std::atomic<int64_t> pinnedServer = 0;

int64_t SystemTicks() {
    using Tick = std::chrono::duration<int64_t, std::ratio<1, TicksPerSecond>>;
    return UnixEpochTicks + duration_cast<Tick>(std::chrono::system_clock::now().time_since_epoch()).count();
}

// The dates are stored before the flag goes up, so a thread that sees the flag finds them in
// place. A second pin leaves the other date as it was.
void PinBoth() {
    if (!pinned) pinnedDevice = pinnedServer = SystemTicks();
    pinned = true;
}

}  // namespace

int64_t DeviceTicks() {
    return pinned ? pinnedDevice.load() : SystemTicks();
}

int64_t ServerTicks() {
    return pinned ? pinnedServer.load() : SystemTicks();
}

int64_t LocalOffsetTicks(int64_t utcTicks) {
    if (pinned) return 0;
    const std::time_t seconds = (utcTicks - UnixEpochTicks) / TicksPerSecond;
    std::tm local{};
    return localtime_r(&seconds, &local) ? local.tm_gmtoff * TicksPerSecond : 0;
}

void PinDevice(int64_t ticks) {
    PinBoth();
    pinnedDevice = ticks;
}

void PinServer(int64_t ticks) {
    PinBoth();
    pinnedServer = ticks;
}

void Unpin() {
    pinned = false;
}

// Without a pin these sums go unread, and the next PinBoth overwrites them.
void Advance(int64_t ticks) {
    pinnedDevice += ticks;
    pinnedServer += ticks;
}

}  // namespace engine::Calendar
