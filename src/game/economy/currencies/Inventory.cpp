/*
 * Owns the single object behind each currency and publishes it as an ICurrency reference, so
 * callers never see the concrete class. Of maps a good to one of these objects, which live as long
 * as the program and must not be deleted.
 */
#include "game/economy/currencies/Inventory.h"

#include "game/economy/currencies/CoinCurrency.h"
#include "game/economy/currencies/ForwardingCurrencies.h"

namespace vintral::Inventory {
namespace {

constexpr int CoinsAfterReset = 400;

CoinCurrency coin;
BoosterCurrency scissors(0);
BoosterCurrency bobbinsUp(1);
BoosterCurrency shuffle(2);
NoAdsCurrency noAds;
UnlimitedLifeCurrency unlimitedLife;
DoubleRewardCurrency doubleReward;
// Shares id 0 with `scissors`: one grants uses, the other seconds of free use.
FreeBoosterCurrency freeScissors(0, "FreeScissors");
FreeBoosterCurrency freeBobbinsUp(1, "FreeBobbinsUp");
FreeBoosterCurrency freeShuffle(2, "FreeShuffle");

}  // namespace

ICurrency& Coin = coin;
ICurrency& Scissors = scissors;
ICurrency& BobbinsUp = bobbinsUp;
ICurrency& Shuffle = shuffle;
ICurrency& NoAds = noAds;
ICurrency& UnlimitedLife = unlimitedLife;
ICurrency& DoubleReward = doubleReward;
ICurrency& FreeScissors = freeScissors;
ICurrency& FreeBobbinsUp = freeBobbinsUp;
ICurrency& FreeShuffle = freeShuffle;

ICurrency* Of(GoodType goodType) {
    switch (goodType) {
        case GoodType::NoAds: return &NoAds;
        case GoodType::Scissors: return &Scissors;
        case GoodType::BobbinsUp: return &BobbinsUp;
        case GoodType::Shuffle: return &Shuffle;
        case GoodType::Hr: return &UnlimitedLife;
        case GoodType::DoubleReward: return &DoubleReward;
        case GoodType::FreeScissors: return &FreeScissors;
        case GoodType::FreeBobbinsUp: return &FreeBobbinsUp;
        case GoodType::FreeShuffle: return &FreeShuffle;
        // Every coin type fills the one balance. Anything else gives null, so callers must test
        // the result.
        default: return IsCoin(goodType) ? &Coin : nullptr;
    }
}

// Boosters and timed goods are left as they are, since their Set does nothing.
void Reset() {
    Coin.Set(CoinsAfterReset, true);
    NoAds.Set(0, true);
}

}  // namespace vintral::Inventory
