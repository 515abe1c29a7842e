/*
 * Registers the lock with the MaterialManager on start, so that a later switch to a dark mode
 * reaches it, then dresses its three renderers. The manager must exist by then, and the mode needs
 * a material for each slot used, as `at` throws otherwise.
 */
#include "game/foundation/materials/ColorModeLockObject.h"

#include "game/foundation/materials/MaterialManager.h"

namespace vintral {

void ColorModeLockObject::OnStart() {
    MaterialManager::Instance()->AddActiveColorModeLockObject(this);
    ChangeMaterial();
}

void ColorModeLockObject::ChangeMaterial(const ColorMode* colorMode) {
    const auto& materials = (colorMode ? *colorMode : MaterialManager::Instance()->GetColorMode()).materials;
    meshRenderers[0]->materials = {materials.at(ColorMode::SlotBody)};
    meshRenderers[1]->materials = {materials.at(ColorMode::SlotRim), materials.at(ColorMode::Table)};
    meshRenderers[2]->materials = {materials.at(ColorMode::SlotRim)};
}

}  // namespace vintral
