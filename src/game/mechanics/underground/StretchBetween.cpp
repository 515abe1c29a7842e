/*
 * Scales the strip along z to the distance between its two points, which must be set beforehand,
 * and repeats its pattern in proportion.
 */
#include "game/mechanics/underground/StretchBetween.h"

#include "engine/render/MeshRenderer.h"

namespace vintral {

void StretchBetween::Stretch() {
    const float distance = glm::distance(pointA->Position(), pointB->Position());
    node.SetLocalScale({node.LocalScale().x, node.LocalScale().y, distance});
    if (rend) rend->materials.front().tiling.y = distance * tilingRatio;
}

}  // namespace vintral
