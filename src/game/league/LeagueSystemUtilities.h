#pragma once

#include <string>

#include "game/Game.h"

namespace vintral::LeagueSystemUtilities {

/// Grants one reward line of the league: the no-ads good always once, any other only for an amount of 1 or more;
/// the coin goods are paid as coins, card packs through the collection, and an unknown good as its coins where the
/// coin fallback is on.
void ApplyGoods(int goodType, int amount, int coinEquivalent, const std::string& source);
/// A new icon node for the caller to parent: the catalogue's still icon, or a plain "type xamount" label when it has
/// none.
Ref<Node> GetRewardObject(int goodType, int amount, int coinEquivalent);
/// The first `maxLength` characters and "..", when the text is longer; empty for a length below 1.
std::string TruncateString(const std::string& text, int maxLength);
/// True for a good that exists, which `mapped` then names; else false and 0.
bool TryMapGoodType(int goodTypeId, int& mapped);

}  // namespace vintral::LeagueSystemUtilities
