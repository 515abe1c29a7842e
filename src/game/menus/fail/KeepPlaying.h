#pragma once

#include "game/Game.h"

// The steps that the offers to keep playing have in common.

namespace vintral {

namespace KeepPlaying {

/// What each further offer in one attempt costs more.
inline constexpr int PriceStep = 1000;

/// A recording must never be stopped by an empty purse.
void TopUpForFootage(int price);
/// So that the next dead end counts as one.
void ForgetFailure();
void Pay(int price);
/// Reports it, and opens the shop at its coins.
void CannotAfford();

/// An event with the player's coins and lives.
void ReportClick(std::string_view event);
/// An empty `reviveType` is left out.
void ReportPurchase(std::string_view reviveType);

}  // namespace KeepPlaying

}  // namespace vintral
