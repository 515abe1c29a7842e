/*
 * Decides from the remote config and a saved daily counter whether another video may be offered,
 * and counts those watched.
 */
#include "game/ads/EgoRewardedController.h"

#include "engine/core/Saturating.h"
#include "game/ads/AdTerms.h"
#include "game/ads/AdsConfigs.h"
#include "game/ads/NonBuyerAdsPlayerData.h"
#include "game/foundation/config/RemoteManager.h"

namespace vintral {

bool EgoRewardedController::IsWatchAdAvailable() {
    const auto config = RemoteManager::RecordOrDefault<EgoRewardedConfig>();
    return config.enabled && AdTerms::HasReachedLevel(config.firstLevelToDisplay) &&
           AdTerms::IsBelowCap(GetDailyCount(), config.dailyCap);
}

int EgoRewardedController::GetDailyCount() {
    const NonBuyerAdsPlayerData data = NonBuyerAdsPlayerData::Load();
    // A count saved on another day reads as 0; the record itself is left alone.
    return data.egoRewardedDailyCountDate == AdTerms::Today() ? data.egoRewardedDailyCount : 0;
}

int EgoRewardedController::GetSlotGranted() {
    return std::max(RemoteManager::RecordOrDefault<EgoRewardedConfig>().slotGranted, 1);
}

void EgoRewardedController::RegisterWatched() {
    NonBuyerAdsPlayerData data = NonBuyerAdsPlayerData::Load();
    // Counts on from GetDailyCount, not from the loaded field, so that yesterday's 4 becomes 1
    // today, not 5.
    data.egoRewardedDailyCount = SaturatingAdd(GetDailyCount(), 1);
    data.egoRewardedDailyCountDate = AdTerms::Today();
    NonBuyerAdsPlayerData::Save(data);
}

}  // namespace vintral
