#pragma once

#include <cstdint>

namespace vintral {

struct NonBuyerAdsPlayerData;

/// The interstitial after a lost level, and the cooldown that it shares with the other adverts.
class FailInterstitialController {
public:
    static void RegisterFail();
    static void TryShowOnFailScreenClosed();

    static bool IsWinInterstitialAllowed();
    static void StampWinInterstitialShown();
    static void StampRewardedAdWatched();

    static void RefreshDailyWindow(NonBuyerAdsPlayerData& data);
    static bool HasCooldownElapsed(int64_t lastShownTicks, int cooldownSeconds);

private:
    static bool IsDue(const NonBuyerAdsPlayerData& data);
};

}  // namespace vintral
