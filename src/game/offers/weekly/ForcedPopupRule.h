#pragma once

#include <cstdint>

#include "engine/core/TimeSpan.h"

namespace vintral {

/// Whether a weekly offer that the player has seen may force its popup again: when the shared force-show record is
/// on and its interval has passed since `lastSeenUtcTicks` (at once when never seen).
bool IsForcedPopupDue(int64_t lastSeenUtcTicks);

/// How long a countdown of `remaining` waits before it shows the time again: a minute while days are left, half a
/// minute while hours are, else a second.
float CountdownRefreshSeconds(engine::TimeSpan remaining);

}  // namespace vintral
