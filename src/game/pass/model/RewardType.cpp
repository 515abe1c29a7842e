/*
 * Checks stored reward numbers and maps reward types to the goods they fill.
 */
#include "game/pass/model/RewardType.h"

namespace vintral {

bool IsDefined(RewardType type) {
    const int value = static_cast<int>(type);
    // The gap from 7 to 10 is left out by hand, so a new member outside both ranges must be added
    // here.
    return (value >= 0 && value <= 6) || (value >= 11 && value <= 20);
}

std::optional<GoodType> ToGoodType(RewardType type) {
    switch (type) {
        case RewardType::Coin: return GoodType::Coin1;
        case RewardType::Booster_BobbinsUp: return GoodType::BobbinsUp;
        case RewardType::Booster_Scissors: return GoodType::Scissors;
        case RewardType::Booster_Shuffle: return GoodType::Shuffle;
        case RewardType::EndlessHeart: return GoodType::Hr;
        case RewardType::Chest:
        case RewardType::Premium: return std::nullopt;
        default: break;
    }
    // From the double reward on, a reward's number is its good's.
    const int value = static_cast<int>(type);
    // FreeScissors, 12, becomes the good numbered 12; both enumerations must keep matching numbers
    // from 11 to 20.
    if (value >= 11 && value <= 20) return static_cast<GoodType>(value);
    return std::nullopt;
}

}  // namespace vintral
