/*
 * Swaps a slot's material for a bobbin's paint and back. The first painting stores the original,
 * so painting over paint does not lose it, and disabling a brush that was never set changes
 * nothing.
 */
#include "game/board/slots/SlotModel.h"

#include "engine/render/MeshRenderer.h"
#include "game/board/bobbins/BobbinParent.h"
#include "game/board/slots/Slot.h"
#include "game/foundation/materials/MaterialManager.h"

namespace vintral {

void SlotModel::SetPaintBrush(Ref<BobbinParent> bobbinParent) {
    slot->KillRedEffect();
    if (!_defaultMaterial) _defaultMaterial = meshRenderer->GetMaterial();
    const Material& paint = MaterialManager::Instance()->GetBobbingMaterial(bobbinParent->GetBobbinId());
    meshRenderer->SetMaterial(paint.With(Pattern::None));
}

void SlotModel::SetDisablePaintBrush() {
    if (_defaultMaterial) meshRenderer->SetMaterial(*_defaultMaterial);
}

}  // namespace vintral
