/*
 * Maps the daily puzzle's remote settings to and from JSON, bounds them on request and supplies a
 * switched-off record when reading throws. Both lists, the chests and the rewards inside each
 * chest, go through `VisitEntries`, so null items are dropped at either level. `Clamp` is a
 * separate step that the loading here does not run.
 */
#include "game/daily/records/DailyPuzzleRemoteConfig.h"

#include <algorithm>

#include "game/Game.h"
#include "game/foundation/config/RemoteManager.h"

namespace vintral {
namespace {

constexpr int LastDayOfAnyMonth = 31;

/// Reads a list without its null items, and a null list as empty, so that a null never becomes an entry of defaults.
template <class Entry>
void VisitEntries(JsonMembers& members, std::string_view name, std::vector<Entry>& entries) {
    // Writing hands the list over as it is; the filtering below is for reading alone.
    if (!members.IsReading()) return members(name, entries);
    Json list = Json::Array();
    members(name, list);
    if (!list.IsArray()) {
        entries.clear();
        return;
    }
    // Dropping an item moves the later ones up: [a, null, b] reads as [a, b], and b gets index 1.
    Json kept = Json::Array();
    for (const Json& item : list.Items()) {
        if (!item.IsNull()) kept.Add(item);
    }
    ReadJson(kept, entries);
}

}  // namespace

void DailyPuzzleRemoteConfig::ChestEntry::Members(JsonMembers& members) {
    members("requiredDay", requiredDay);
    VisitEntries(members, "rewards", rewards);
}

void DailyPuzzleRemoteConfig::Members(JsonMembers& members) {
    members("enabled", enabled);
    members("unlockLevel", unlockLevel);
    members("coinReward", coinReward);
    members("maxSlotsCount", maxSlotsCount);
    members("ropeSpeed", ropeSpeed);
    members("keepPlayingCoinAmount", keepPlayingCoinAmount);
    VisitEntries(members, "chests", chests);
}

void DailyPuzzleRemoteConfig::Clamp() {
    unlockLevel = std::max(unlockLevel, 1);
    coinReward = std::max(coinReward, 0);
    // Only 5 and 6 are kept, and anything else becomes 6: a 4 gives 6, not the nearer 5.
    if (maxSlotsCount != 5 && maxSlotsCount != 6) maxSlotsCount = 6;
    ropeSpeed = std::max(ropeSpeed, 0.0f);
    keepPlayingCoinAmount = std::max(keepPlayingCoinAmount, 0);
    for (ChestEntry& chest : chests) {
        chest.requiredDay = std::clamp(chest.requiredDay, 1, LastDayOfAnyMonth);
        for (RewardEntry& reward : chest.rewards) {
            reward.amount = std::max(reward.amount, 0);
            reward.coinEquivalent = std::max(reward.coinEquivalent, 0);
        }
    }
}

DailyPuzzleRemoteConfig DailyPuzzleRemoteConfig::LoadFromRemote() {
    DailyPuzzleRemoteConfig fallback;
    // Set explicitly, so that a failed read keeps the feature off even if the members' own
    // defaults change.
    fallback.enabled = false;
    fallback.unlockLevel = 100;
    try {
        return RemoteManager::ReadRecord<DailyPuzzleRemoteConfig>(fallback);
    } catch (const std::exception&) {
        return fallback;
    }
}

}  // namespace vintral
