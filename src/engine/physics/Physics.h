#pragma once

#include <optional>
#include <vector>

#include "engine/physics/BoxCollider.h"

namespace engine {

struct RayHit {
    Ref<BoxCollider> collider;
    Vec3 point;
    float distance = 0;
};

namespace Physics {

inline constexpr uint32_t AllLayers = ~0u;
constexpr uint32_t LayerBit(int layer) {
    return 1u << layer;
}

/// Rays skip the box they start in, and see moves made in the same step.
std::optional<RayHit> Raycast(Ray ray, float maxDistance, uint32_t layerMask = AllLayers);
/// Nearest first.
std::vector<RayHit> RaycastAll(Ray ray, float maxDistance, uint32_t layerMask = AllLayers);

/// For the host: reports every body that has entered a trigger since the last pass.
void RunTriggerPass();

}  // namespace Physics
}  // namespace engine
