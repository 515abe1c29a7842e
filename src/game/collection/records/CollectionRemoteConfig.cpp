/*
 * Reads the operator's settings for the card collection and brings them into a state that the rest
 * of the game can look things up in. Members moves the values from and to JSON and strips null
 * list items on reading. Clamp then repairs the lists in place: entries are visited from the last
 * to the first, so the later of two duplicates stays, and the seasons and the schedule are sorted
 * afterwards. Schedule entries, gains and gifts refer to seasons or packs by id, so they are
 * checked after the lists they refer to.
 */
#include "game/collection/records/CollectionRemoteConfig.h"

#include <set>

#include "game/Game.h"
#include "game/collection/records/CollectionSystemUtilities.h"
#include "game/collection/records/RecordLists.h"

namespace vintral::CollectionSystem {
namespace {

using CollectionSystemUtilities::TryParseIso;

constexpr int DefaultUnlockLevel = 41;

// Null items vanish from arrays, but null members of objects stay, as they stand for an absent
// value and not for an entry. So [null, {"a": null, "b": [null, 2]}] becomes [{"a": null, "b":
// [2]}].
Json WithoutNullItems(const Json& value) {
    if (!value.IsArray() && !value.IsObject()) return value;
    Json kept = value.IsArray() ? Json::Array() : Json::Object();
    for (const Json& item : value.Items()) {
        if (!item.IsNull()) kept.Add(WithoutNullItems(item));
    }
    for (const Json::Member& member : value.Members()) kept.Set(member.name, WithoutNullItems(member.value));
    return kept;
}

/// A null would be read as an entry of defaults, which could then push a real one out as its duplicate.
template <class Entry>
void VisitEntries(JsonMembers& members, std::string_view name, std::vector<Entry>& entries) {
    // Writing needs no filter. Reading takes the list as raw JSON first, because nulls can no
    // longer be told from default entries once they are converted.
    if (!members.IsReading()) return members(name, entries);
    Json list = Json::Array();
    members(name, list);
    ReadJson(WithoutNullItems(list), entries);
}

// Only warns and changes nothing. It expects the season with the lower id as `a`: ids 3 and 4
// pass, while 3 and 5 are reported.
void CheckNeighbours(const SeasonDefinition& a, const SeasonDefinition& b) {
    if (b.seasonId - a.seasonId != 1) {
        Log::Warning("[CollectionRemoteConfig] seasonId not monotone: {} -> {} (expected gap of 1).", a.seasonId,
                     b.seasonId);
    }
    const std::optional<DateTime> end = TryParseIso(a.endTime);
    const std::optional<DateTime> start = TryParseIso(b.startTime);
    // Times that do not parse are passed over here, since the season's own Clamp has already
    // warned of them. An overlap is reported just like a gap, as any difference counts.
    if (end && start && *end != *start) {
        Log::Warning("[CollectionRemoteConfig] Gap between seasons {} and {}: {} != {}.", a.seasonId, b.seasonId,
                     a.endTime, b.startTime);
    }
}

void ClampSeasons(std::vector<SeasonDefinition>& seasons) {
    std::set<int> seen;
    KeepFromLast(seasons, [&](SeasonDefinition& season, int index) {
        // The id is clamped before it is compared, so ids 0 and 1 both count as 1 and the one
        // earlier in the list goes.
        season.Clamp();
        if (seen.insert(season.seasonId).second) return true;
        Log::Warning("[CollectionRemoteConfig] Duplicate seasonId '{}' at index {}; removing duplicate.",
                     season.seasonId, index);
        return false;
    });
    // The check of neighbours only makes sense in id order, so the sort comes first.
    SortBy(seasons, [](const SeasonDefinition& season) { return season.seasonId; });
    for (int i = 1; i < Count(seasons); ++i) CheckNeighbours(seasons[i - 1], seasons[i]);
}

void ClampSchedule(CollectionRemoteConfig& config) {
    KeepFromLast(config.scheduledSeasons, [&](const ScheduleEntry& entry, int index) {
        if (!CollectionSystemUtilities::TryParseWindow(entry.startTime, entry.endTime)) {
            Log::Warning("[CollectionRemoteConfig] schedule[{}] has invalid window '{}'..'{}'; removing.", index,
                         entry.startTime, entry.endTime);
            return false;
        }
        // An unknown season costs only a warning and the entry stays, so whoever uses the schedule
        // must expect FindSeason to return null.
        if (!config.FindSeason(entry.seasonId)) {
            Log::Warning("[CollectionRemoteConfig] schedule[{}] references unknown seasonId '{}'.", index,
                         entry.seasonId);
        }
        return true;
    });
    // The dereference relies on the removal above: each entry left has a start time that parses.
    SortBy(config.scheduledSeasons, [](const ScheduleEntry& entry) { return *TryParseIso(entry.startTime); });
}

void ClampPacks(std::vector<PackDefinition>& packs) {
    std::set<std::string> seen;
    KeepFromLast(packs, [&](PackDefinition& pack, int index) {
        // Tested before the duplicate check, so that packs without an id are reported as such and
        // not as duplicates of each other.
        if (pack.packId.empty()) {
            Log::Warning("[CollectionRemoteConfig] Removing pack with null/empty packId at index {}.", index);
            return false;
        }
        if (!seen.insert(pack.packId).second) {
            Log::Warning("[CollectionRemoteConfig] Duplicate packId '{}' at index {}; removing duplicate.", pack.packId,
                         index);
            return false;
        }
        pack.Clamp();
        return true;
    });
}

void ClampLevelPackGains(CollectionRemoteConfig& config) {
    std::set<int> seen;
    KeepFromLast(config.levelPackGains, [&](LevelPackGainDefinition& gain, int index) {
        gain.Clamp();
        // This comes before the difficulty is marked as seen. A gain with an unknown pack
        // therefore cannot push out a valid earlier gain for the same difficulty.
        if (!config.FindPack(gain.packId)) {
            Log::Warning("[CollectionRemoteConfig] LevelPackGain at index {} references unknown packId '{}'; removing.",
                         index, gain.packId);
            return false;
        }
        if (seen.insert(gain.difficultyId).second) return true;
        Log::Warning(
            "[CollectionRemoteConfig] Duplicate difficultyId '{}' in levelPackGains at index {}; removing duplicate.",
            gain.difficultyId, index);
        return false;
    });
}

void ClampGift(const CollectionRemoteConfig& config, std::optional<PackGain>& gift, std::string_view name) {
    if (!gift) return;
    // A negative count becomes 0 here, and the test for less than 1 below then drops the gift.
    gift->Clamp();
    if (!config.FindPack(gift->packId)) {
        Log::Warning("[CollectionRemoteConfig] {} references unknown packId '{}', dropping it.", name, gift->packId);
        gift.reset();
    } else if (gift->count < 1) {
        Log::Warning("[CollectionRemoteConfig] {} has non-positive count '{}', dropping it.", name, gift->count);
        gift.reset();
    }
}

}  // namespace

CollectionRemoteConfig CollectionRemoteConfig::RemoteDefault() {
    CollectionRemoteConfig config;
    config.unlockLevel = DefaultUnlockLevel;
    return config;
}

void CollectionRemoteConfig::Members(JsonMembers& members) {
    members("isEnabled", isEnabled);
    members("unlockLevel", unlockLevel);
    VisitEntries(members, "seasons", seasons);
    VisitEntries(members, "packs", packs);
    VisitEntries(members, "levelPackGains", levelPackGains);
    members("startPackReward", startPackReward);
    members("roundCompletionPackReward", roundCompletionPackReward);
    members("isScheduleEnabled", isScheduleEnabled);
    VisitEntries(members, "scheduledSeasons", scheduledSeasons);
}

// The order matters: the schedule looks up season ids in their clamped form, and the gains and
// gifts look up packs after nameless ones and duplicates have gone.
void CollectionRemoteConfig::Clamp() {
    unlockLevel = std::max(unlockLevel, 1);
    ClampSeasons(seasons);
    ClampSchedule(*this);
    ClampPacks(packs);
    ClampLevelPackGains(*this);
    ClampGift(*this, startPackReward, "startedPackReward");
    ClampGift(*this, roundCompletionPackReward, "roundCompletionPackReward");
}

// The pointer leads into the list itself, so it holds only until the list is changed. The same
// goes for FindPack.
const SeasonDefinition* CollectionRemoteConfig::FindSeason(int seasonId) const {
    return FindBy(seasons, &SeasonDefinition::seasonId, seasonId);
}

const PackDefinition* CollectionRemoteConfig::FindPack(std::string_view packId) const {
    return FindBy(packs, &PackDefinition::packId, packId);
}

}  // namespace vintral::CollectionSystem
