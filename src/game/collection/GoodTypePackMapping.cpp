/*
 * Converts between the good types of card packs and pack ids by position in one shared array, so
 * its order must follow that of the enum.
 */
#include "game/collection/GoodTypePackMapping.h"

#include <array>

#include "engine/core/Lists.h"

namespace vintral::GoodTypePackMapping {
namespace {

constexpr std::array PackIds{"pack1", "pack2", "pack3", "pack4", "pack5", "pack6"};
constexpr int FirstPack = static_cast<int>(GoodType::CollectionPack1);

}  // namespace

std::string ToPackId(GoodType goodType) {
    return IsPackGoodType(goodType) ? PackIds.at(static_cast<int>(goodType) - FirstPack) : "";
}

GoodType FromPackId(std::string_view packId) {
    // "pack3" has index 2 and gives FirstPack + 2; a negative index is raised to 0.
    return static_cast<GoodType>(FirstPack + std::max(0, engine::IndexOf(PackIds, packId)));
}

}  // namespace vintral::GoodTypePackMapping
