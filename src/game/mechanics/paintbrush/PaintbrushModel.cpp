/*
 * Gives the brush the paint of a bobbin, looked up by the bobbin's id and combined with the
 * brush's own pattern.
 */
#include "game/mechanics/paintbrush/PaintbrushModel.h"

#include "engine/render/MeshRenderer.h"
#include "game/board/bobbins/BobbinParent.h"
#include "game/foundation/materials/MaterialManager.h"

namespace vintral {

void PaintbrushModel::ChangeMaterial(Ref<BobbinParent> bobbinParent) {
    constexpr int PaintPart = 1;
    const Material& paint = MaterialManager::Instance()->GetBobbingMaterial(bobbinParent->GetBobbinId());
    // Only part 1 is replaced, so handle and ferrule keep their materials.
    meshRenderer->materials.at(PaintPart) = paint.With(texture);
}

}  // namespace vintral
