#pragma once

namespace OlvendSDK {
class Params;
}

namespace BrevandGames::Advertisements {

/// Whether the publisher's rules let an advert show now, or why not. It is reported by name.
enum class AdShowResult {
    Allowed,
    AdFreePeriod,
    TimerCooldown,
    LevelNotReached,
    LevelFrequency,
    FirstDelayLock,
    BannerDelayLock,
    InterstitialDisabled,
    BannerDisabled,
};

/// Adds to a rule's report how far the ad-free period has run.
void DescribeAdFreePeriod(OlvendSDK::Params& report);

}  // namespace BrevandGames::Advertisements
