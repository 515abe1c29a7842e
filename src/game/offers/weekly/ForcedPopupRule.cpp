/*
 * Holds two timing rules for weekly offers: when a seen popup may be forced again, and how often a
 * countdown is rewritten.
 */
#include "game/offers/weekly/ForcedPopupRule.h"

#include "game/foundation/config/ForceShowWithTimeIntervalRemoteConfig.h"
#include "game/foundation/config/RemoteManager.h"
#include "game/foundation/time/ServerTimeProvider.h"

namespace vintral {

bool IsForcedPopupDue(int64_t lastSeenUtcTicks) {
    const Ref<RemoteManager> hub = RemoteManager::Instance();
    if (!hub) return false;
    ForceShowWithTimeIntervalRemoteConfig force = hub->Record<ForceShowWithTimeIntervalRemoteConfig>();
    force.Clamp();
    if (!force.enabled) return false;
    if (lastSeenUtcTicks < 1) return true;
    const int64_t elapsed = ServerTimeProvider::UtcNowOrDevice().Ticks() - lastSeenUtcTicks;
    // Whole seconds are compared and the fraction is dropped: 59.9 seconds against an interval of
    // 60 counts as 59, so it is not due yet.
    return elapsed / TimeSpan::TicksPerSecond >= force.timeIntervalInSeconds;
}

float CountdownRefreshSeconds(TimeSpan remaining) {
    if (remaining >= TimeSpan::FromDays(1)) return 60;
    if (remaining >= TimeSpan::FromMinutes(60)) return 30;
    return 1;
}

}  // namespace vintral
