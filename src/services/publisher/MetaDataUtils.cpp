/*
 * Reads and writes the level and advert records straight in the store, with no state in the
 * object, so every instance sees the same values. Starting and ending a level use separate keys:
 * the end of a level leaves the current one in place.
 */
#include "services/publisher/MetaDataUtils.h"

#include "engine/core/Saturating.h"
#include "engine/store/Store.h"

namespace OlvendSDK {

using namespace engine;

namespace {
constexpr std::string_view CurrentLevelKey = "olvend_current_level";
}

int MetaDataUtils::GetCurrentLevel() const {
    return Store::GetInt(CurrentLevelKey);
}

int MetaDataUtils::GetTotalInterstitialCount() const {
    return Store::GetInt(InterstitialCountKey);
}

int MetaDataUtils::GetTotalRewardedCount() const {
    return Store::GetInt(RewardedCountKey);
}

void MetaDataUtils::RecordLevelStarted(int level, std::string_view levelId) const {
    Store::SetInt(CurrentLevelKey, level);
    Store::SetString("olvend_current_level_id", levelId);
    Count("olvend_level_started_count");
}

void MetaDataUtils::RecordLevelEnded(int level, std::string_view levelId, bool completed) const {
    Store::SetInt("olvend_last_level", level);
    Store::SetString("olvend_last_level_id", levelId);
    Store::SetString("olvend_last_level_state", completed ? "SUCCESS" : "FAILED");
    Count(completed ? "olvend_level_completed_count" : "olvend_level_failed_count");
}

void MetaDataUtils::Count(std::string_view key) {
    // Saturates, so a counter at the largest int stays there instead of overflowing into negative
    // numbers.
    Store::SetInt(key, SaturatingAdd(Store::GetInt(key), 1));
}

}  // namespace OlvendSDK
