#pragma once

#include <vector>

#include "game/economy/rewards/RewardRequest.h"
#include "game/events/quest/ButtonQuestRemoteConfig.h"

namespace vintral {

/// How the quest's rewards are named and shown: a good type that the game does not know, or a card pack while the
/// collection is closed, shows as the coins it is worth.
namespace ButtonQuestUtilities {

/// True for the members of GoodType.
bool TryMapGoodType(int goodType, int& mapped);
void ResolveDisplayReward(int goodType, int amount, int coinEquivalent, int& effectiveGoodType, int& effectiveAmount);
RewardModel BuildDisplayRewardModel(int goodType, int amount, int coinEquivalent);
/// The card's main reward, then its extra ones, a good type shown once with the amounts added.
std::vector<RewardModel> BuildCardRewardModels(const ButtonQuestRemoteConfig::Card* card);
void AddSummedReward(std::vector<RewardModel>& rewards, const RewardModel& reward);
bool HasExtraRewards(const ButtonQuestRemoteConfig::Card* card);

}  // namespace ButtonQuestUtilities

}  // namespace vintral
