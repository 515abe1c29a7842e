#pragma once

#include "game/Game.h"
#include "game/board/grid/BobbinColor.h"

namespace vintral {

/// Makes `object` a child of `parent` at a local position, and shows it.
inline void Mount(NodeArg object, NodeArg parent, Vec3 localPosition = {}) {
    object.node.SetParent(parent.node);
    object.node.SetLocalPosition(localPosition).SetActive(true);
}

/// The side of `from` on which `to` lies, sideways before up or down; nothing when they share a place.
inline std::optional<Direction> SideOf(Vec3 from, Vec3 to) {
    if (to.x != from.x) return to.x > from.x ? Direction::Right : Direction::Left;
    if (to.z != from.z) return to.z > from.z ? Direction::Up : Direction::Down;
    return std::nullopt;
}

}  // namespace vintral
