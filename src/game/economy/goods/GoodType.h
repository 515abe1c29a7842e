#pragma once

namespace vintral {

/// Everything that the shop, an offer or a prize can grant. Stored as its number.
// clang-format off
enum class GoodType {
    Coin1, Coin2, Coin3, Coin4, Coin5, Coin6,  // they differ only in their icon
    NoAds,
    Scissors, BobbinsUp, Shuffle,
    Hr, DoubleReward, FreeScissors, FreeBobbinsUp, FreeShuffle,  // amounts are seconds; Hr is unlimited lives
    CollectionPack1, CollectionPack2, CollectionPack3, CollectionPack4, CollectionPack5, CollectionPack6,
};
// clang-format on

/// A stored number that names one of the goods above.
constexpr bool IsDefinedGoodType(int value) {
    return value >= static_cast<int>(GoodType::Coin1) && value <= static_cast<int>(GoodType::CollectionPack6);
}

constexpr bool IsCoin(GoodType type) {
    return type >= GoodType::Coin1 && type <= GoodType::Coin6;
}

constexpr bool IsBooster(GoodType type) {
    return type >= GoodType::Scissors && type <= GoodType::Shuffle;
}

constexpr bool IsTimed(GoodType type) {
    return type >= GoodType::Hr && type <= GoodType::FreeShuffle;
}

}  // namespace vintral
