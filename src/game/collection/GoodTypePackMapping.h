#pragma once

#include <string>

#include "game/economy/goods/GoodType.h"

/// Between the good types of card packs and the collection's pack ids.
namespace vintral::GoodTypePackMapping {

constexpr bool IsPackGoodType(GoodType goodType) {
    return goodType >= GoodType::CollectionPack1 && goodType <= GoodType::CollectionPack6;
}

/// Empty for a good that is no pack.
std::string ToPackId(GoodType goodType);
/// The first pack for an unknown id.
GoodType FromPackId(std::string_view packId);

}  // namespace vintral::GoodTypePackMapping
