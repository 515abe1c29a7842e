/*
 * Enlarges the node and shrinks the particle system's radius to almost a point, once, at creation.
 */
#include "game/foundation/pool/PpParticleControl.h"

#include "engine/render/ParticleSystem.h"
#include "game/foundation/config/RemoteManager.h"

namespace vintral {

void PpParticleControl::OnCreate() {
    const auto remote = RemoteManager::Instance();
    // A missing RemoteManager counts as post-processing being off.
    if (!remote || !remote->postProcessingEnabled) return;
    node.SetLocalScale({6, 6, 1});
    particleSystem->settings.radius = 0.0001f;
}

}  // namespace vintral
