/*
 * Shows one winding of yarn through a blend shape whose weight, from 0 to targetBlendShapeValue,
 * stands for its growth.
 */
#include "game/board/bobbins/BobbinRope.h"

#include "engine/render/MeshRenderer.h"
#include "game/foundation/materials/MaterialManager.h"

namespace vintral {

void BobbinRope::SetMaterial(const Material& activeMaterial) {
    skinnedMeshRenderer->materials = {activeMaterial, MaterialManager::Instance()->GetOutlineMaterial()};
}

void BobbinRope::SetGrowth(float growth) {
    // A winding without growth is not drawn at all. With a target of 100, growth 0.5 becomes
    // weight 50, and Growth() turns it back into 0.5.
    skinnedMeshRenderer->SetEnabled(growth > 0);
    skinnedMeshRenderer->SetBlendShapeWeight(0, growth * targetBlendShapeValue);
}

float BobbinRope::Growth() const {
    return skinnedMeshRenderer->BlendShapeWeight(0) / targetBlendShapeValue;
}

void BobbinRope::PlayDailyBlendShape(float duration, int blendShapeIndex) {
    if (!skinnedMeshRenderer) return;
    skinnedMeshRenderer->SetEnabled(true);
    // Stops an earlier tween, so that two never pull at the weight together.
    _openRopeTween.Kill();
    _openRopeTween =
        tween::BlendShape(skinnedMeshRenderer, blendShapeIndex, targetBlendShapeValue, duration).Eased(Ease::OutSine);
}

}  // namespace vintral
