/*
 * Lays a box between the two posts, along the axis on which they lie furthest apart, and shuts the
 * cells that the timed finder reports, listing them for ChainPoints to open later.
 */
#include "game/mechanics/chain/ObjectBetweenTwoPoints.h"

#include "engine/physics/BoxCollider.h"
#include "game/board/grid/GridCell.h"
#include "game/mechanics/chain/ChainPoints.h"
#include "game/mechanics/finders/ShutCells.h"

namespace vintral {

ObjectBetweenTwoPoints::ObjectBetweenTwoPoints(Ref<ChainPoints> chain, Ref<Node> first, Ref<Node> second)
    : TimedCellFinder({.wait = 0, .length = 1}), chainPoints(chain), firstObject(first), secondObject(second) {}

void ObjectBetweenTwoPoints::OnStart() {
    // Stretch sizes the box, so the box has to exist first; both come before the finder starts.
    AddBox();
    Stretch();
    TimedCellFinder::OnStart();
}

void ObjectBetweenTwoPoints::Stretch() {
    constexpr float Along = 0.9f;
    constexpr float Across = 0.5f;
    node.SetPosition(ChainPoints::FindMiddlePoint(*firstObject, *secondObject));
    const Vec3 span = secondObject->Position() - firstObject->Position();
    const Vec3 reach = glm::abs(node.Parent()->InverseTransformDirection(span));
    int axis = 0;
    for (const int other : {1, 2}) {
        if (reach[other] > reach[axis]) axis = other;
    }

    Vec3 scale{1};
    // For posts 3 apart along x the scale is 3 and the box 0.9 by 0.5, so it covers 2.7 of the 3
    // and stops short of the posts' middles.
    scale[axis] = std::clamp(glm::length(span) * scaleMultiplier[axis], minScale, maxScale);
    node.SetLocalScale(scale);
    // A chain that runs mostly along y keeps the box size that AddBox gave it.
    if (axis == 1) return;
    boxCollider->size.x = axis == 0 ? Along : Across;
    boxCollider->size.z = axis == 2 ? Along : Across;
}

void ObjectBetweenTwoPoints::Record(GridCell& cell) {
    ShutCell(cell);
    chainPoints->AddLockedEmptyCell(cell);
}

}  // namespace vintral
