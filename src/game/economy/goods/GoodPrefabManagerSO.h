#pragma once

#include "game/Game.h"
#include "game/economy/goods/ShopGood.h"

/// Where every screen gets the icon of a good, with its amount written on it.
namespace vintral::GoodPrefabManagerSO {

/// The side of an icon at scale 1.
inline constexpr float IconSize = 280;

/// A new node for the caller to parent, or none when the good cannot be shown. A card pack that cannot be granted
/// now comes as its coins. An amount below 1 is not written.
Ref<Node> GetGoodIconGameObject(GoodType type, int amountForText, int coinEquivalent, bool isAnimated,
                                bool packBubbleClickable);
/// The same, in the middle of `parent` and scaled to `size`.
Ref<Node> AddGoodIcon(Node& parent, const ShopGood& good, float size, bool isAnimated = false,
                      bool packBubbleClickable = false);

/// Gives a card pack's icon the bubble that tells what the pack holds, or configures the one it has. False for any
/// other good.
bool TryConfigurePackBubble(Node& icon, GoodType type, bool clickable);

/// "x3", "30m", "1.5h" or "12 500".
std::string AmountText(GoodType type, int amount);
std::string GroupDigits(int number);
/// "12 500" or "12,500" as a number; 0 when it is none.
int ReadAmount(std::string text);

}  // namespace vintral::GoodPrefabManagerSO
