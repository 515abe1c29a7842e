/*
 * Brings the daily bonus's config into range and gives its save a default text and a reader.
 * `Clamp` leaves `rewardPool` set and free of nulls, which is the state that `Pool` expects.
 */
#include "game/events/dailybonus/DailyBonusRecords.h"

#include <algorithm>

#include "game/foundation/save/PlayerData.h"
#include "game/foundation/save/RecordJson.h"

namespace vintral {

void DailyBonusRemoteConfig::Clamp() {
    claimAfterHourUtc = std::clamp(claimAfterHourUtc, 0, 23);
    // A missing pool becomes an empty one. Dropped nulls are not replaced, so nine entries with
    // one null leave eight, fewer than `BoardSize`.
    std::vector<std::optional<RewardEntry>> entries;
    if (rewardPool) {
        for (const std::optional<RewardEntry>& entry : *rewardPool) {
            if (entry) entries.push_back(entry);
        }
    }
    for (std::optional<RewardEntry>& entry : entries) {
        entry->amount = std::max(entry->amount, 0);
        // Each weight is cut by itself, not scaled to a sum: 250 becomes 100.
        entry->chancePercent = std::clamp(entry->chancePercent, 0.0f, 100.0f);
        entry->coinEquivalent = std::max(entry->coinEquivalent, 0);
    }
    rewardPool = std::move(entries);
}

std::vector<DailyBonusRemoteConfig::RewardEntry> DailyBonusRemoteConfig::Pool() const {
    return engine::WithoutNulls(rewardPool);
}

std::string DailyBonusPlayerData::JsonDefault() {
    return RecordJson(Default(), "Error during serialize DailyBonusPlayerData: ");
}

template <>
std::string PlayerData::RecordDefault<DailyBonusPlayerData>() {
    return DailyBonusPlayerData::JsonDefault();
}

Reading PlayerData::Reads::DailyBonusPlayerDataJson(std::string_view text, std::string* rewritten) {
    return ReadingOf<DailyBonusPlayerData>(text, rewritten);
}

}  // namespace vintral
