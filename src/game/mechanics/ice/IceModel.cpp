/*
 * Registers a piece of ice with the GPU instancer while it is enabled, and replaces it with a
 * burst of shards when it breaks.
 */
#include "game/mechanics/ice/IceModel.h"

#include "engine/render/ParticleSystem.h"
#include "game/foundation/rendering/GpuManager.h"

namespace vintral {

void IceModel::OnEnable() {
    if (const auto gpu = GpuManager::Instance()) gpu->GetGPUInstancing()->AddInstance(iceMesh, iceMaterial, node);
}

void IceModel::OnDisable() {
    const auto gpu = GpuManager::Instance();
    if (gpu && gpu->GetGPUInstancing()) gpu->GetGPUInstancing()->RemoveInstance(node);
}

void IceModel::Break() {
    // The shards are a child of this piece, so they must be detached before the piece is hidden,
    // or they would vanish with it.
    iceParticle->node.SetParent(nullptr);
    iceParticle->node.SetActive(true);
    iceParticle->Play();
    node.SetActive(false);
}

}  // namespace vintral
