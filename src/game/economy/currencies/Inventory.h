#pragma once

#include "game/economy/currencies/ICurrency.h"
#include "game/economy/goods/GoodType.h"

/// The player's currencies: `Inventory::Coin.Spend(price, "revive", true)`.
namespace vintral::Inventory {

extern ICurrency& Coin;
extern ICurrency& Scissors;
extern ICurrency& BobbinsUp;
extern ICurrency& Shuffle;
extern ICurrency& NoAds;
extern ICurrency& UnlimitedLife;
extern ICurrency& DoubleReward;
extern ICurrency& FreeScissors;
extern ICurrency& FreeBobbinsUp;
extern ICurrency& FreeShuffle;

/// The currency that a good fills; null for a card pack or an unknown type.
ICurrency* Of(GoodType goodType);

/// Back to a new player's coins, with adverts.
void Reset();

}  // namespace vintral::Inventory
