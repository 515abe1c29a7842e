#pragma once

#include "engine/render/Material.h"
#include "game/Game.h"

namespace engine {
class MeshRenderer;
}

namespace vintral {

class KnotsParent;

/// A knot's look. In play all knots are drawn together by GpuManager; in a level test each has its own renderer.
class KnotModel final : public Component {
public:
    /// With `gpuVisibleControl`, a knot that is switched off stays out of the drawing.
    void SetMaterial(const Material& material, bool gpuVisibleControl = false);
    void AddGpu();
    void RemoveGpu();
    void SetKnotsParent(Ref<KnotsParent> knotsParent) { _knotsParent = knotsParent; }

private:
    Ref<MeshRenderer> meshRenderer;
    Material _activeMaterial;
    Ref<KnotsParent> _knotsParent;
};

}  // namespace vintral
