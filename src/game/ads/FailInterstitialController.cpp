/*
 * Counts lost levels and shows an interstitial on closing the fail screen once enough have
 * gathered and the cooldown, daily cap and other conditions allow it. Time stamps in the saved
 * record link the advert kinds: a fail interstitial waits for the latest of all three stamps, a
 * win interstitial just for the last fail interstitial.
 */
#include "game/ads/FailInterstitialController.h"

#include "engine/core/DateTime.h"
#include "engine/core/Saturating.h"
#include "game/ads/AdTerms.h"
#include "game/ads/AdsConfigs.h"
#include "game/ads/AdsSystem.h"
#include "game/ads/NonBuyerAdsPlayerData.h"
#include "game/foundation/config/RemoteManager.h"

namespace vintral {
namespace {

FailInterstitialConfig Config() {
    return RemoteManager::RecordOrDefault<FailInterstitialConfig>();
}

// The member pointer chooses the stamp; the whole record is loaded and saved around it, which
// keeps the counters.
void Stamp(int64_t NonBuyerAdsPlayerData::*ticks) {
    NonBuyerAdsPlayerData data = NonBuyerAdsPlayerData::Load();
    data.*ticks = DateTime::Now().Ticks();
    NonBuyerAdsPlayerData::Save(data);
}

}  // namespace

void FailInterstitialController::RegisterFail() {
    if (!Config().enabled) return;
    NonBuyerAdsPlayerData data = NonBuyerAdsPlayerData::Load();
    data.failInterstitialFailCount = SaturatingAdd(data.failInterstitialFailCount, 1);
    NonBuyerAdsPlayerData::Save(data);
}

void FailInterstitialController::TryShowOnFailScreenClosed() {
    NonBuyerAdsPlayerData data = NonBuyerAdsPlayerData::Load();
    // Must precede IsDue, or yesterday's count would use up today's cap.
    RefreshDailyWindow(data);
    // Nothing is saved unless the advert was shown, so after a refused show the lost levels still
    // count at the next fail screen.
    if (!IsDue(data) || !AdsSystem::Instance()->adsManager->FailInterstitialShow()) return;

    data.failInterstitialFailCount = 0;
    data.failInterstitialDailyCount = SaturatingAdd(data.failInterstitialDailyCount, 1);
    data.lastFailInterstitialTicks = DateTime::Now().Ticks();
    NonBuyerAdsPlayerData::Save(data);
}

bool FailInterstitialController::IsDue(const NonBuyerAdsPlayerData& data) {
    const FailInterstitialConfig config = Config();
    if (!config.enabled || AdTerms::OwnsNoAds() || AdTerms::IsAdFreePeriod()) return false;
    if (!AdTerms::HasReachedLevel(config.firstLevelToDisplay)) return false;
    if (Time::Now() < config.firstInterDisplayAfterStart) return false;
    // A levelFrequency of 3 makes the advert due from the third loss; 0 or less acts as 1.
    if (data.failInterstitialFailCount < std::max(config.levelFrequency, 1)) return false;
    if (!AdTerms::IsBelowCap(data.failInterstitialDailyCount, config.maxCountPerDay)) return false;

    const int64_t latest =
        std::max({data.lastWinInterstitialTicks, data.lastFailInterstitialTicks, data.lastRewardedAdTicks});
    return HasCooldownElapsed(latest, config.cdSecOfWinAndFailInter);
}

bool FailInterstitialController::IsWinInterstitialAllowed() {
    const FailInterstitialConfig config = Config();
    // With the feature off, win interstitials are not held back by it.
    return !config.enabled ||
           HasCooldownElapsed(NonBuyerAdsPlayerData::Load().lastFailInterstitialTicks, config.cdSecOfWinAndFailInter);
}

void FailInterstitialController::StampWinInterstitialShown() {
    // Stamped even while the feature is off, unlike rewarded videos.
    Stamp(&NonBuyerAdsPlayerData::lastWinInterstitialTicks);
}

void FailInterstitialController::StampRewardedAdWatched() {
    if (Config().enabled) Stamp(&NonBuyerAdsPlayerData::lastRewardedAdTicks);
}

void FailInterstitialController::RefreshDailyWindow(NonBuyerAdsPlayerData& data) {
    if (data.failInterstitialDailyCountDate == AdTerms::Today()) return;
    data.failInterstitialDailyCountDate = AdTerms::Today();
    data.failInterstitialDailyCount = 0;
}

bool FailInterstitialController::HasCooldownElapsed(int64_t lastShownTicks, int cooldownSeconds) {
    // A stamp of 0 means never shown and passes at once. For a cooldown of 60, 59 seconds are too
    // few and 60 suffice.
    return lastShownTicks < 1 || (DateTime::Now() - DateTime(lastShownTicks)).TotalSeconds() >= cooldownSeconds;
}

}  // namespace vintral
