#pragma once

#include "game/collection/records/CollectionRewards.h"

/// Turns the collection's reward lines into goods.
namespace vintral::CollectionSystem::CollectionRewardApplier {

void ApplyReward(const CollectionReward& reward, const std::string& source);
void ApplyRewards(const std::vector<CollectionReward>& rewards, const std::string& source);

}  // namespace vintral::CollectionSystem::CollectionRewardApplier
