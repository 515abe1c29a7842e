#pragma once

#include "engine/render/Material.h"
#include "game/Game.h"

namespace engine {
class MeshRenderer;
}

namespace vintral {

/// One winding of yarn on a spool.
class BobbinRope final : public Component {
public:
    /// The winding at `index` in winding order, not yet grown.
    static Ref<BobbinRope> Build(Node& parent, int index);

    /// It also carries on the outline of the barrel that it covers.
    void SetMaterial(const Material& activeMaterial);
    /// From 0, nothing, to 1, full.
    void SetGrowth(float growth);
    float Growth() const;
    void PlayDailyBlendShape(float duration, int blendShapeIndex);

private:
    Ref<MeshRenderer> skinnedMeshRenderer;
    Tween _openRopeTween;
    float targetBlendShapeValue = 100;
};

}  // namespace vintral
