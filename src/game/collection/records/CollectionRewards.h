#pragma once

#include <optional>

#include "engine/json/Record.h"

// What a season of the collection pays.
namespace vintral::CollectionSystem {

struct CollectionReward {
    /// A GoodType, or a number that only a later version of the game knows.
    int rewardGoodType = 0;
    int rewardAmount = 0;
    int coinEquivalent = 0;

    JSON_MEMBERS(rewardGoodType, rewardAmount, coinEquivalent)
    void Clamp();
};

struct AlbumReward {
    int albumNumber = 0;
    std::vector<CollectionReward> rewards;

    JSON_MEMBERS(albumNumber, rewards)
};

/// The grand prize of one completion round.
struct CompletionRewards {
    std::vector<CollectionReward> rewards;
    std::string badgeId;

    JSON_MEMBERS(rewards, badgeId)
};

/// A bonus for completing the first round within `thresholdSeconds` of the season's start.
struct EarlyCompleteReward {
    int thresholdSeconds = 0;
    std::vector<CollectionReward> rewards;

    JSON_MEMBERS(thresholdSeconds, rewards)
};

struct CollectionRewardsDefinition {
    std::vector<AlbumReward> albumRewards;
    std::vector<CompletionRewards> completionRewards;
    std::optional<EarlyCompleteReward> earlyComplete;

    JSON_MEMBERS(albumRewards, completionRewards, earlyComplete)
    void Clamp();

    const AlbumReward* OfAlbum(int albumNumber) const;
    /// The last entry serves every later round. Null when there is none.
    const CompletionRewards* OfRound(int round) const;
};

struct StarChestDefinition {
    int requiredStars = 0;
    std::vector<CollectionReward> rewards;

    JSON_MEMBERS(requiredStars, rewards)
    void Clamp();
};

}  // namespace vintral::CollectionSystem
