#pragma once

#include "game/collection/records/PackDefinition.h"
#include "game/collection/records/SeasonDefinition.h"

namespace vintral::CollectionSystem {

/// A further window in which a season runs again from nothing.
struct ScheduleEntry {
    int seasonId = 0;
    std::string startTime;
    std::string endTime;

    JSON_MEMBERS(seasonId, startTime, endTime)
};

/// Everything that the operator decides about the card collection.
struct CollectionRemoteConfig {
    static constexpr auto RemoteKey = "collection_remote_config";
    static constexpr bool ClampedOnRead = true;
    static CollectionRemoteConfig RemoteDefault();

    bool isEnabled = false;
    int unlockLevel = 0;
    std::vector<SeasonDefinition> seasons;
    std::vector<PackDefinition> packs;
    std::vector<LevelPackGainDefinition> levelPackGains;
    std::optional<PackGain> startPackReward;
    std::optional<PackGain> roundCompletionPackReward;
    /// Whether `scheduledSeasons` is consulted when no season's own window holds the present.
    bool isScheduleEnabled = false;
    std::vector<ScheduleEntry> scheduledSeasons;

    /// Null items of its lists, at any depth, are not read.
    void Members(engine::JsonMembers& members);
    /// Repairs or removes single entries, with a warning for each. It never rejects the whole.
    void Clamp();

    const SeasonDefinition* FindSeason(int seasonId) const;
    const PackDefinition* FindPack(std::string_view packId) const;
};

}  // namespace vintral::CollectionSystem
