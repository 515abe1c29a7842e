#pragma once

#include <optional>

#include "game/economy/goods/GoodType.h"

namespace vintral {

/// What a pass reward grants. It is stored as a number; 7 to 10 are not defined.
enum class RewardType {
    Coin = 0,
    Booster_BobbinsUp = 1,
    Booster_Scissors = 2,
    Booster_Shuffle = 3,
    Chest = 4,
    /// Minutes of unlimited lives.
    EndlessHeart = 5,
    /// Stands for the premium track itself: granting it gives nothing.
    Premium = 6,
    DoubleReward = 11,
    FreeScissors = 12,
    FreeBobbinsUp = 13,
    FreeShuffle = 14,
    CollectionPack1 = 15,
    CollectionPack2 = 16,
    CollectionPack3 = 17,
    CollectionPack4 = 18,
    CollectionPack5 = 19,
    CollectionPack6 = 20,
};

/// Whether the number is one of the members above.
bool IsDefined(RewardType type);
/// The good that a reward of that type fills; none for a chest, the premium track and an undefined number.
std::optional<GoodType> ToGoodType(RewardType type);

/// The look of a pass: its screens and cards take the theme's pictures.
enum class BattlePassTheme { Default = 0, Winter = 1, Spring = 2, Summer = 3, Autumn = 4, MothersDay = 5 };

}  // namespace vintral
