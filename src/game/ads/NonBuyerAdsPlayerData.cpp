/*
 * Ties the advert counters to PlayerData as one JSON record, with its default text and its reader.
 */
#include "game/ads/NonBuyerAdsPlayerData.h"

#include "game/foundation/save/PlayerData.h"

namespace vintral {

NonBuyerAdsPlayerData NonBuyerAdsPlayerData::Load() {
    return PlayerData::NonBuyerAdsPlayerDataJson.Load<NonBuyerAdsPlayerData>(
        "[NonBuyerAdsPlayerData] Failed to load: ");
}

// Replaces the whole record, so callers change a loaded copy, not a fresh one.
void NonBuyerAdsPlayerData::Save(const NonBuyerAdsPlayerData& data) {
    PlayerData::NonBuyerAdsPlayerDataJson.Save(data);
}

template <>
std::string PlayerData::RecordDefault<NonBuyerAdsPlayerData>() {
    return NonBuyerAdsPlayerData::JsonDefault();
}

Reading PlayerData::Reads::NonBuyerAdsPlayerDataJson(std::string_view text, std::string* rewritten) {
    return ReadingOf<NonBuyerAdsPlayerData>(text, rewritten);
}

}  // namespace vintral
