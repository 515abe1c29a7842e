#pragma once

#include <string>

#include "game/Game.h"

// How the weekly races show names and prizes on their screens.
namespace vintral::WeeklyRace {

/// The first `x` characters and "..", for a longer text; nothing for `x` below 1.
std::string TruncateString(const std::string& text, int x);
/// A prize's icon for the caller to place: the catalogue's, else a node "good_{type}" that writes "{type} x{amount}".
/// An unknown type is warned of and shown all the same.
Ref<Node> GetRewardObject(int goodType, int amount, int coinEquivalent, bool packBubbleClickable);

}  // namespace vintral::WeeklyRace
