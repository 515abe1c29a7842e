#pragma once

#include "game/economy/rewards/RewardRequest.h"
#include "game/kit/Widget.h"

// The small pieces that several of the collection's screens are made of.
namespace vintral::CollectionSystem {

/// A picture that is stretched over its parent.
kit::Widget Stretched(NodeArg parent);
/// A knitted pattern over whatever is drawn before it.
kit::Widget KnitOverlay(NodeArg parent);
/// A hidden speech bubble that grows out of one side of its parent. It is a row, as wide as what is put in it.
kit::Widget SideBubble(NodeArg parent, Vec2 side);

/// A good's still icon that takes `size` in a row. None for a good that cannot be shown.
Ref<Node> AddGoodCell(Node& row, const RewardModel& reward, float size, bool packBubbleClickable = false);
/// Replaces the row's goods.
void ShowGoods(Node& row, const std::vector<RewardModel>& rewards, bool packBubbleClickable);
/// Replaces what is in `rewardTarget` by the one good's icon, or by a chest that lists several.
void HandleRewardObject(Node& rewardTarget, const std::vector<RewardModel>& rewards);

std::string ProgressText(int progress, int maxProgress);
float ProgressFraction(int progress, int maxProgress);
/// The number after a star.
std::string StarsText(int stars);

}  // namespace vintral::CollectionSystem
