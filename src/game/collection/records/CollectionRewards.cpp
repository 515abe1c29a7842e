/*
 * Raises negative or too small values in a season's rewards to their lowest allowed value, and
 * finds the rewards for an album or a completion round. Clamp works downwards from the definition
 * to the single rewards and removes no entry, so with two rewards for one album OfAlbum returns
 * the first.
 */
#include "game/collection/records/CollectionRewards.h"

#include "game/Game.h"
#include "game/collection/records/RecordLists.h"

namespace vintral::CollectionSystem {
namespace {

void ClampAll(std::vector<CollectionReward>& rewards) {
    for (CollectionReward& reward : rewards) reward.Clamp();
}

}  // namespace

void CollectionReward::Clamp() {
    rewardGoodType = std::max(rewardGoodType, 0);
    rewardAmount = std::max(rewardAmount, 0);
    coinEquivalent = std::max(coinEquivalent, 0);
}

void CollectionRewardsDefinition::Clamp() {
    for (AlbumReward& album : albumRewards) {
        album.albumNumber = std::max(album.albumNumber, 1);
        ClampAll(album.rewards);
    }
    for (CompletionRewards& completion : completionRewards) ClampAll(completion.rewards);
    if (earlyComplete) {
        earlyComplete->thresholdSeconds = std::max(earlyComplete->thresholdSeconds, 1);
        ClampAll(earlyComplete->rewards);
    }
}

const AlbumReward* CollectionRewardsDefinition::OfAlbum(int albumNumber) const {
    return FindBy(albumRewards, &AlbumReward::albumNumber, albumNumber);
}

const CompletionRewards* CollectionRewardsDefinition::OfRound(int round) const {
    // Needed before the clamp below, whose upper bound would be -1 for an empty list.
    if (completionRewards.empty()) return nullptr;
    // With three entries, round 1 gets the second, and round 7 is clamped to index 2, the last.
    return &completionRewards[std::clamp(round, 0, Count(completionRewards) - 1)];
}

void StarChestDefinition::Clamp() {
    requiredStars = std::max(requiredStars, 1);
    ClampAll(rewards);
}

}  // namespace vintral::CollectionSystem
