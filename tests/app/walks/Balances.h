#pragma once

#include "game/boosters/BoosterKind.h"
#include "game/economy/currencies/Inventory.h"
#include "game/economy/goods/GoodType.h"

namespace vintral {

/// What the player holds of a coin or booster good, as saved: a walked feature that pays each of its goods in a kind
/// of its own tells what it paid by the balances alone.
inline int BalanceOf(GoodType good) {
    switch (good) {
        case GoodType::Scissors: return BoosterKind::Of(0).SavedUses();
        case GoodType::BobbinsUp: return BoosterKind::Of(1).SavedUses();
        case GoodType::Shuffle: return BoosterKind::Of(2).SavedUses();
        default: return Inventory::Coin.Value();
    }
}

}  // namespace vintral
