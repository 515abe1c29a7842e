/*
 * Chooses between two ways of drawing a knot: a renderer of its own in a level test, otherwise an
 * instance registered with GpuManager under the knot's node.
 */
#include "game/board/fabrics/KnotModel.h"

#include "engine/render/MeshRenderer.h"
#include "game/board/fabrics/KnotsParent.h"
#include "game/board/fabrics/StitchMesh.h"
#include "game/foundation/rendering/GpuManager.h"
#include "game/levels/format/LevelContext.h"

namespace vintral {

void KnotModel::SetMaterial(const Material& material, bool gpuVisibleControl) {
    // Kept even when the knot stays out of the drawing, because a later AddGpu draws it with this
    // material.
    _activeMaterial = material;
    if (IsLevelTestMode()) {
        if (!meshRenderer) meshRenderer = node.Add<MeshRenderer>(StitchMesh(), material);
        meshRenderer->SetMaterial(material);
        return;
    }
    const bool outOfSight =
        (gpuVisibleControl && !node.IsActive()) || (_knotsParent && _knotsParent->GetIsGarageMode());
    if (!outOfSight) AddGpu();
}

void KnotModel::AddGpu() {
    // A knot with its own renderer must not become an instance too, or it would be drawn twice.
    if (!meshRenderer) GpuManager::Instance()->GetGPUInstancing()->AddInstance(StitchMesh(), _activeMaterial, node);
}

void KnotModel::RemoveGpu() {
    GpuManager::Instance()->GetGPUInstancing()->RemoveInstance(node);
}

}  // namespace vintral
