#pragma once

#include <optional>
#include <string>
#include <vector>

#include "game/Game.h"
#include "game/economy/rewards/RewardRequest.h"
#include "game/pass/model/BattlePass.h"

namespace vintral {

/// Turns pass rewards into goods, card packs or coins, and tells of every grant so that a screen can fly the reward
/// from where it was tapped.
namespace BattlePassRewardService {

inline constexpr std::string_view Source = "battlePass";
inline constexpr std::string_view FallbackSource = "battlePass_fallback";
/// The distance between rewards that fly out together.
inline constexpr float SpreadStep = 200;

/// After every grant: the pass, the element the reward flies from (none without a place on screen), the reward and
/// its offset beside the others granted with it.
inline Event<std::string, Ref<Node>, RewardData, float> OnRewardClaimed;

/// Grants one reward and tells of it. A chest reaching here yields only its coin equivalent: callers open chests.
void Grant(const std::string& passId, const RewardData& reward, Ref<Node> originRect, bool isPremium, float offsetX);
void GrantReward(const std::string& passId, const RewardData& reward, Ref<Node> originRect, bool isPremium,
                 float offsetX);
void GrantRewards(const std::string& passId, const std::vector<RewardData>& rewards, Ref<Node> originRect,
                  bool isPremium);
/// Records the claim with the manager, then grants whatever it answered. Tier -1 records nothing.
void ClaimReward(const std::string& passId, int tierLevel, const RewardData& reward, Ref<Node> originRect,
                 bool isPremium, float offsetX);
void ClaimRewards(const std::string& passId, int tierLevel, const std::vector<RewardData>& rewards,
                  Ref<Node> originRect, bool isPremium);
/// The first of n offsets side by side; each next is `SpreadStep` further.
float FirstSpreadOffset(size_t count);
std::optional<GoodType> ToGoodType(RewardType type);
/// A line of a reward screen for a pass reward.
RewardModel ToRewardModel(const RewardData& reward);

/// Pays the bonus bank's coins and tells analytics; nothing else.
void PayBonusBank(const BattlePass& pass, Ref<Node> originRect);
/// The bonus bank's claim at the end of a premium pass: pays its coins, tells analytics, ends the pass and saves.
void ClaimBonusBank(const BattlePassPtr& pass, Ref<Node> originRect);

}  // namespace BattlePassRewardService

}  // namespace vintral
