/*
 * Offers a ready-made puff of cloud as a hidden child node, which the caller has to switch on and
 * play when something vanishes.
 */
#pragma once

#include "engine/render/ParticleSystem.h"
#include "game/Game.h"

namespace vintral {

/// A hidden puff of white cloud, for something that vanishes.
inline ParticleSystem& AddCloud(Node& parent, Vec3 localPosition = {}) {
    Node& node = parent.AddChild("cloud", localPosition);
    node.SetActive(false);
    // Settings that are not named here keep the defaults of ParticleSettings. Gravity is therefore
    // written out as empty, so that no default can pull the puffs down, and the drag slows them
    // after the burst.
    return node.Add<ParticleSystem>(ParticleSettings{.shape = ParticleShape::Puff,
                                                     .burst = 14,
                                                     .lifetime = {0.5f, 0.9f},
                                                     .speed = {1.6f, 2.8f},
                                                     .size = {0.35f, 0.6f},
                                                     .spin = 50,
                                                     .radius = 0.3f,
                                                     .coneAngle = 95,
                                                     .gravity = {},
                                                     .drag = 4});
}

}  // namespace vintral
