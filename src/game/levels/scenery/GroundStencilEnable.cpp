/*
 * Registers with the MaterialManager at start and, on request, gives the cut-out stencil to the
 * materials of its own renderer and of the tray's floor.
 */
#include "game/levels/scenery/GroundStencilEnable.h"

#include "engine/render/MeshRenderer.h"
#include "game/board/grid/GridTray.h"
#include "game/foundation/materials/MaterialManager.h"

namespace vintral {
namespace {

void CutOut(MeshRenderer& ground) {
    // Taken by reference, since a copy would leave the renderer's own materials unchanged.
    for (Material& material : ground.materials) material.stencil = Stencil::CutOut;
}

}  // namespace

void GroundStencilEnable::OnStart() {
    MaterialManager::Instance()->SetGroundStencilEnable(this);
}

void GroundStencilEnable::EnableStencilCutout() const {
    const Ref<MeshRenderer> targetRenderer = node.Get<MeshRenderer>();
    if (!targetRenderer) return Log::Error("[GroundStencilEnable] Renderer yok.");
    CutOut(*targetRenderer);
    // Without a tray in the scene, only this node's renderer is changed.
    if (const Ref<GridTray> tray = Scenes::Find<GridTray>()) CutOut(*tray->floor);
}

}  // namespace vintral
